#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/template_parts.h"
#include "foundation/model/page_data.h"
#include "foundation/scene/dynamic_events.h"

namespace VostDigital::TavioStudio {

// The repeating part of a template: a copy of the base row for each group of the page's list.
//
// With `numberOfRows` and `numberOfColumns` it recycles: it makes only that many rows, in one
// column of a container as tall as all the groups need, and moves them as that scrolls.
class TemplateObjectListBehaviour : public TemplateObjectList {
  REFLECTED(TemplateObjectListBehaviour, TemplateObjectList)

 public:
  // They point into the shown page, which the list keeps alive.
  using Groups = std::vector<const PageObjectGroupData*>;

  // For authoring tools.
  std::string internalRef;
  std::int32_t minCount = 0, maxCount = 0;

  bool startActive = true;
  Ref<SceneObject> container, baseObject;
  // With each new row, before that is filled.
  DynamicSceneObjectEvent OnChildAdded;
  Event<> OnReady;

  std::int32_t numberOfRows = 0, numberOfColumns = 0;
  // How many rows are seen at once. The others are spare, half above and half below.
  std::int32_t numberOfScreenItens = 0;
  Vector2 spacing, baseObjectSize;

  // From top to bottom, unless they were shuffled. A row that was destroyed is null.
  const std::vector<Ref<SceneObject>>& children() const { return children_; }
  // In the order of their `idx`.
  const Groups& listData() const { return listData_; }
  const Groups& filteredListData() const { return filteredListData_; }
  bool isReady() const { return isReady_; }

  SceneObject* AddEmptyChild() override;
  // Shows the rows at the end of the frame.
  void SetReady() override;
  // These two do nothing for a group that the page's list does not hold.
  void RePopulateListByIndex(SceneObject* childGO, std::int32_t indexToMove,
                             const Groups& pageObjectGroups) const;
  void RePopulateListByPog(SceneObject* childGO,
                           const PageObjectGroupData* pageObjectGroupData) const;

  // --- Recycling.

  // To be called as the container scrolls, whose local y must be 0 at the top. It refills no more
  // rows than there are, however far that went.
  void RearrangeChildren();
  void CheckIfReady();
  // Keeps the groups with a value that contains `filter`, in either case, and starts at the top.
  void ApplyLazyFilter(const std::string& filter);
  void ClearLazyFilter();

  // --- The rows as they are.

  // Changes only the order among siblings.
  void ShuffleItems();
  // The rows whose texts hold every word, whatever the case and accents.
  std::vector<SceneObject*> Search(const std::string& search) const;
  // Hides the other rows. Those that link to a blocked node are left as they are.
  void ApplyFilter(const std::string& filter);
  void ClearFilter();
  // Moves the rows into copies of `group`. Throws std::invalid_argument for a size below 1.
  static void SplitTemplateListObjectsInGroups(
      const TemplateObjectListBehaviour& templateObjectListBehaviour, const SceneObject& group,
      SceneObject* groupParent, std::int32_t itensInGroup);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { Prepare(); }

 private:
  // The rows that still exist.
  std::vector<SceneObject*> rows() const;
  void Prepare();
  void ShowRows();
  Routine CheckRow(Ref<SceneObject> row) const;

  float pitch() const { return baseObjectSize.y + spacing.y; }
  const Groups& currentGroups() const { return isFiltered_ ? filteredListData_ : listData_; }
  void FitContainer();
  void PlaceRow(SceneObject& row, int groupIndex) const;
  void ShowGroup(SceneObject& row, int groupIndex) const;
  void MoveOneRow(bool forward);
  void RestartFromTop();

  std::vector<Ref<SceneObject>> children_;
  std::shared_ptr<const PageData> page_;
  const PageObjectListData* pageList_ = nullptr;
  Groups listData_, filteredListData_;
  // 0 for a list that does not recycle.
  std::int64_t numberOfInstances_ = 0;
  // The row at position p shows group lastIndexMoved_ + p of the current groups.
  int lastIndexMoved_ = 0;
  bool isPrepared_ = false, isReady_ = false, isFiltered_ = false;
  bool rowsHaveLink_ = false, rowsHaveProgress_ = false;
};

}  // namespace VostDigital::TavioStudio
