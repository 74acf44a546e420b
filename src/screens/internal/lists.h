#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/text/culture.h"

// For the lists whose rows are copies of a model in the scene.
namespace VostDigital::TavioStudio::Lists {

// Takes the model out of the list, if it is in it, so that clearing spares it.
void SetModelAside(SceneObject& model, SceneObject& list);
void Clear(SceneObject& list);
// The copy is last in the list, and shown.
SceneObject& AddRow(const SceneObject& model, SceneObject& list, std::string name);

// In the order of the device's culture. Equal names keep theirs.
template <class Entry>
void SortByName(std::vector<Entry>& entries, std::string Entry::* name) {
  const auto isBefore = [](const std::string& first, const std::string& second) {
    return Culture::Device().Compare(first, second) < 0;
  };
  std::ranges::stable_sort(entries, isBefore, name);
}

}  // namespace VostDigital::TavioStudio::Lists
