/*
 * Runs the desktop side of the device services against temporary folders, Qt's own file dialog and
 * the window of the Stage. A test creates a service directly or provides it to the fixture's
 * runtime, calls it, and then runs frames where the answer comes later than the call. What counts
 * is the outcome that can be seen from outside: files on disk, logged warnings, the window title
 * or the labels of an open chooser.
 */
#include <filesystem>

#include <QApplication>
#include <QFileDialog>
#include <QQuickWindow>

#include "device/deep_links.h"
#include "device/desktop_devices.h"
#include "device/internal/desktop_gallery.h"
#include "device/internal/desktop_secret_store.h"
#include "device/internal/desktop_shell.h"
#include "device/internal/keyring.h"
#include "device/toolkit_texts.h"
#include "engine/graphics/stage.h"
#include "support/device/device_test.h"

namespace VostDigital {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DesktopTest : public DeviceTest {};

TEST(LinkActivationTest, SplitsTheQuery) {
  struct Case {
    std::string uri, raw;
    std::map<std::string, std::string> query;
  };
  // A '?' after '#' belongs to the fragment, so the second case has no query. In the third,
  // "Jo%C3%A3o+S%2B" decodes to "João S+": a plus becomes a space before %2B becomes a plus. A
  // pair splits at its first '=', which keeps "a==" whole. Of two equal keys the last wins, and a
  // broken escape stays as it was written.
  for (const auto& [uri, raw, query] : std::vector<Case>{
           {"app://open", "", {}},
           {"app://open#x?a=1", "", {}},
           {"app://?n=Jo%C3%A3o+S%2B&t=a==#top",
            "n=Jo%C3%A3o+S%2B&t=a==",
            {{"n", "Jo\u00e3o S+"}, {"t", "a=="}}},
           {"app://?a=1&&flag&a=2", "a=1&&flag&a=2", {{"a", "2"}, {"flag", ""}}},
           {"app://?a=5%&b=%zz1", "a=5%&b=%zz1", {{"a", "5%"}, {"b", "%zz1"}}},
       }) {
    const auto link = LinkActivation::Parse(uri);
    EXPECT_EQ(link.rawQuery, raw);
    EXPECT_EQ(link.query, query);
  }
}

TEST_F(DesktopTest, ASecondPlayerHandsItsLinkToTheFirstAndStaysOut) {
  const TemporaryFolder home;
  RestartRuntime();
  ASSERT_TRUE(ProvideDesktopDevices(runtime(), {home.path() + "/new/", "", "app://first"}));
  EXPECT_EQ(Service<Files>().folders().data, home.path() + "/new");
  // The path names the folder of the first call in another spelling, and "x" does not exist, so
  // the two match only once the path is normalised. The call returns false, yet its link must
  // still arrive.
  EXPECT_FALSE(ProvideDesktopDevices(runtime(), {home.path() + "/x/../new", "", "app://second"}));

  auto& loop = Service<FrameLoop>();
  loop.RunFrame();
  std::vector<std::string> links;
  Service<DeepLinks>().SetHandler(nullptr, [&](const auto& link) { links.push_back(link.uri); });
  PumpUntil([&] {
    loop.RunFrame();
    return links.size() == 2;
  });
  EXPECT_THAT(links, ElementsAre("app://first", "app://second"));

  // A plain file in the place of the data folder throws instead of returning false, which is kept
  // for a folder already in use. After the restart the folder "new" can be taken again.
  RestartRuntime();
  home.Put("file", "");
  EXPECT_THROW((void)ProvideDesktopDevices(runtime(), {home.path() + "/file"}), std::runtime_error);
  EXPECT_TRUE(ProvideDesktopDevices(runtime(), {home.path() + "/new"}));
}

TEST_F(DesktopTest, WithoutAKeyringSecretsLieInPrivateFilesAndStayThere) {
  // Points D-Bus at a socket that does not exist, so that the test cannot reach the keyring of the
  // person running it.
  qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dataFolder().path() + "/no-bus").c_str());
  DesktopSecretStore store(std::make_unique<Keyring>(dataFolder().path()));
  // The outer result tells whether the read worked, the inner optional whether there is a secret.
  // A missing key is therefore a success that holds nullopt.
  EXPECT_EQ(*store.Get("key"), std::nullopt);
  EXPECT_TRUE(store.Set("key", "\0\xff"s));
  EXPECT_TRUE(store.Set("other", "x"));
  // Three calls had to do without the keyring, but only one warning is logged.
  EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(dataFolder().path() + "/secrets/key").permissions(),
            perms::owner_read | perms::owner_write);

  // The second store has a working keyring over the same data folder. "key" is still found in its
  // file, while "new" goes to the keyring and leaves no file, as the folder listing below shows.
  DesktopSecretStore withKeyring(std::make_unique<FakeSecretStore>());
  EXPECT_EQ(*withKeyring.Get("key"), "\0\xff"s);
  EXPECT_TRUE(withKeyring.Set("key", "changed"));
  EXPECT_EQ(*withKeyring.Get("key"), "changed");
  EXPECT_TRUE(withKeyring.Set("new", "y"));
  EXPECT_EQ(*withKeyring.Get("new"), "y");
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("secrets/key", "secrets/other"));

  // A file that cannot be read gives a failure, not nullopt, so a caller can tell it from a secret
  // that was never set.
  files().FailOnce(1);
  EXPECT_FALSE(withKeyring.Get("key"));
}

