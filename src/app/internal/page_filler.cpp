/*
 * Matches the records of a page with the template parts of the active scene by template id and
 * writes their values into the bindings of those parts. FillScene fills the loose objects first,
 * then adds a row per group to each list, and both go through FillObject and FillBinding. Values
 * may arrive later through a callback, so each filled object is collected and FillScene waits
 * until all of them are ready or gone. A binding's filling number tells a current value from a
 * late one.
 */
#include "app/internal/page_filler.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "app/internal/store_media_source.h"
#include "engine/core/runtime.h"
#include "engine/layout/layout.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/scene_manager.h"
#include "foundation/extensions/components.h"
#include "foundation/values/plain_text.h"
#include "foundation/values/serialization_manager.h"
#include "records/activities/activity_manager.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::PageFiller {
namespace {

using FilledObjects = std::vector<Ref<TemplateObject>>;

// These overloads let Pairing index all three kinds of record, which keep the id of their template
// part in different fields.
std::uint64_t TemplateIdOf(const PageContentData& content) { return content.templateContent.id; }
std::uint64_t TemplateIdOf(const PageObjectData& object) { return object.templateObject.id; }
std::uint64_t TemplateIdOf(const PageObjectListData& list) { return list.templateObjectList.id; }

// Finds the first record that was made for a part of the template.
template <class Record>
class Pairing {
 public:
  // Holds pointers into the vector, which must outlive the pairing and stay unchanged. With two
  // records for one template id, try_emplace keeps the earlier one.
  explicit Pairing(const std::vector<Record>& records) {
    for (const Record& record : records) first_.try_emplace(TemplateIdOf(record), &record);
  }

