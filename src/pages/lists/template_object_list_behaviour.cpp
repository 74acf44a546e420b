/*
 * Makes rows as copies of a base object, shows them together, and can refill a row with another
 * group's data. Rows come from AddEmptyChild, and SetReady shows them; both first call Prepare,
 * which finds the page's list and sorts its groups. At the end of the frame ShowRows sets the
 * rows' active state and, if the list is active, starts a check for each, which waits for the
 * row's link and progress texts.
 */
#include "pages/lists/template_object_list_behaviour.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "foundation/scene/delay_utils.h"
#include "pages/links/template_link_behaviour.h"
#include "pages/links/template_progress_link_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

// Ends with the row's component once that has its value, or with null when the row is gone.
template <class Part, class Value>
Task<Part*> BoundPartOf(Ref<SceneObject> row, Value (Part::*value)() const) {
  Part* part = nullptr;
  // The component is looked up again at each check, and a row that exists but never gets a value
  // keeps this waiting.
  co_await WaitUntil([&] {
    part = row ? row->GetComponentInChildren<Part>() : nullptr;
    return !row || (part && !PlainText::IsNullOrEmpty((part->*value)()));
  });
  co_return part;
}

// Nothing of its former group may stay in a row: a property that the new group has no value for, or
// whose file is still on its way, goes back to what the base row has.
void Refill(TemplateObject& object, const PageObjectGroupData& group, const TemplateObject* base) {
  // Cleared first, because an id left by the former group could make the test below take the
  // property as set.
  for (PropertyData& binding : object.propertyCollection) binding.pageContentId = 0;
  const auto found = std::ranges::find(group.pageObjects, object.id,
                                       [](const PageObjectData& o) { return o.templateObject.id; });
  AppController::PopulateTemplateObject(object,
                                        found == group.pageObjects.end() ? nullptr : &*found);

  // Bindings are paired by position, so the base is of use only with the same number of them.
  if (!base || base->propertyCollection.size() != object.propertyCollection.size()) return;
  for (auto next = base->propertyCollection.begin();
       const auto& binding : object.propertyCollection) {
    // The iterator moves on before the continue below, which keeps the pairs in step.
    const Object* original = (next++)->propertySource;
    const bool isSet = binding.isReady && (binding.hasData || binding.pageContentId != 0);
    if (isSet || binding.downloadable || !original || !binding.propertySource) continue;
    Log::Guard(
        [&] {
          SetProperty(*binding.propertySource, binding.propertyName,
                      GetProperty(*original, binding.propertyName));
        },
        &object);
  }
}

}  // namespace

REFLECT(TemplateObjectListBehaviour) {
  REFLECT_FIELD(internalRef);
  REFLECT_FIELD(minCount);
  REFLECT_FIELD(maxCount);
  REFLECT_FIELD(startActive);
  REFLECT_FIELD(container);
  REFLECT_FIELD(baseObject);
  REFLECT_FIELD(OnChildAdded);
  REFLECT_FIELD(OnReady);
  REFLECT_FIELD(numberOfRows);
  REFLECT_FIELD(numberOfColumns);
  REFLECT_FIELD(numberOfScreenItens);
  REFLECT_FIELD(spacing);
  REFLECT_FIELD(baseObjectSize);
  REFLECT_OPERATION(RearrangeChildren);
  REFLECT_OPERATION(CheckIfReady);
  REFLECT_OPERATION(ApplyLazyFilter);
  REFLECT_OPERATION(ClearLazyFilter);
  REFLECT_OPERATION(ShuffleItems);
  REFLECT_OPERATION(Search);
  REFLECT_OPERATION(ApplyFilter);
  REFLECT_OPERATION(ClearFilter);
}

void TemplateObjectListBehaviour::Awake() {
  if (baseObject) baseObject->SetActive(false);
}

void TemplateObjectListBehaviour::OnEnable() {
  Log::Message("PrintOnEnable: script was enabled");
  Log::Message("{}", children_.size());
  // Before ShowRows has set its flags these checks end at once. Afterwards they also serve rows
  // that were made ready while the list was inactive.
  for (SceneObject* row : rows()) StartRoutine(CheckRow(row));
}

// A list on an inactive object is filled before it has woken or started.
void TemplateObjectListBehaviour::Prepare() {
  // Marked as done even if no page or list is found, so the first call must come when
  // currentPageId already names the list's page.
  if (std::exchange(isPrepared_, true)) return;
  if (baseObject) baseObject->SetActive(false);

  const AppState* app = AppState::instance();
  page_ = app ? app->FindPage(app->currentPageId) : nullptr;
  if (!page_) return;
  const auto found =
      std::ranges::find(page_->pageObjectLists, id,
                        [](const PageObjectListData& list) { return list.templateObjectList.id; });
  if (found == page_->pageObjectLists.end()) return;

  // This and the group pointers point into the page, which page_ keeps alive.
  pageList_ = &*found;
  for (const PageObjectGroupData& group : pageList_->pageObjectGroups) listData_.push_back(&group);
  std::ranges::stable_sort(listData_, {}, &PageObjectGroupData::idx);
  // Multiplied in 64 bits so that large settings do not overflow. 4 rows by 2 columns with 5
  // groups give 5; a 0 in either setting gives 0, which turns recycling off.
  numberOfInstances_ =
      std::min<std::int64_t>(std::int64_t{numberOfRows} * numberOfColumns, std::ssize(listData_));
}

