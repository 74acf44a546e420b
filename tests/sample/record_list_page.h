#pragma once

#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// A page with a list of the kind `list` on "Rows", the inactive row that it copies, and "Empty",
// which the list shows when it has no rows.
inline std::string RecordListPage(std::string_view list) {
  std::string page = R"(
- name: Page
  Canvas: {}
  children:
    - name: Rows
      VerticalLayoutGroup: {}
      LIST: {row: Row, OnRows: {Empty.SetActive: false}, OnEmpty: {Empty.SetActive: true}}
      children:
        - name: Row
          active: false
          LayoutElement: {height: 40}
          Image: {}
          Button: {}
          children: [{name: Title, Text: {}}, {name: Subtitle, Text: {}}]
    - {name: Empty, active: false}
)";
  page.replace(page.find("LIST"), 4, list);
  return page;
}

}  // namespace VostDigital::TavioStudio
