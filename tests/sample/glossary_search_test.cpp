// The glossary's search, whose list keeps the rows that hold what is typed in their order, and
// shows first the one that is exactly that.

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class GlossarySearchTest : public SampleAppTest {
 protected:
  GlossarySearchTest() {
    Open("glossary");
    Click("Finder/Field/Input");
  }

  // The titles of the rows shown, from the top, the exact one first if there is one.
  static std::vector<std::string> Titles(std::size_t count) {
    std::vector<std::string> titles;
    std::vector<SceneObject*> rows;
    for (const char* list : {"Exact", "Rows"}) {
      for (SceneObject* row : Find(list).children()) {
        if (row->activeInHierarchy()) rows.push_back(row);
      }
    }
    std::ranges::stable_sort(rows, [](const SceneObject* above, const SceneObject* below) {
      return above->worldRect().y > below->worldRect().y;
    });
    for (SceneObject* row : rows) {
      if (titles.size() == count) break;
      for (const SceneObject* part : row->Subtree()) {
        if (part->name() == "Title") titles.push_back(part->GetComponent<Text>()->text());
      }
    }
    return titles;
  }
};

TEST_F(GlossarySearchTest, TheRowThatIsExactlyTheSearchComesFirst) {
  struct Case {
    const char* typed;
    std::vector<std::string> first;
  };
  for (const Case& search : {
           Case{"77", {"Seventy-seven"}},
           Case{"SEVENTY-SEVEN", {"Seventy-seven", "Seventy-seven"}},
           // Nothing is exactly this: the rows that hold it, in their order.
           Case{"seventy-se", {"Seventy-seven", "One hundred and seventy-seven"}},
       }) {
    SCOPED_TRACE(search.typed);
    PressKeys("Ctrl+A");
    Type(search.typed);
    Settle();
    EXPECT_EQ(Titles(search.first.size()), search.first);
  }
  // Which opens its page.
  PressKeys("Ctrl+A");
  Type("77");
  Settle();
  Click(*Find("Exact").children().front());
  AwaitPage("number_77");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