TEST_F(DesktopTest, TheShellOpensNoLocalFileAndKeepsOneBadge) {
  DesktopShell desktop;
  // The scheme counts in any case, and an address without one is refused too, be it a path after a
  // space or nothing at all.
  for (const char* address : {"file:///bin/sh", "FILE:/bin/sh", " /bin/sh", ""}) {
    desktop.OpenAddress(address);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(testing::StartsWith("Will not open")));
  }

  QQuickWindow& window = Service<Stage>().window();
  window.setTitle("Player");
  // The second badge replaces the first: the title becomes "(12) Player", not "(12) (3) Player".
  // Zero brings the bare title back.
  desktop.SetBadge(3);
  desktop.SetBadge(12);
  EXPECT_EQ(window.title(), "(12) Player");
  desktop.SetBadge(0);
  EXPECT_EQ(window.title(), "Player");
}

TEST_F(DesktopTest, TheGallerySavesOnlyIntoThePicturesFolder) {
  const TemporaryFolder home;
  auto& desktop = runtime().Provide<DesktopGallery>(
      std::make_unique<DesktopGallery>(home.path() + "/Pictures"));
  std::vector<bool> results;
  // ".." would lead from Pictures up into the home folder, so that save has to report false and
  // write nothing.
  for (const char* album : {"Album", ".."}) {
    desktop.SaveImage("jpeg", album, "a.jpg", [&](bool saved) { results.push_back(saved); });
  }
  // No callback runs inside SaveImage. Both answers wait for the next step and come in the order
  // of the calls.
  EXPECT_THAT(results, IsEmpty());
  Step();
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(home.AllFiles(), ElementsAre("Pictures/Album/a.jpg"));
}

TEST_F(DesktopTest, EveryPickIsAnsweredOnce) {
  // The space and the '#' would be changed or cut off if the path were handled as an encoded URL
  // on its way back.
  dataFolder().Put("my #1.png", "png");
  const std::string picture = dataFolder().path() + "/my #1.png";
  auto& desktop =
      runtime().Provide<DesktopGallery>(std::make_unique<DesktopGallery>(dataFolder().path()));
  std::vector<std::string> picks;
  const auto pick = [&] {
    desktop.Pick(MediaKind::Image, [&](auto path) { picks.push_back(path); });
  };
  // QFileDialog keeps accept protected, so the slot is invoked by its name. The picture is
  // selected before a reject as well, which proves that cancelling gives the empty path whatever
  // is selected.
  const auto close = [&](const char* how) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->selectFile(QString::fromStdString(picture));
    QMetaObject::invokeMethod(dialog, how);
    Step();
  };

  // Two picks in a row lead to one answer with the empty path and one with the picture, and the
  // empty one comes first.
  pick();
  pick();
  Step();
  EXPECT_TRUE(desktop.isBusy());
  const auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG"});
  close("accept");
  pick();
  close("reject");
  EXPECT_FALSE(desktop.isBusy());
  EXPECT_THAT(picks, ElementsAre("", picture, ""));
  pick();  // The runtime has to end well with a picker open.
}

TEST_F(DesktopTest, TheChooserSpeaksTheAppsLanguageOverTheMiddleOfTheWindow) {
  // The size is set before the chooser opens, since the chooser is placed and limited by the
  // window.
  Service<Stage>().Resize({412, 892});
  auto& desktop =
      runtime().Provide<DesktopGallery>(std::make_unique<DesktopGallery>(dataFolder().path()));
  Service<ToolkitTexts>().Use("pt_BR");
  EXPECT_EQ(Service<ToolkitTexts>().language(), "pt_BR");
  desktop.Pick(MediaKind::Image, [](auto) {});
  Step();
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  ASSERT_TRUE(dialog);
  // Reads the labels anew at each call, so the same open dialog can be checked before and after
  // the language changes.
  const auto words = [dialog] {
    std::vector<std::string> said;
    for (const auto label :
         {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::Accept, QFileDialog::Reject}) {
      said.push_back(dialog->labelText(label).toStdString());
    }
    return said;
  };
  EXPECT_THAT(words(), ElementsAre("Procurar em:", "&Nome do arquivo:", "&Abrir", "Cancelar"));

  const QRect window = Service<Stage>().window().geometry();
  EXPECT_EQ(dialog->geometry().center(), window.center());
  EXPECT_LE(dialog->width(), window.width());

  // An open chooser follows a change of language, and without a language it speaks Qt's English.
  Service<ToolkitTexts>().Use("");
  // Qt posts the language change to top-level widgets as an event. Sending it now updates the
  // labels without waiting for the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(Service<ToolkitTexts>().language(), "");
  EXPECT_THAT(words(), ElementsAre("Look in:", "File &name:", "Open", "Cancel"));
}

}  // namespace
}  // namespace VostDigital
