/*
 * Keeps a scene list whose rows are copies of a model: the model is first moved beside the list,
 * after which rows can be cleared and added without losing it.
 */
#include "screens/internal/lists.h"

namespace VostDigital::TavioStudio::Lists {

void SetModelAside(SceneObject& model, SceneObject& list) {
  // Once moved out, the model is no longer a child, so calling this again changes nothing.
  if (model.parent() != &list) return;
  model.SetActive(false);
  model.SetParent(list.parent());
}

void Clear(SceneObject& list) {
  for (SceneObject* row : list.children()) {
    // It would take up room until the end of the frame.
    row->SetActive(false);
    row->Destroy();
  }
}

SceneObject& AddRow(const SceneObject& model, SceneObject& list, std::string name) {
  SceneObject& row = model.Instantiate(&list);
  row.setName(std::move(name));
  row.setLocalScale({1, 1});
  row.setAnchoredPosition({});
  row.setSizeDelta({});
  row.SetActive(true);
  return row;
}

}  // namespace VostDigital::TavioStudio::Lists
