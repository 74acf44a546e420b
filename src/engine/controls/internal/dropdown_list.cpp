/*
 * Fills the copied list with one row per option, sizes and places it, and moves the focus among
 * the rows by key. Open does this in a fixed order, as each step measures what the last one made.
 * rows_ runs parallel to the dropdown's options, which holds because the dropdown closes the list
 * before it changes them. Switching a row's toggle closes the list and sets the value.
 */
#include "engine/controls/internal/dropdown_list.h"

#include <QString>

#include "engine/controls/toggle.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(DropdownList) {}

void DropdownList::Open(Dropdown& dropdown, SceneObject& list) {
  dropdown_ = &dropdown;
  list.setPlacement({.sizeDelta = dropdown.listTemplate->size()});

  SceneObject& model = list.GetComponentInChildren<Toggle>()->sceneObject();
  SceneObject& content = sceneObject();
  // What the list has around its viewport, measured before the content is resized: a list of 200
  // with a viewport of 180 gives 20.
  const float border = &content == &list ? 0 : list.size().y - content.parent()->size().y;
  AddRows(model);
  const float rowsHeight = model.size().y * static_cast<float>(rows_.size());
  content.SetSize(Axis::Vertical, rowsHeight);
  // Four rows of 30 with a border of 20 ask for 140. Ten ask for 320 and get the list's 200.
  Place(list, std::min(rowsHeight + border, list.size().y));
  list.SetActive(true);

  // Show opens no list without options, so there is a row to choose.
  SceneObject& chosen = *rows_[dropdown.value()];
  ScrollIntoView(chosen);
  Service<EventSystem>().SetSelected(&chosen);
}

bool DropdownList::OnKey(const KeyEvent& event) {
  if (rows_.empty()) return false;
  auto& events = Service<EventSystem>();
  const auto place = std::ranges::find(rows_, events.selected(), &Ref<SceneObject>::get);
  // When the selection is on none of the rows, moving starts from the chosen option.
  int index = place == rows_.end() ? dropdown_->value() : static_cast<int>(place - rows_.begin());
  const int last = static_cast<int>(rows_.size()) - 1;

  constexpr int kPage = 5;
  switch (event.key) {
    case Key::Up:
      --index;
      break;
    case Key::Down:
      ++index;
      break;
    case Key::PageUp:
      index -= kPage;
      break;
    case Key::PageDown:
      index += kPage;
      break;
    case Key::Home:
      index = 0;
      break;
    case Key::End:
      index = last;
      break;
    case Key::Other:
      if (!event.character) return false;
      index = NextStartingWith(event.character, index);
      break;
    default:
      return false;
  }
  // Keys stop at the ends: of eight rows, PageDown from 6 gives 11, held to 7. Only the focus
  // moves; the value stays.
  events.MoveFocusTo(*rows_[std::clamp(index, 0, last)]);
  return true;
}

void DropdownList::AddRows(SceneObject& model) {
  const float height = model.size().y;
  SceneObject::Placement placement = model.placement();
  // Hung from the top edge of the content, rows keep their places when its height is set later.
  // Row 2 of height 30 lies at -60.
  placement.anchorMin.y = placement.anchorMax.y = placement.pivot.y = 1;
  placement.sizeDelta.y = height;

  for (const DropdownOption& option : dropdown_->options()) {
    const int index = static_cast<int>(rows_.size());
    SceneObject& row = model.Instantiate(model.parent());
    row.setName(fmt::format("Item {}", index));
    placement.anchoredPosition.y = -height * static_cast<float>(index);
    row.setPlacement(placement);
    row.GetComponentInChildren<Text>()->setText(option.text);

    auto& toggle = *row.GetComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(index == dropdown_->value());
    // Either change of the toggle counts, so clicking the chosen row, which switches it off,
    // closes the list too. The captures are copies because Hide destroys this list, and it comes
    // first so that listeners find the list closed.
    toggle.onValueChanged.AddListener(dropdown_, [dropdown = dropdown_, index](bool) {
      dropdown->Hide();
      dropdown->setValue(index);
    });
    rows_.emplace_back(&row);
  }
  // Switched off only now, after the active copies were made from it.
  model.SetActive(false);
}

void DropdownList::Place(SceneObject& list, float wantedHeight) const {
  constexpr float kGap = 6;
  const Vector2 screen = list.parent()->size();
  const float scale = list.parent()->localScale().x;
  const Rect world = dropdown_->sceneObject().worldRect();
  // World pixels become units of the list's canvas: at scale 2, 300 is 150.
  const Rect control = Rect::Between(world.min() / scale, world.max() / scale);

  // One gap parts the list from the control, the other from the screen's edge. With a screen of
  // 600 and a control from 200 to 230, 188 remain below and 358 above: a list of 150 opens down,
  // one of 250 up.
  const float below = control.y - 2 * kGap, above = screen.y - control.max().y - 2 * kGap;
  const bool opensDown = below >= wantedHeight || below >= above;
  const Vector2 size{std::min(list.size().x, screen.x),
                     std::min(wantedHeight, opensDown ? below : above)};
  // The width was limited to the screen first, so the upper bound is not below 0.
  const Vector2 corner{std::clamp(control.x, 0.0f, screen.x - size.x),
                       opensDown ? control.y - kGap - size.y : control.max().y + kGap};
  list.setPlacement(
      {.anchorMin{}, .anchorMax{}, .pivot{}, .anchoredPosition = corner, .sizeDelta = size});
}

int DropdownList::NextStartingWith(char32_t character, int from) const {
  const int count = static_cast<int>(rows_.size());
  // Each other row is tried once: from 3 of five, the order is 4, 0, 1, 2.
  for (int step = 1; step < count; ++step) {
    const int index = (from + step) % count;
    // Taken apart, an accented letter starts with the plain one.
    const QString text = QString::fromStdString(dropdown_->options()[index].text)
                             .normalized(QString::NormalizationForm_D);
    // Leading signs and spaces are passed over, so "(Éclair)" answers to "e".
    const auto first = std::ranges::find_if(text, [](QChar c) { return c.isLetterOrNumber(); });
    if (first != text.end() && first->toCaseFolded().unicode() == QChar::toCaseFolded(character)) {
      return index;
    }
  }
  return from;
}

}  // namespace VostDigital
