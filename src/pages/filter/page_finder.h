#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "pages/controls/tavio_controls.h"
#include "pages/links/template_link_behaviour.h"

namespace VostDigital::TavioStudio {

// A row that stands for a page which was found.
class FoundPageRow : public Component {
  REFLECTED(FoundPageRow, Component)

 public:
  Ref<TavioText> title;
  Ref<TavioImage> background;
  Ref<TavioRawImage> line;
};

// Lists some of the pages below a link, as rows that open them.
class PageFinder : public Component {
  REFLECTED(PageFinder, Component)

 public:
  Ref<TemplateLinkBehaviour> templateLinkBehaviour;

  void OpenResult(std::uint64_t pageNodeId) const;

 protected:
  // The template preferences that describe a page.
  static constexpr std::array<std::string_view, 3> kTraitKeys{"Transferencia", "Acometimento",
                                                              "NCuidadores"};

  // A missing key is logged, and gives an empty text.
  static std::string PreferenceOf(std::uint64_t nodeId, std::string_view key);

  std::string linkText() const;
  // Level by level. Throws std::invalid_argument for a link that leads to no page.
  std::vector<std::uint64_t> NodesBelowLink() const;
  // The copy is last in the list, and shown. Throws std::invalid_argument for a null.
  SceneObject& AddRow(const SceneObject* model, SceneObject* list, std::uint64_t nodeId);
  // Colours as many of the list's first three rows as were just `added` to it.
  void TintFirstRows(const SceneObject& list, int added) const;
};

}  // namespace VostDigital::TavioStudio
