#pragma once

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "device/pdf_documents.h"
#include "device/web_views.h"

namespace VostDigital {

// A document is a text that begins with "%PDF" and lists its pages' sizes: "%PDF 200x300 100x50".
// Each page is drawn in one grey, the darker the later.
class FakePdfDocuments final : public PdfDocuments {
 public:
  struct Rendering {
    int page = 0, width = 0, height = 0;
    bool operator==(const Rendering&) const = default;
  };

  // Of every document, in the order they were asked for.
  std::vector<Rendering> renderings;

  Result<std::unique_ptr<PdfDocument>> Open(std::string bytes,
                                            const std::string& password) override {
    if (!bytes.starts_with("%PDF")) return Status{"The document cannot be opened: not a PDF."};
    if (password == "wrong") return Status{"The document cannot be opened: wrong password."};
    auto document = std::make_unique<Document>(*this);
    std::istringstream words(bytes.substr(4));
    for (std::string size; words >> size;) {
      float width = 0, height = 0;
      if (std::sscanf(size.c_str(), "%fx%f", &width, &height) != 2) {
        return Status{"The document cannot be opened: damaged."};
      }
      document->sizes.push_back({width, height});
    }
    if (document->sizes.empty()) return Status{"The document cannot be opened: no pages."};
    return std::unique_ptr<PdfDocument>(std::move(document));
  }

 private:
  struct Document final : PdfDocument {
    explicit Document(FakePdfDocuments& owner) : owner(owner) {}

    int pageCount() const override { return static_cast<int>(sizes.size()); }
    Vector2 pageSize(int page) const override { return sizes.at(page); }
    std::shared_ptr<Texture> Render(int page, int width, int height) override {
      if (page < 0 || page >= pageCount()) throw std::out_of_range("no such page");
      owner.renderings.push_back({page, width, height});
      auto texture = std::make_shared<Texture>(width, height);
      const float shade = 1 - 0.1f * static_cast<float>(page + 1);
      texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(width) * height,
                                            Color{shade, shade, shade, 1}));
      texture->Apply();
      return texture;
    }

    FakePdfDocuments& owner;
    std::vector<Vector2> sizes;
  };
};

// Remembers what it is told, and keeps a history of the addresses it loaded.
class FakeWebView final : public NativeWebView {
 public:
  explicit FakeWebView(std::vector<int>& endings) : endings_(endings) {}
  ~FakeWebView() override { endings_.push_back(cacheClears); }

  WebViewSettings settings;
  Rect frame;
  int frameCount = 0, cacheClears = 0;
  std::vector<std::string> history;
  std::set<std::string> schemes;
  bool shown = false, fade = true;
  double showSeconds = 0;

  void Configure(const WebViewSettings& given) override { settings = given; }
  void SetFrame(Rect given) override {
    frame = given;
    ++frameCount;
  }
  void Load(const std::string& address) override { history.push_back(address); }
  // As "document:" and the document.
  void LoadDocument(const std::string& html) override { history.push_back("document:" + html); }
  void Show(bool withFade, double seconds) override {
    shown = true;
    fade = withFade;
    showSeconds = seconds;
  }
  void Hide() override { shown = false; }
  bool CanGoBack() const override { return history.size() > 1; }
  void GoBack() override {
    if (!CanGoBack()) throw std::logic_error("The page has no history to go back in.");
    history.pop_back();
  }
  void ClearCache() override { ++cacheClears; }
  void AddUrlScheme(const std::string& scheme) override { schemes.insert(scheme); }
  void RemoveUrlScheme(const std::string& scheme) override { schemes.erase(scheme); }

  // As a page would, going to the address. A scheme that was added is reported instead.
  void Navigate(const std::string& address) {
    if (schemes.contains(address.substr(0, address.find(':')))) {
      schemeNavigated.Invoke(address);
    } else {
      history.push_back(address);
    }
  }

 private:
  std::vector<int>& endings_;
};

class FakeWebViews final : public WebViews {
 public:
  // The one made last, until it is destroyed.
  Ref<FakeWebView> view;
  int created = 0;
  // For each view that was destroyed, how often its cache had been cleared.
  std::vector<int> cacheClearsAtEnd;

  std::unique_ptr<NativeWebView> Create() override {
    auto made = std::make_unique<FakeWebView>(cacheClearsAtEnd);
    view = made.get();
    ++created;
    return made;
  }
};

}  // namespace VostDigital
