#include "state/node_list_files.h"

#include "state/app_state.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio {
namespace {

std::string PathOf(const NodesNotAllowedCollection&) { return nodesNotAllowedFilePath(); }
std::string PathOf(const NodesNotAllowedTuteeCollection&) { return nodesNotAllowedTuteeFilePath(); }
std::string PathOf(const NodeTagsCollection&) { return nodesTagsFilePath(); }
std::string PathOf(const DownloadFinishedCollection&) { return downloadFinishedFilePath(); }

// A list without a field list is stored as its bare array.
template <class List>
auto& StoredForm(List& list) {
  if constexpr (Json::Record<List>) {
    return list;
  } else {
    return list.collection;
  }
}

}  // namespace

std::string nodesNotAllowedFilePath() {
  return IOUtils::CombinePaths(
      {AppState::Current().playerFolder(), AppState::FileNameNodesNotAllowed});
}

std::string nodesNotAllowedTuteeFilePath() {
  return IOUtils::CombinePaths(
      {AppState::Current().tuteeFolder(), AppState::FileNameNodesNotAllowed});
}

std::string nodesTagsFilePath() {
  return IOUtils::CombinePaths({AppState::Current().appFolder(), AppState::FileNameNodesTags});
}

std::string downloadFinishedFilePath() {
  const AppState& state = AppState::Current();
  return AppState::GetLanguageFilePath(state.appFolder(), state.currentLanguageCode,
                                       AppState::FileNameNodesDownloadFinished);
}

template <class List>
bool ListFile<List>::Serialize(const List& list) {
  return LocalCopy::Write(PathOf(list), StoredForm(list));
}

template <class List>
bool ListFile<List>::Deserialize(List& list) {
  return LocalCopy::Read(PathOf(list), StoredForm(list));
}

template <class List>
void ListFile<List>::DeleteAll() {
  LocalCopy::Delete(PathOf(List()));
}

template struct ListFile<NodesNotAllowedCollection>;
template struct ListFile<NodesNotAllowedTuteeCollection>;
template struct ListFile<NodeTagsCollection>;
template struct ListFile<DownloadFinishedCollection>;

}  // namespace VostDigital::TavioStudio
