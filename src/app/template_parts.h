#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/values/value_type.h"

namespace VostDigital::TavioStudio {

// What the controller needs of the components of a template scene in order to fill it.

// Binds one template content to one property of a scene's object or component.
struct PropertyData {
  REFLECTED_RECORD(PropertyData)

  // --- Set in the scene.

  std::uint64_t id = 0;
  std::string internalRef, propertyName, propertyType;
  Ref<Object> propertySource;
  bool importable = false;
  // The value is not assigned: the component fetches the file itself.
  bool downloadable = false;

  // --- Written by the filling.

  std::string propertyValue;
  std::uint64_t pageContentId = 0;
  bool hasBeenProcessed = false, hasData = false, isReady = false;
  // Counts the fillings, so that a file that arrives late for an earlier one is dropped.
  std::uint64_t filling = 0;

  // For authoring tools.
  bool hackEditorHasErrors = false;

  // Null when `propertyType` names none.
  const ValueType* TryGetType() const;
};

// Paired by `id` with an object of the page.
class TemplateObject : public Component {
  REFLECTED(TemplateObject, Component)

 public:
  std::uint64_t id = 0;
  std::vector<PropertyData> propertyCollection;
  // 0 when the page has no object for it.
  std::uint64_t pageObjectId = 0;

  // Every binding is.
  bool isReady() const;
};

// Paired by `id` with a list of the page, and given a row for each of its groups.
class TemplateObjectList : public Component {
  REFLECTED(TemplateObjectList, Component)

 public:
  std::uint64_t id = 0, pageObjectListId = 0;
  bool shuffle = false;

  // The new row, or null when the list holds all the rows that it may.
  virtual SceneObject* AddEmptyChild() = 0;
  // All the rows have been added.
  virtual void SetReady() = 0;
};

// A component that is given the parameters of the link that it is bound to.
class ILinkTarget {
 public:
  virtual ~ILinkTarget() = default;
  virtual void SetLinkParams(std::string linkParams) = 0;
};

// A component that is given the address of the video that it is bound to, in place of a clip.
class IVideoTarget {
 public:
  virtual ~IVideoTarget() = default;
  // An address of the server, or a path without a prefix.
  virtual void SetVideoAddress(std::string address) = 0;
};

// A component that hands its file to AppController::ShareBinaryContent.
class IShareableComponent {
 public:
  virtual ~IShareableComponent() = default;
  virtual void Share() = 0;
};

}  // namespace VostDigital::TavioStudio