std::vector<SceneObject*> TemplateObjectListBehaviour::rows() const {
  std::vector<SceneObject*> rows(children_.begin(), children_.end());
  // Only the copy is thinned out; children_ keeps its null entries, so a new row's index does not
  // repeat an earlier one.
  std::erase(rows, nullptr);
  return rows;
}

SceneObject* TemplateObjectListBehaviour::AddEmptyChild() {
  Prepare();
  const bool recycles = numberOfInstances_ > 0;
  const auto index = static_cast<int>(children_.size());
  // A recycling list stops here: with 5 instances the sixth call gets null.
  if (!baseObject || !container || (recycles && index >= numberOfInstances_)) return nullptr;

  SceneObject& row = baseObject->Instantiate(container);
  row.setName(fmt::format("{} ({})", baseObject->name(), index));
  row.setLocalRotation(0);
  row.setLocalScale({1, 1});
  if (recycles) {
    // pitch() is computed from this size, so it is taken before the row is placed.
    baseObjectSize = baseObject->sizeDelta();
    PlaceRow(row, index);
  } else {
    row.setAnchoredPosition({});
    row.setSizeDelta({});
  }
  children_.emplace_back(&row);
  OnChildAdded.Invoke(&row);
  return &row;
}

void TemplateObjectListBehaviour::SetReady() {
  Prepare();
  if (shuffle) ShuffleItems();
  DelayUtils::WaitForEndOfFrame(*this, true, [this] { ShowRows(); });
}

void TemplateObjectListBehaviour::ShowRows() {
  isReady_ = true;
  // Both flags are set before the checks start, since CheckRow reads them.
  rowsHaveLink_ = baseObject && baseObject->GetComponentInChildren<TemplateLinkBehaviour>();
  rowsHaveProgress_ =
      baseObject && baseObject->GetComponentInChildren<TemplateProgressLinkBehaviour>();
  for (SceneObject* row : rows()) {
    row->SetActive(startActive);
    if (sceneObject().activeInHierarchy()) StartRoutine(CheckRow(row));
  }
  if (numberOfRows > 0) FitContainer();
  OnReady.Invoke();
  Log::Message("isReady True");
}

// The row's components report by themselves as well, but only once the row is active.
Routine TemplateObjectListBehaviour::CheckRow(Ref<SceneObject> row) const {
  if (rowsHaveLink_) {
    const auto* link = co_await BoundPartOf(row, &TemplateLinkBehaviour::link);
    // A row whose node is blocked reports no progress.
    if (!link || !link->ReportAccess(*this)) co_return;
    co_await WaitForEndOfFrame();
  }
  if (!rowsHaveProgress_) co_return;
  const auto* progress = co_await BoundPartOf(row, &TemplateProgressLinkBehaviour::progressLink);
  if (progress) progress->ReportProgress();
}

void TemplateObjectListBehaviour::RePopulateListByIndex(SceneObject* childGO,
                                                        std::int32_t indexToMove,
                                                        const Groups& pageObjectGroups) const {
  if (indexToMove < 0 || indexToMove >= std::ssize(pageObjectGroups)) return;
  RePopulateListByPog(childGO, pageObjectGroups[indexToMove]);
}

void TemplateObjectListBehaviour::RePopulateListByPog(
    SceneObject* childGO, const PageObjectGroupData* pageObjectGroupData) const {
  if (!childGO || !pageList_ || !pageObjectGroupData) return;
  const auto& held = pageList_->pageObjectGroups;
  // std::less orders even pointers into different arrays, where a bare < gives no dependable
  // result. A group from elsewhere is thus refused by its address alone, before anything is read
  // from it.
  const std::less<> before;
  if (before(pageObjectGroupData, held.data()) ||
      !before(pageObjectGroupData, held.data() + held.size())) {
    return;
  }

  const auto objects = childGO->GetComponentsInChildren<TemplateObject>(Inactive::Include);
  const auto bases = baseObject
                         ? baseObject->GetComponentsInChildren<TemplateObject>(Inactive::Include)
                         : std::vector<TemplateObject*>();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Row and base are searched in the same way, so equal positions normally match and the id
    // confirms it. An object without a partner is filled, but not reset to base values.
    const bool isPaired = i < bases.size() && bases[i]->id == objects[i]->id;
    Refill(*objects[i], *pageObjectGroupData, isPaired ? bases[i] : nullptr);
  }
}

}  // namespace VostDigital::TavioStudio