  // Null means that the page has nothing for this part. FillObject and FillBinding accept that
  // null.
  const Record* operator[](std::uint64_t id) const {
    const auto found = first_.find(id);
    return found == first_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::uint64_t, const Record*> first_;
};

template <class T>
std::vector<T*> FindInActiveScene() {
  const std::vector<T*> all = Service<SceneManager>().FindComponents<T>(Inactive::Include);
  auto found = ExtensionUtils::FilterActiveSceneComponents(all);
  return {found.begin(), found.end()};
}

// The binding's source, if it is a Target and the binding's type is a kind of T.
template <class Target, class T>
Target* TargetFor(const PropertyData& binding) {
  auto* target = dynamic_cast<Target*>(binding.propertySource.get());
  const ValueType* type = target ? binding.TryGetType() : nullptr;
  return type && type->IsA(SerializationManager::TypeOf<T>()) ? target : nullptr;
}

// Templates name enumerations of their own. One is known by the number that its property holds.
void RequireKnownType(const PropertyData& binding) {
  // A type that is already known passes. Otherwise the source must have a property of the
  // binding's name that holds an int, and the type name is then declared as an enumeration, so
  // that the deserialization that follows can find it.
  if (binding.TryGetType()) return;
  const Object* source = binding.propertySource;
  const Member* property =
      source ? source->typeInfo().FindMember(binding.propertyName, Member::Kind::Property)
             : nullptr;
  if (!property || property->family != Value::FamilyOf<int>()) {
    throw std::invalid_argument(fmt::format("There is no type \"{}\".", binding.propertyType));
  }
  SerializationManager::DeclareEnumeration(binding.propertyType);
}

void Assign(const PropertyData& binding, const Value& value) {
  if (binding.downloadable) return;
  if (!binding.propertySource) {
    throw std::invalid_argument(
        fmt::format("The binding of \"{}\" has no source.", binding.propertyName));
  }
  SetProperty(*binding.propertySource, binding.propertyName, value);
}

// The value may come when the scene is gone, or when a recycled row shows another group.
ValueCallback DeliveryTo(TemplateObject& object, const PropertyData& binding) {
  // The binding must be an element of the object's own collection, or this subtraction has no
  // meaning. The index is kept instead of the address, which would dangle if the vector moved its
  // elements.
  const std::size_t index = &binding - object.propertyCollection.data();
  return [owner = Ref(&object), index, filling = binding.filling](const Value& value) {
    if (!owner || index >= owner->propertyCollection.size()) return;
    PropertyData& receiver = owner->propertyCollection[index];
    // Each FillBinding raises the number. If a value was asked for at filling 3 and the row has
    // since been filled again, the binding stands at 4 and the late value is dropped.
    if (receiver.filling != filling) return;
    Log::Guard([&] { Assign(receiver, value); }, owner);
    // Set even if the assignment failed, or FillScene would wait for this object forever.
    receiver.isReady = true;
  };
}

// A link target gets its parameters and then goes on to receive its value as well. A video target
// ends here, since it takes an address and no deserialized value.
void Apply(TemplateObject& object, PropertyData& binding, const PageContentData& content) {
  if (auto* link = TargetFor<ILinkTarget, Link>(binding)) {
    Log::Guard([&] { link->SetLinkParams(content.contentParams); }, &object);
  }
  if (auto* player = TargetFor<IVideoTarget, std::shared_ptr<VideoClip>>(binding)) {
    // Only an address is handed over, so there is nothing to wait for, with or without data.
    binding.isReady = true;
    if (!binding.hasData) return;
    return player->SetVideoAddress(
        content.templateContent.isStreaming
            ? RuntimeServerManager::GetPlayerGetDownloadURL(content.value)
            : StoreMediaSource::VideoAddress(content.value, content.contentType));
  }
  if (binding.hasData) RequireKnownType(binding);
  SerializationManager::DeserializeValue(content.value, binding.propertyType, content.contentType,
                                         DeliveryTo(object, binding));
}

void FillObjects(const std::vector<TemplateObject*>& objects,
                 const std::vector<PageObjectData>& pageObjects, FilledObjects& filled) {
  const Pairing pairing(pageObjects);
  for (TemplateObject* object : objects) {
    // Objects without a record are filled too, with null, which makes their bindings ready.
    filled.emplace_back(object);
    FillObject(*object, pairing[object->id]);
  }
}

void AddRows(TemplateObjectList& list, const PageObjectListData& pageList, FilledObjects& filled) {
  std::vector<const PageObjectGroupData*> groups;
  groups.reserve(pageList.pageObjectGroups.size());
  for (const PageObjectGroupData& group : pageList.pageObjectGroups) groups.push_back(&group);
  // Sorts pointers, so the page itself keeps its order. Groups with the same idx stay as they
  // were: idx 2, 1, 1 gives the second, the third, then the first group.
  std::ranges::stable_sort(groups, {}, &PageObjectGroupData::idx);

  for (const PageObjectGroupData* group : groups) {
    const SceneObject* row = list.AddEmptyChild();
    if (!row) continue;
    // The new objects join the same collection as the loose ones, so FillScene waits for the rows
    // as well.
    FillObjects(row->GetComponentsInChildren<TemplateObject>(Inactive::Include), group->pageObjects,
                filled);
  }
}

// The running activity, if these are the answers of its current item.
std::shared_ptr<PageData> ActivityOfAnswers(const PageData& page, const PageObjectListData& list) {
  if (!page.isActivityItem()) return nullptr;
  const auto item = ActivityManager::currentActivityItemPageData();
  return item && item->answer.id == list.id ? ActivityManager::currentActivityPageData() : nullptr;
}

}  // namespace

// The page is held by value because the pairings point into its vectors across the waits.
Routine FillScene(std::shared_ptr<PageData> page) {
  FilledObjects filled;
  FillObjects(FindInActiveScene<TemplateObject>(), page->pageObjects, filled);

  const Pairing pageLists(page->pageObjectLists);
  const std::vector<TemplateObjectList*> found = FindInActiveScene<TemplateObjectList>();
  // Refs replace the plain pointers because a list can be destroyed during a wait in this loop;
  // such a list then tests as null.
  for (const auto& list : std::vector<Ref<TemplateObjectList>>(found.begin(), found.end())) {
    const PageObjectListData* pageList = list ? pageLists[list->id] : nullptr;
    if (!pageList) continue;
    list->pageObjectListId = pageList->id;
    Log::Guard([&] { AddRows(*list, *pageList, filled); }, list);
    if (const auto activity = ActivityOfAnswers(*page, *pageList)) {
      // The shuffle setting must be in place before SetReady. The list may be gone after the wait
      // for the frame, so it is tested again below.
      list->shuffle = activity->pageNode->shuffleItemAnswers;
      co_await WaitForEndOfFrame();
    }
    if (list) Log::Guard([&] { list->SetReady(); }, list);
  }

  co_await WaitUntil([&filled] {
    // Gone objects are dropped like ready ones, so a scene that closes early cannot hold up the
    // wait.
    std::erase_if(filled,
                  [](const TemplateObject* object) { return !object || object->isReady(); });
    return filled.empty();
  });
  co_await WaitForEndOfFrame();
  Layout::ForceUpdate();
}

// Without a record an empty one stands in, so the object takes that record's id and each binding
// is filled with null. A recycled row thus loses the id of the object it showed before.
void FillObject(TemplateObject& object, const PageObjectData* pageObject) {
  const PageObjectData none;
  const PageObjectData& source = pageObject ? *pageObject : none;
  object.pageObjectId = source.id;
  const Pairing contents(source.pageContents);
  for (PropertyData& binding : object.propertyCollection) {
    FillBinding(object, binding, contents[binding.id]);
  }
}

void FillBinding(TemplateObject& object, PropertyData& binding, const PageContentData* content) {
  // Must come before anything is asked for: it makes callbacks of earlier fillings stale, and
  // DeliveryTo captures the new number.
  ++binding.filling;
  binding.hasBeenProcessed = true;
  binding.hasData = content && !content->value.empty();
  // Without content the binding is ready at once. Content with an empty value counts as no data
  // but still goes through Apply. This is set before Apply, since a value delivered during that
  // call sets it to true.
  binding.isReady = !content;
  if (!content) return;

  binding.pageContentId = content->id;
  binding.propertyValue = content->value;
  try {
    Apply(object, binding, *content);
  } catch (const std::exception& error) {
    Log::Exception(error, &object);
    binding.isReady = true;
  }
}

}  // namespace VostDigital::TavioStudio::PageFiller
