/*
 * Shares a file shown on the current page by opening its stream address in the system shell. The
 * path runs from a component's property to its binding, from the binding to a content id, and from
 * that id to the content record on the page. The helpers return pointers into the scene's and the
 * page's own data, so these are for immediate use and not for keeping.
 */
#include <algorithm>

#include "app/app_controller.h"
#include "device/system_shell.h"
#include "engine/core/runtime.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/serialization_manager.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// Whether the binding's stored type is that of the property. Only the types of files are told
// apart, since nothing else can be shared.
bool HasTypeOf(const PropertyData& binding, const Member& property) {
  // A binding without a known type skips the loop and does not match.
  const ValueType* type = binding.TryGetType();
  if (type && !SerializationManager::IsTypeBinary(type)) return true;
  // The kinds of a type are one family, which goes by the name of their base.
  for (; type; type = SerializationManager::TryGetType(type->base)) {
    // Climbs from the stored type through its bases until one has the property's family. A derived
    // kind therefore matches a property declared with the base, and running out of bases means no
    // match.
    if (property.family == *type->cppType) return true;
  }
  return false;
}

const PropertyData* FindBinding(const Component& source, std::string_view propertyName) {
  const Member* property = source.typeInfo().FindMember(propertyName, Member::Kind::Property);
  if (!property) return nullptr;
  for (const TemplateObject* object : source.sceneObject().GetComponents<TemplateObject>()) {
    for (const PropertyData& binding : object->propertyCollection) {
      // The source is compared by address, so two components of the same class on one scene object
      // keep their bindings apart. The first match wins.
      if (binding.propertySource == &source && binding.propertyName == propertyName &&
          HasTypeOf(binding, *property)) {
        return &binding;
      }
    }
  }
  return nullptr;
}

const PageContentData* FindContent(const std::vector<PageObjectData>& objects, std::uint64_t id) {
  for (const PageObjectData& object : objects) {
    const auto found = std::ranges::find(object.pageContents, id, &PageContentData::id);
    // The address is that of the element inside the page's vector, and holds only while that
    // vector is unchanged.
    if (found != object.pageContents.end()) return &*found;
  }
  return nullptr;
}

const PageContentData* FindContent(const PageData& page, std::uint64_t id) {
  // Objects placed directly on the page are searched first, then those in the groups of its lists,
  // so a direct one wins if an id occurs in both.
  if (const PageContentData* content = FindContent(page.pageObjects, id)) return content;
  for (const PageObjectListData& list : page.pageObjectLists) {
    for (const PageObjectGroupData& group : list.pageObjectGroups) {
      if (const PageContentData* content = FindContent(group.pageObjects, id)) return content;
    }
  }
  return nullptr;
}

}  // namespace

bool AppController::ShareBinaryContent(const Component& source, std::string_view propertyName) {
  const AppState* app = AppState::instance();
  const auto page = app ? app->FindPage(app->currentPageId) : nullptr;
  const PropertyData* binding = FindBinding(source, propertyName);
  // Evaluated only when both page and binding exist; any missing link in the chain ends as a null
  // content.
  const auto* content = page && binding ? FindContent(*page, binding->pageContentId) : nullptr;

  // Two failures share this branch: null content gets the "could not find" message, and content
  // that is present but not binary gets the plain-text one.
  if (!content || !content->templateContent.isBinary) {
    Log::Write(LogLevel::Error,
               content
                   ? "Sharing plain-text contents is currently not supported."
                   : "Could not find content/page data. Make sure the content is set in server.",
               &source.sceneObject());
    return false;
  }
  Log::Debug(R"(Sharing page content with ID "{}" and hash "{}".)", content->id, content->value);
  Service<SystemShell>().OpenAddress(RuntimeServerManager::GetPlayerGetStreamURL(content->value));
  // True says that the address was handed to the shell, not that anything opened it.
  return true;
}

}  // namespace VostDigital::TavioStudio
