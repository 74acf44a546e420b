/*
 * Shows web pages over the stage, each in a Qt WebEngine item that is written in QML and driven
 * from C++. Commands go in as properties and as calls to the item's functions; news comes back as
 * signals, whose details are read from the item's properties. Whatever concerns this view's
 * listeners is put off through Later, so they do not run inside the engine's own signal. A
 * document given as text takes a longer way: an empty holder page loads first, and a script then
 * writes the document into it.
 */
#include "device/internal/desktop_web_views.h"

#include <QAction>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <unistd.h>

#include "device/internal/document_charset.h"
#include "device/system_shell.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {
namespace {

// The page's signals carry no arguments: what they report waits in a property beside them.
constexpr const char* kView = R"(
import QtQuick
import QtWebEngine

WebEngineView {
  id: view
  property bool zoomEnabled: false
  property bool contextMenuEnabled: false
  property bool backButtonEnabled: false
  property bool linksOutside: false
  property bool spinner: false
  property string failure
  property string outsideLink
  // Of the app's own schemes: the engine hands them to us only while it knows nothing of them.
  property var schemes: []
  property string schemeAddress
  // A document of the device's, in Base64, and its charset. The engine takes no address past
  // 2 MiB, so it is written into an empty document of its own, the holder, whenever that loads.
  property string heldDocument
  property string heldCharset
  property int holders: 0
  property int writtenHolder: 0
  property int fadeMilliseconds: 0
  signal failed()
  signal linkFollowedOutside()
  signal backPressed()
  signal schemeNavigated()
  signal loaded()

  visible: false
  focus: true
  // As browsers do, a page hands an address that the engine does not know to the desktop only when
  // the learner follows it; only the engine knows that. A page that returns to one of the app's
  // schemes, as the outside sign-in's does, may do so from a script, which the engine would
  // refuse: while there are some, every such address is let through to onNavigationRequested, and
  // none but the app's is taken.
  settings.unknownUrlSchemePolicy: schemes.length > 0
      ? WebEngineSettings.AllowAllUnknownUrlSchemes
      : WebEngineSettings.AllowUnknownUrlSchemesFromUserInteraction
  readonly property var knownSchemes: ["http", "https", "file", "data", "about", "blob", "javascript"]
  // The engine lets a page from a local file read any other, unless it is told not to. Until
  // Configure says otherwise it reads none, and servers' cross-origin rules hold for it.
  settings.localContentCanAccessFileUrls: false
  settings.localContentCanAccessRemoteUrls: false
  Behavior on opacity {
    enabled: view.fadeMilliseconds > 0
    NumberAnimation { duration: view.fadeMilliseconds }
  }
  onContextMenuRequested: (request) => { if (!contextMenuEnabled) request.accepted = true }
  onZoomFactorChanged: if (!zoomEnabled && zoomFactor !== 1) zoomFactor = 1
  onNavigationRequested: (request) => {
    const address = request.url.toString()
    const scheme = address.split(":")[0].toLowerCase()
    if (schemes.indexOf(scheme) >= 0) {
      request.reject()
      // A frame inside the page may be anybody's.
      if (!request.isMainFrame) return
      schemeAddress = address
      schemeNavigated()
      return
    }
    if (schemes.length > 0 && knownSchemes.indexOf(scheme) < 0) {
      request.reject()
      return
    }
    if (linksOutside && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
      request.reject()
      outsideLink = request.url
      linkFollowedOutside()
    }
  }
  onLoadingChanged: (info) => {
    if (info.status === WebEngineLoadingInfo.LoadSucceededStatus) {
      if (heldDocument !== "" && decodeURIComponent(info.url.toString()) === holder()) {
        writeHeldDocument()
      }
      loaded()
    }
    if (info.status !== WebEngineLoadingInfo.LoadFailedStatus) return
    failure = info.url + ": " + info.errorString
    failed()
  }
  function holder() { return "data:text/html,<html data-holder=" + holders + "></html>" }
  function loadDocument(bytes, charset) {
    heldDocument = bytes
    heldCharset = charset
    askForHolder()
  }
  function askForHolder() {
    ++holders
    url = holder()
    holderWatch.restart()
  }
  // A navigation that the view refused a moment before, such as a page's return to one of the
  // app's schemes, can stop the holder's load as it begins, and then no load ends at all. One that
  // is still under way is left to go on, however slow.
  Timer {
    id: holderWatch
    interval: 1000
    repeat: true
    onTriggered: {
      if (view.heldDocument === "" || view.writtenHolder === view.holders) stop()
      else if (!view.loading) view.askForHolder()
    }
  }
  // The same address again is a reload, which setting it would not be.
  function loadAddress(address) {
    heldDocument = ""
    if (url.toString() === address.toString()) reload()
    else url = address
  }
  // The written document keeps the holder's origin, which no other address shares.
  function writeHeldDocument() {
    const holder = holders
    runJavaScript(`(() => {
      if (document.documentElement.getAttribute("data-holder") !== "${holder}") return 0
      const text = atob("${heldDocument}")
      const bytes = new Uint8Array(text.length)
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i)
      let decoder = null
      try { decoder = new TextDecoder("${heldCharset}") } catch (unknown) { decoder = new TextDecoder() }
      document.open()
      document.write(decoder.decode(bytes))
      document.close()
      return ${holder}
    })()`, (written) => { if (written) writtenHolder = written })
  }
  Keys.onReleased: (event) => {
    if (event.key !== Qt.Key_Back || !backButtonEnabled) return
    event.accepted = true
    backPressed()
  }

  Rectangle {
    id: spinner
    visible: view.spinner && view.loading
    anchors.centerIn: parent
    width: 40; height: 40; radius: 20
    color: "transparent"; border.width: 4; border.color: "#9e9e9e"
    Rectangle { x: 15; y: -3; width: 10; height: 10; radius: 5; color: "#424242" }
    RotationAnimator on rotation {
      from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible
    }
  }
}
)";

