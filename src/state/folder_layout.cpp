/*
 * Builds the paths of the local store and the packed content from the roots that Files reports.
 * Names from outside pass through OneSegment, mostly by way of Normalised, and large collections
 * get an extra folder level from WithLevel. The same helpers serve the persistent and the packed
 * tree, so an app or a file has the same relative place in both. Changing a helper moves the paths
 * of everything already stored.
 */
#include "state/folder_layout.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "device/device_info.h"
#include "device/files.h"
#include "engine/core/runtime.h"
#include "foundation/io_utils.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {
namespace {

using IOUtils::CombinePaths;

const Folders& Roots() { return Service<Files>().folders(); }

RuntimePlatform RunningPlatform() { return Service<DeviceInfo>().facts().platform; }

std::string OneSegment(std::string_view name) {
  std::string segment = IOUtils::RemoveInvalidFileNameChars(name, "_");
  // CombinePaths would make a separator of it.
  std::ranges::replace(segment, '\\', '_');
  return segment == "." || segment == ".." ? "_" + segment : segment;
}

// Pads in front to at least two characters, so that WithLevel has a full prefix: "7" becomes "_7"
// and an empty name "__". FirstCharacters gives at most two, so the subtraction cannot go below
// zero. Upper case makes names that differ only in case share a folder.
std::string Normalised(std::string_view name) {
  std::string padded(2 - CountCharacters(FirstCharacters(name, 2)), '_');
  padded += name;
  return ToUpperInvariant(OneSegment(padded));
}

// The name below a level of its first two characters, which keeps folders small.
std::string WithLevel(std::string_view name) {
  const std::string normalised = Normalised(name);
  // "abc" gives the folder AB with ABC in it. The prefix needs OneSegment again, since cutting can
  // produce a special name: "..a" is harmless whole, but its first two characters are "..", which
  // become "_..".
  return CombinePaths({OneSegment(FirstCharacters(normalised, 2)), normalised});
}

}  // namespace

std::string FolderLayout::AppsPersistentDataPath() { return CombinePaths({Roots().data, "apps"}); }

std::string FolderLayout::FileServerPersistentDataPath() {
  return CombinePaths({Roots().data, "fileserver"});
}

std::string FolderLayout::ShareTempPersistentDataPath() {
  return CombinePaths({Roots().data, "share_temp"});
}

std::string FolderLayout::AppsPackedAssetsPath() { return CombinePaths({Roots().packed, "Apps"}); }

std::string FolderLayout::FileServerPackedAssetsPath() {
  return CombinePaths({Roots().packed, "FileServer"});
}

std::string FolderLayout::TemplatesPackedAssetsPath() {
  return CombinePaths({Roots().packed, "Templates"});
}

std::string FolderLayout::RootResourcesPath() {
  return CombinePaths({Roots().installation, "Resources"});
}

std::string FolderLayout::GetFormattedAppId(std::string_view appId) { return Normalised(appId); }

std::string FolderLayout::GetAppPersistentDataPath(std::string_view appId) {
  return CombinePaths({AppsPersistentDataPath(), WithLevel(appId)});
}

std::string FolderLayout::GetAppPackedAssetsPath(std::string_view appId) {
  return CombinePaths({AppsPackedAssetsPath(), WithLevel(appId)});
}

std::string FolderLayout::GetPlayersPersistentDataPath(std::string_view appId,
                                                       std::string_view username) {
  return CombinePaths({GetAppPersistentDataPath(appId), "players", WithLevel(username)});
}

// Unlike players and teams, tutees have no prefix level.
std::string FolderLayout::GetTuteesPersistentDataPath(std::string_view appId,
                                                      std::string_view tuteeUsername) {
  return CombinePaths({GetAppPersistentDataPath(appId), "tutees", Normalised(tuteeUsername)});
}

std::string FolderLayout::GetTeamsPersistentDataPath(std::string_view appId,
                                                     std::string_view teamToken) {
  return CombinePaths({GetAppPersistentDataPath(appId), "teams", WithLevel(teamToken)});
}

