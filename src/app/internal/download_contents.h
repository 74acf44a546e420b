#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/app_controller.h"

// Which files a download point needs. The work is in proportion to the point, not to the app.
namespace VostDigital::TavioStudio::DownloadContents {

using Pages = std::vector<std::shared_ptr<PageData>>;
using FileList = std::vector<PageContentData>;
using Selection = std::vector<AppController::PageContents>;

// The pages of the node's point and, when `recursive`, of the points that it covers. Without a
// point, all the pages and a warning.
Pages PagesOf(const LoadedContent& content, std::uint64_t nodeId, bool excludeRoot, bool recursive);
// The files that are downloaded with the page's branch, each once.
FileList FilesOf(const PageData& page);
// Every page, with its files that are in the local store or with those that are not.
Selection Select(const Pages& pages, bool stored);
// Each file once.
FileList Flatten(const Selection& selection);

std::string PathOf(const PageContentData& file);
bool IsStored(const PageContentData& file);
// In bytes.
double SizeOf(std::span<const PageContentData> files);

}  // namespace VostDigital::TavioStudio::DownloadContents
