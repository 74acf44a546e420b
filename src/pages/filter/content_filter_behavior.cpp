/*
 * Searches the pages below a link by up to three criteria and lists the matches in a result panel.
 * Filter first reads the options that are on, then ShowMatches compares each page's preferences
 * with them and adds a row for each match. The criteria stay in the object between searches, and a
 * listener on the chosen toggle empties its criterion when it is turned off.
 */
#include "pages/filter/content_filter_behavior.h"

#include <algorithm>
#include <array>

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(FilterResult) {}

REFLECT(ContentFilterBehavior) {
  REFLECT_FIELD(TypeTransferChildren);
  REFLECT_FIELD(AcometimentoChildren);
  REFLECT_FIELD(numCaregiversChildren);
  REFLECT_FIELD(resultPanel);
  REFLECT_FIELD(baseResult);
  REFLECT_FIELD(resultParent);
  REFLECT_FIELD(transferencia);
  REFLECT_FIELD(acometimento);
  REFLECT_FIELD(nCuidadores);
  REFLECT_OPERATION(Filter);
  REFLECT_OPERATION(CloseResult);
}

void ContentFilterBehavior::Filter() {
  TakeCriterion(TypeTransferChildren, transferencia);
  TakeCriterion(AcometimentoChildren, acometimento);
  TakeCriterion(numCaregiversChildren, nCuidadores);
  Log::Message("{}", linkText());
  // A link without a page and a missing row model both throw from here. The criteria are already
  // taken by then.
  Log::Guard([this] { ShowMatches(); }, this);
}

void ContentFilterBehavior::CloseResult() const {
  if (!resultParent || resultParent->children().empty()) return;
  // Runs over a copy, so that the loop holds even if destroying a row changes the parent's list.
  for (SceneObject* row : std::vector(resultParent->children())) row->Destroy();
  if (resultPanel) resultPanel->SetActive(false);
}

void ContentFilterBehavior::TakeCriterion(const TemplateObjectListBehaviour* options,
                                          std::string& criterion) {
  if (!options) return;
  for (const SceneObject* row : options->children()) {
    auto* toggle = row ? row->GetComponentInChildren<UI::ToggleButton>() : nullptr;
    if (!toggle || !toggle->isOn()) continue;
    // If several options are on, the last one with a text wins.
    if (const auto* label = row->GetComponentInChildren<Text>()) criterion = label->text();
    toggle->OnButtonTurnedOff.RemoveListenersOf(this);
    // Keeps a reference to the caller's string, so a criterion has to outlive the listener, as a
    // member does.
    toggle->OnButtonTurnedOff.AddListener(this, [&criterion] { criterion.clear(); });
  }
}

bool ContentFilterBehavior::Matches(std::uint64_t nodeId) const {
  const std::array<std::string_view, 3> criteria{transferencia, acometimento, nCuidadores};
  // Pairs each criterion with the key at the same position, so both arrays must keep the same
  // order. With only the second criterion set to "Debilitado", only "Acometimento" is compared.
  return std::ranges::equal(criteria, kTraitKeys, [nodeId](auto criterion, auto key) {
    return criterion.empty() || PreferenceOf(nodeId, key) == criterion;
  });
}

void ContentFilterBehavior::ShowMatches() {
  int count = 0;
  for (const std::uint64_t nodeId : NodesBelowLink()) {
    if (!Matches(nodeId)) continue;
    SceneObject& row = AddRow(baseResult, resultParent, nodeId);
    // Numbering restarts at 1 with each search: a model named "Row" gives "Row_1", "Row_2".
    row.setName(fmt::format("{}_{}", baseResult->name(), ++count));
    if (auto* text = row.GetComponentInChildren<Text>()) {
      text->setText(PreferenceOf(nodeId, "Title"));
    }
  }

  if (count == 0) {
    Service<Dialogs>().Show(
        {"Sem resultados", "Nenhum resultado encontrado que corresponda à sua pesquisa.", {"OK"}});
    return;
  }
  // The parent cannot be null here, since AddRow would have thrown at the first match.
  TintFirstRows(*resultParent, count);
  if (resultPanel) resultPanel->SetActive(true);
}

}  // namespace VostDigital::TavioStudio