// Wraps one QML item and turns its signals into the events of NativeWebView. C++ reaches the item
// only by the names of its properties, functions and signals, so a name changed in kView has to
// change here too; the compiler will not notice a mismatch.
class DesktopWebView final : public NativeWebView {
 public:
  explicit DesktopWebView(std::unique_ptr<QQuickItem> item) : item_(std::move(item)) {
    // This makes the window's content the visual parent only; item_ remains the owner.
    item_->setParentItem(Service<Stage>().window().contentItem());
    // Over everything that the stage draws, as a phone's own view would be.
    item_->setZ(1e6);
    Relay("failed()", [this] {
      // Read now rather than in the job: a second failure before the next frame would overwrite
      // the property, and both jobs would then report the later one.
      const std::string failure = item_->property("failure").toString().toStdString();
      Later([this, failure] { loadFailed.Invoke(failure); });
    });
    Relay("linkFollowedOutside()", [this] {
      // Handed over at once, as it goes to the shell and not to a listener of this view.
      Service<SystemShell>().OpenAddress(item_->property("outsideLink").toString().toStdString());
    });
    Relay("schemeNavigated()", [this] {
      const std::string address = item_->property("schemeAddress").toString().toStdString();
      Later([this, address] { schemeNavigated.Invoke(address); });
    });
    Relay("loaded()", [this] { Later([this] { loadSucceeded.Invoke(); }); });
    Relay("backPressed()", [this] { Later([this] { keyCodeReceived.Invoke(kBackKey); }); });
    // This signal is not declared in kView: it is the engine's own, sent when a script in the page
    // asks to close its window.
    Relay("windowCloseRequested()", [this] {
      Later([this] {
        // Without a mayClose the request is ignored. Even when granted, it only hides the view,
        // which stays alive and can be shown again.
        if (mayClose && mayClose()) item_->setVisible(false);
      });
    });
    // Each resize of the stage is reported, even one that leaves a wide window wide.
    Service<Stage>().resized.AddListener(this, [this] { orientationChanged.Invoke(); });
  }

  ~DesktopWebView() override {
    // The item may be inside one of its own signals, so it goes later, and tells this one no more.
    QObject::disconnect(item_.get(), nullptr, nullptr, nullptr);
    // Deletion waits for the event loop, so the view is hidden now to vanish at once.
    item_->setVisible(false);
    // Ownership is given up first; otherwise item_ would delete the item right here, and
    // deleteLater would come a second time.
    item_.release()->deleteLater();
  }

  // Can be called again at any time, since the QML bindings and handlers read these properties
  // afresh. A misspelt name would raise no error: Qt would just attach a new property that nothing
  // reads.
  void Configure(const WebViewSettings& settings) override {
    item_->setProperty("zoomEnabled", settings.zoomEnabled);
    item_->setProperty("contextMenuEnabled", settings.contextMenuEnabled);
    item_->setProperty("backButtonEnabled", settings.backButtonEnabled);
    item_->setProperty("linksOutside", settings.openLinksInExternalBrowser);
    item_->setProperty("spinner", settings.showSpinnerWhileLoading);
    // The engine's settings are an object of their own inside the view, reached as a plain QObject
    // so that no web engine header is needed. Access from local pages to remote addresses is not
    // touched here and keeps the value from kView.
    if (auto* web = item_->property("settings").value<QObject*>()) {
      web->setProperty("localContentCanAccessFileUrls", settings.allowFileAccessFromFileURLs);
    }
  }

  void SetFrame(Rect frame) override {
    // Frames are measured from the bottom of the stage, Qt's items from the top. On a stage 1080
    // high, a frame with y 100 and height 300 gets its top at 1080 - 100 - 300 = 680.
    const float top = Service<Stage>().screenSize().y - frame.y - frame.height;
    item_->setPosition({frame.x, top});
    item_->setSize({frame.width, frame.height});
  }