// The language code keeps its case here, and `fileName` is used as given, so pass one of the
// FileName constants.
std::string FolderLayout::GetLanguageFilePath(std::string_view folder,
                                              std::string_view languageCode,
                                              std::string_view fileName) {
  return CombinePaths({folder, OneSegment(languageCode), fileName});
}

std::string FolderLayout::GetContentTypeExtension(std::string_view contentType) {
  if (CompareUtils::Equals(contentType, "video/mp4")) return ".mp4";
  if (CompareUtils::Equals(contentType, "video/webm")) return ".webm";
  return {};
}

// The extension follows the upper-cased hash and stays in lower case: "9f3c" with "video/mp4" ends
// in 9F, then 9F3C.mp4. A lookup needs the content type that the file was stored under.
std::string FolderLayout::GetFileServerRelativePath(std::string_view hash,
                                                    std::string_view contentType) {
  return WithLevel(hash) + GetContentTypeExtension(contentType);
}

std::string FolderLayout::GetFileServerPersistentDataPath(std::string_view hash,
                                                          std::string_view contentType) {
  return CombinePaths(
      {FileServerPersistentDataPath(), GetFileServerRelativePath(hash, contentType)});
}

std::string FolderLayout::GetFileServerPackedAssetsPath(std::string_view hash,
                                                        std::string_view contentType) {
  return CombinePaths({FileServerPackedAssetsPath(), GetFileServerRelativePath(hash, contentType)});
}

// The content type plays no part in the path, which is why GetShareTempFilePath can pass an empty
// one. The hash keeps its case and gets no prefix level.
std::string FolderLayout::GetShareTempPersistentDataPath(std::string_view hash, std::string_view) {
  // An empty name would be the folder itself.
  return CombinePaths({ShareTempPersistentDataPath(), hash.empty() ? "__" : OneSegment(hash)});
}

std::string FolderLayout::GetShareTempFilePath(std::string_view hash, std::string_view fileName) {
  return CombinePaths(
      {GetShareTempPersistentDataPath(hash, {}), fileName.empty() ? "__" : OneSegment(fileName)});
}

void FolderLayout::PrepareStoreFolder(const std::string& filePath) {
  const std::string folder = IOUtils::GetDirectoryName(filePath);
  // A folder that already exists is left as it is, with no marker added. Otherwise writing the
  // marker also brings the folder into being.
  if (Service<Files>().FolderExists(folder)) return;
  IOUtils::WriteFile(CombinePaths({folder, ".nomedia"}), {});
}

// The folder is the first two hexadecimal digits of the id, the file name its decimal form: 4660
// is 1234 in hexadecimal and gives "12/template00004660.corva3d". Ids below 16 get a leading zero,
// so 7 goes into "07".
std::string FolderLayout::GetTemplateAssetBundleName(std::uint64_t templateId) {
  return fmt::format("{:.2}/template{:08}.corva3d", fmt::format("{:02x}", templateId), templateId);
}

std::string FolderLayout::GetTemplatePathFromScenePath(std::string_view scenePath) {
  // Only the last extension is replaced, and one is added where there is none: "main.page.scene"
  // becomes "main.page.json".
  return std::filesystem::path(CombinePaths({scenePath})).replace_extension(".json");
}

std::string FolderLayout::GetSystemPathPrefix() {
  using enum RuntimePlatform;
  switch (RunningPlatform()) {
    case OSXEditor:
    case OSXPlayer:
    case WindowsEditor:
    case WindowsPlayer:
    case LinuxEditor:
    case LinuxPlayer:
    case WSAPlayerX86:
    case WSAPlayerX64:
    case WSAPlayerARM:
      return "file:///";
    case Android:
    case IPhonePlayer:
    case tvOS:
      return "file://";
    default:
      return {};
  }
}

// For packed files only. Files of the persistent store need GetSystemPathPrefix, which on Android
// is not empty.
std::string FolderLayout::GetPackedAssetsPathPrefix() {
  // There the packed folder is an address already.
  return RunningPlatform() == RuntimePlatform::Android ? "" : GetSystemPathPrefix();
}

}  // namespace VostDigital::TavioStudio
