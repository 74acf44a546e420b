#pragma once

#include <memory>

#include "app/template_parts.h"
#include "foundation/model/page_data.h"

// Pours a page into the active scene. Whatever goes wrong with a binding is logged and leaves it
// ready. Only files take frames, and they all load side by side.
namespace VostDigital::TavioStudio::PageFiller {

// Ends when every object that it filled is ready or gone.
Routine FillScene(std::shared_ptr<PageData> page);
void FillObject(TemplateObject& object, const PageObjectData* pageObject);
void FillBinding(TemplateObject& object, PropertyData& binding, const PageContentData* content);

}  // namespace VostDigital::TavioStudio::PageFiller