  void Load(const std::string& address) override {
    // QML functions without declared types take QVariants, and the call is found by its argument
    // types, so the address has to be wrapped. The function also drops any held document, so that
    // a late holder does not replace this page.
    QMetaObject::invokeMethod(item_.get(), "loadAddress",
                              Q_ARG(QVariant, QUrl(QString::fromStdString(address))));
  }

  void LoadDocument(const std::string& html) override {
    const QByteArray bytes = QByteArray::fromStdString(html);
    // Base64 carries bytes of any charset into the script's text without a quote or backslash that
    // could end the string early; it makes them a third longer, 3 MiB becoming 4. Each call
    // numbers a new holder, and the script compares that number with the page it finds: one meant
    // for holder 3 that runs in holder 4 writes nothing. If the page's decoder does not know the
    // charset, it falls back to UTF-8.
    QMetaObject::invokeMethod(item_.get(), "loadDocument", Q_ARG(QVariant, bytes.toBase64()),
                              Q_ARG(QVariant, QString::fromStdString(NamedCharset(html))));
  }

  void Show(bool fade, double seconds) override {
    // The QML animates opacity only while this is above 0. It is therefore cleared first, so that
    // the jump to transparent is immediate, and set again before the opacity rises: 0.25 seconds
    // become 250 ms from 0 to 1. Clearing it also keeps an earlier fade's duration from slowing a
    // plain Show.
    item_->setProperty("fadeMilliseconds", 0);
    item_->setOpacity(fade ? 0 : 1);
    item_->setVisible(true);
    // Key events, the back key among them, reach the QML handler only while the item has the
    // focus.
    item_->forceActiveFocus();
    if (!fade) return;
    item_->setProperty("fadeMilliseconds", static_cast<int>(seconds * 1000));
    item_->setOpacity(1);
  }

  void Hide() override { item_->setVisible(false); }

  bool CanGoBack() const override { return item_->property("canGoBack").toBool(); }
  void GoBack() override { QMetaObject::invokeMethod(item_.get(), "goBack"); }

  void ClearCache() override {
    // The cache belongs to the profile, so this empties it for every view that shares that
    // profile. Cookies stay.
    if (auto* profile = item_->property("profile").value<QObject*>()) {
      QMetaObject::invokeMethod(profile, "clearHttpCache");
    }
  }

  void AddUrlScheme(const std::string& scheme) override {
    // The property yields a copy, so the whole list is written back, which also makes QML evaluate
    // its bindings again: the first scheme added loosens the policy for unknown schemes, and
    // removing the last restores it. Schemes are expected in lower case, since the QML lowers the
    // address's scheme before it compares.
    QStringList schemes = item_->property("schemes").toStringList();
    schemes.append(QString::fromStdString(scheme));
    item_->setProperty("schemes", schemes);
  }

  void RemoveUrlScheme(const std::string& scheme) override {
    QStringList schemes = item_->property("schemes").toStringList();
    // Takes out every occurrence, so a scheme that was added twice is gone after one removal.
    schemes.removeAll(QString::fromStdString(scheme));
    item_->setProperty("schemes", schemes);
  }

 private:
  static constexpr int kBackKey = 4;

  // A QML signal reaches a lambda through an action of Qt's: our classes have no meta-objects.
  void Relay(const char* signal, std::function<void()> action) {
    // A child of the item, so the relay and its action live exactly as long as the item does.
    auto* relay = new QAction(item_.get());
    // Qt's SIGNAL macro marks a signature with a leading "2"; it is added by hand because the name
    // is only known at run time. "failed()" becomes "2failed()".
    const std::string signature = std::string("2") + signal;
    QObject::connect(item_.get(), signature.c_str(), relay, SLOT(trigger()));
    QObject::connect(relay, &QAction::triggered, relay, std::move(action));
  }

  // Runs the job from the frame loop. Jobs capture this, and a view may be destroyed while one
  // waits, so the reference is tested before the job runs.
  void Later(std::function<void()> job) {
    Service<FrameLoop>().Post([alive = Ref<Object>(this), job = std::move(job)] {
      if (alive) job();
    });
  }

  std::unique_ptr<QQuickItem> item_;
};

}  // namespace

DesktopWebViews::DesktopWebViews(std::string storageFolder)
    : storageFolder_(std::move(storageFolder)) {}

std::unique_ptr<NativeWebView> DesktopWebViews::Create() {
  // The engine's sandbox refuses to start as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The item comes without an address, so the storage folder below is set before this view loads
  // anything.
  auto item = Service<Stage>().CreateItem(kView, {});
  // The views' profile is off the record, with its cache in memory, but the engine still writes
  // some files, by its own choice in the user's data folder, outside the player's.
  if (auto* profile = item->property("profile").value<QObject*>()) {
    const QString folder = QString::fromStdString(storageFolder_);
    // Written only when it differs, so later views that share the profile leave a running engine's
    // folder alone.
    if (profile->property("persistentStoragePath").toString() != folder) {
      profile->setProperty("persistentStoragePath", folder);
    }
  }
  return std::make_unique<DesktopWebView>(std::move(item));
}

}  // namespace VostDigital
