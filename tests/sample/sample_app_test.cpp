/*
 * Starts the app on the sample content and drives it as a learner would, with clicks, keys and
 * answers. The constructor ends on the home page, so a test begins there. Page names become ids
 * through nodes_, and shown() turns the current id back into a name, which AwaitPage polls after a
 * move.
 */
#include "sample/sample_app_test.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/text.h"
#include "engine/scene/scene_library.h"

namespace VostDigital::TavioStudio {
namespace {

const std::map<std::string, std::string> kLabels{
    {"Finished", "finished"}, {"UnderWay", "under way"}, {"Waiting", "waiting"}};

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

SampleAppTest::SampleAppTest() {
  configure = [](AppController& /*app*/) {
    auto& library = Service<SceneLibrary>();
    library.AddFolder(TAVIO_SAMPLE "/packed/scenes");
    library.AddFile(std::string(AppState::FileNameTemplateCollection),
                    ReadFile(TAVIO_SAMPLE "/packed/scenes/templateCollection.json"));
  };
  server.LoadFolder(TAVIO_SAMPLE "/content");
  // Has to come before Open, since node() throws on a name that is not in here.
  nodes_ = nlohmann::json::parse(ReadFile(TAVIO_SAMPLE "/nodes.json"));
  Restart();
  Load();
  Open("home");
}

std::uint64_t SampleAppTest::node(const std::string& name) const { return nodes_.at(name); }

std::string SampleAppTest::shown() const {
  for (const auto& [name, id] : nodes_.items()) {
    if (id == app().currentNodeId) return name;
  }
  return "none";
}

void SampleAppTest::AwaitPage(const std::string& name) {
  // A failure returns from this helper only; the caller runs on unless it checks, as with
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(AdvanceUntil([&] { return shown() == name && !app().isLoadingPage; }, 30))
      << "still on " << shown();
  Advance(0.5);
}

void SampleAppTest::Open(const std::string& name) {
  ASSERT_TRUE(app().LoadPageByNode(node(name), {}));
  AwaitPage(name);
}

void SampleAppTest::OpenRow(const std::string& title, const std::string& page) {
  Click(RowSaying("Rows", title));
  AwaitPage(page);
}

void SampleAppTest::Back(const std::string& page) {
  PressKey(Key::Escape);
  AwaitPage(page);
}

void SampleAppTest::ChooseAnswer(const std::string& answer) { Click(RowSaying("Choices", answer)); }

void SampleAppTest::AnswerTheMoonFacts(const std::string& start) {
  Click(start);
  AwaitPage("moon_facts_light");
  ChooseAnswer("False");
  Click("Next");
  AwaitPage("moon_facts_side");
  ChooseAnswer("True");
  Click("Finish");
  dialogs().Press("Finish");
  AwaitPage("moon_facts");
}

SceneObject& SampleAppTest::RowSaying(const std::string& list, const std::string& words) {
  for (SceneObject* row : Find(list).children()) {
    if (!row->activeInHierarchy()) continue;
    for (const SceneObject* part : row->Subtree()) {
      const auto* text = part->GetComponent<Text>();
      // The whole text must match: "Ana Lima" does not find "✓ Ana Lima", so a ticked row can be
      // told from a plain one.
      if (text && text->text() == words) return *row;
    }
  }
  // The tutor tests catch this type to learn that a row is not ticked.
  throw std::invalid_argument("No row of " + list + " says " + words);
}

auto SampleAppTest::MarksOf(const Marks& rows) -> Marks {
  Marks marks;
  for (const auto& [title, unused] : rows) {
    // Makes the entry even when no label is active, so an unmarked row yields "".
    std::string& mark = marks[title];
    for (const SceneObject* part : RowSaying("Rows", title).Subtree()) {
      const auto label = kLabels.find(part->name());
      if (label == kLabels.end() || !part->activeSelf()) continue;
      // Two active labels, Finished then Waiting, give "finished and waiting", which equals
      // neither mark alone.
      mark += (mark.empty() ? "" : " and ") + label->second;
    }
  }
  return marks;
}

}  // namespace VostDigital::TavioStudio
