#include "prefs/preference_facade.h"

#include "prefs/internal/preference_internal.h"
#include "state/app_state.h"
#include "store/per_owner.h"

namespace VostDigital::TavioStudio {

#define FACADE_OF(Result)                        \
  template <class Rules, StoreOwner (*kOwner)()> \
  Result PreferenceFacade<Rules, kOwner>

namespace {

template <class Rules, StoreOwner (*kOwner)()>
using Internals = PerOwner<PreferenceInternal<Rules>, kOwner>;

}  // namespace

FACADE_OF(PreferenceInternal<Rules>&)::manager() { return Internals<Rules, kOwner>::Current(); }

FACADE_OF(bool)::Initialize(const std::shared_ptr<Record>& fetched, bool serialize) {
  return manager().Initialize(fetched, serialize);
}

FACADE_OF(bool)::Mirror(const std::string& username, const std::shared_ptr<Record>& fetched)
  requires(kOwner == StoreOwner::Player)
{
  return Internals<Rules, kOwner>::With(
      StoreOwner::Member(username),
      [&fetched](Internal& internal) { return internal.Initialize(fetched, true); });
}

FACADE_OF(bool)::Serialize() { return manager().store.file().Save(); }
FACADE_OF(bool)::Deserialize() { return manager().store.file().Load(); }

FACADE_OF(void)::DeleteAll(bool deleteManager) {
  Internals<Rules, kOwner>::Delete(&Internal::DeleteAll, deleteManager);
}

FACADE_OF(void)::DeleteConfirmed(bool deleteManager) {
  Internals<Rules, kOwner>::Delete(&Internal::DeleteConfirmed, deleteManager);
}

FACADE_OF(Refetches)::FetchAgain() { return {manager().FetchAgain()}; }

FACADE_OF(bool)::IsDirty() { return manager().store.IsDirty(); }
FACADE_OF(RoutineHandle)::WaitForPost() { return manager().StartRoutine(post().WaitUntilIdle()); }

FACADE_OF(bool)::HasKey(std::string_view key) { return manager().ItemExists(ImpliedNode(), key); }
FACADE_OF(bool)::HasKey(std::uint64_t pageNodeId, std::string_view key)
  requires Rules::kByNode
{
  return manager().ItemExists(pageNodeId, key);
}

FACADE_OF(std::vector<std::string>)::GetKeys() { return manager().GetKeys(ImpliedNode()); }
FACADE_OF(std::vector<std::string>)::GetKeys(std::uint64_t pageNodeId)
  requires Rules::kByNode
{
  return manager().GetKeys(pageNodeId);
}

#define TYPED_ACCESS(Name, Type)                                                                \
  FACADE_OF(void)::Set##Name(std::string_view key, const Type& value) {                         \
    manager().SetItem(ImpliedNode(), key, PreferenceValue::Of(value));                          \
  }                                                                                             \
  FACADE_OF(void)::Set##Name(std::uint64_t pageNodeId, std::string_view key, const Type& value) \
    requires Rules::kByNode                                                                     \
  {                                                                                             \
    manager().SetItem(pageNodeId, key, PreferenceValue::Of(value));                             \
  }                                                                                             \
  FACADE_OF(Type)::Get##Name(std::string_view key, const Type& defaultValue) {                  \
    return manager().GetItem(ImpliedNode(), key).Or(defaultValue);                              \
  }                                                                                             \
  FACADE_OF(Type)::Get##Name(std::uint64_t pageNodeId, std::string_view key,                    \
                             const Type& defaultValue)                                          \
    requires Rules::kByNode                                                                     \
  {                                                                                             \
    return manager().GetItem(pageNodeId, key).Or(defaultValue);                                 \
  }
PREFERENCE_KINDS(TYPED_ACCESS)
#undef TYPED_ACCESS

FACADE_OF(std::string)::filePath() { return kOwner().PathOf(Rules::kFileName); }
FACADE_OF(const typename Rules::Record&)::data() { return manager().store.file().data(); }
FACADE_OF(DelayedPost&)::post() { return manager().store.post; }

FACADE_OF(std::uint64_t)::ImpliedNode() {
  return Rules::kByNode ? AppState::Current().currentNodeId : 0;
}

#undef FACADE_OF

template class PreferenceFacade<PlayerPrefsRules, StoreOwner::Player>;
template class PreferenceFacade<PlayerPrefsRules, StoreOwner::Tutee>;
template class PreferenceFacade<PlayerPrefsByNodeRules, StoreOwner::Player>;
template class PreferenceFacade<PlayerPrefsByNodeRules, StoreOwner::Tutee>;

}  // namespace VostDigital::TavioStudio
