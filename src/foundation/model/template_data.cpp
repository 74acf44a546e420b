/*
 * Draws new internal references from the clock's uptime and puts a template's records in id order.
 */
#include "foundation/model/template_data.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace VostDigital::TavioStudio {

std::string TemplateContentData::GenerateNewInternalRef() {
  return std::to_string(Clock::Read().Uptime().ticks);
}

void TemplateData::Sort() {
  const auto sortById = [](auto& records) {
    // The sort is ascending and not stable, so records that share an id may end up in either
    // order.
    std::ranges::sort(records, {}, [](const auto& record) { return record.id; });
  };
  sortById(templateObjects);
  sortById(templateObjectLists);
  for (auto& object : templateObjects) sortById(object.templateContents);
  for (auto& list : templateObjectLists) sortById(list.templateObjects);
}

}  // namespace VostDigital::TavioStudio
