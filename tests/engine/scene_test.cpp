/*
 * Loads scenes from YAML text and checks what comes of them: life cycle calls, wired events,
 * copies, widgets, error reports, bundles and rectangles. SceneProbe is the component under
 * observation; its reflected fields and operations can be named in the YAML, and what it does is
 * noted in the Journal service. TakeJournal() empties the journal as it reads it, so each check
 * sees only what was noted since the last one.
 */
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_library.h"
#include "support/engine_test.h"

namespace VostDigital {

using testing::ElementsAre;

namespace {

// Has a type of its own because services are asked for by type.
struct Journal : std::vector<std::string> {};

std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>(), {}); }

}  // namespace

struct ProbeLink {
  REFLECTED_RECORD(ProbeLink)
  std::uint64_t id = 0;
  Ref<Component> source;
};

// Entries begin with the object's name, which tells a copy from its original. The life cycle calls
// are noted only when traced is set, so tests of events see nothing but the operations they wire.
// The two forms of Take let the wiring choose between a number and a text.
class SceneProbe : public Component {
  REFLECTED(SceneProbe, Component)

 public:
  enum class Mood { Calm, Eager };

  bool traced = false;
  std::string text;
  Mood mood = Mood::Calm;
  Color color;
  Ref<SceneObject> other;
  std::vector<ProbeLink> links;
  Event<float> changed;

  void Ping() { Note("ping"); }
  void Take(int number) { Note(std::to_string(number)); }
  void Take(const std::string& word) { Note(word); }
  void Throw() { throw std::runtime_error("thrown"); }

 private:
  void Note(const std::string& what) { Service<Journal>().push_back(name() + ' ' + what); }
  void Trace(const std::string& what) {
    if (traced) Note(what);
  }
  void Awake() override { Trace("wakes"); }
  void OnEnable() override { Trace("on"); }
  void Start() override { Trace("starts"); }
  void OnDisable() override { Trace("off"); }
  void OnDestroy() override { Trace("ends"); }
};

REFLECT(ProbeLink) {
  REFLECT_FIELD(id);
  REFLECT_FIELD(source);
}

REFLECT(SceneProbe) {
  REFLECT_FIELD(traced);
  REFLECT_FIELD(text);
  REFLECT_FIELD(mood);
  REFLECT_FIELD(color);
  REFLECT_FIELD(other);
  REFLECT_FIELD(links);
  REFLECT_FIELD(changed);
  REFLECT_OPERATION(Ping);
  REFLECT_OPERATION(Throw);
  REFLECT_OVERLOAD(Take, int);
  REFLECT_OVERLOAD(Take, const std::string&);
}

namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsLiveTheirLivesInOrder) {
  LoadScene(R"(
- name: A
  SceneProbe: {traced: true}
  children:
    - {name: B, SceneProbe: {traced: true}}
    - {name: C, active: false, SceneProbe: {traced: true}}
- {name: Kept, SceneProbe: {traced: true, enabled: false}}
)");
  // Every object wakes before the first one is enabled, and all are enabled before the first one
  // starts. C is inactive and does not even wake; Kept is disabled, so it wakes and goes no
  // further.
  EXPECT_THAT(TakeJournal(), ElementsAre("A wakes", "B wakes", "Kept wakes", "A on", "B on",
                                         "A starts", "B starts"));

  const Ref<SceneObject> b = &Find("B");
  b->Destroy();
  // Destroy() takes effect with the next step; until then the reference still holds.
  EXPECT_TRUE(b);
  Step();
  EXPECT_FALSE(b);
  EXPECT_THAT(TakeJournal(), ElementsAre("B off", "B ends"));

  Find("Kept").SurviveSceneLoads();
  LoadScene("[{name: Next, SceneProbe: {traced: true}}]");
  // The old scene ends before the new one wakes. C never woke and so has no end to note, and Kept
  // is carried over.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("A off", "A ends", "Next wakes", "Next on", "Next starts"));
  EXPECT_FALSE(Find("Kept").isInActiveScene());
}

TEST_F(SceneTest, WiredListenersComeFirstAndOneFailureStopsNoOther) {
  LoadScene(R"(
- name: Source
  SceneProbe:
    changed: [Sink.Take, self.Throw, Sink.Take: word, Sink.Ping, Gone.Ping, Sink.SetActive: false]
- {name: Sink, SceneProbe: {}}
- {name: Gone, SceneProbe: {}}
)");
  auto& changed = Find<SceneProbe>("Source").changed;
  changed.AddListener(&Find("Gone"), [](float) { Service<Journal>().push_back("orphan"); });
  changed.AddListener(nullptr, [](float) { Service<Journal>().push_back("added"); });
  Find("Gone").Destroy();
  Step();

  changed.Invoke(7);
  // A bare Sink.Take gets the event's own value, while "Take: word" gets the value written in the
  // scene. The exception from self.Throw is logged and the rest still run. Both listeners tied to
  // Gone are skipped because it has been destroyed.
  EXPECT_THAT(TakeJournal(), ElementsAre("Sink 7", "Sink word", "Sink ping", "added"));
  EXPECT_THAT(TakeErrors(), ElementsAre("thrown"));
  EXPECT_FALSE(Find("Sink").activeSelf());

  changed.RemoveAllListeners();
  changed.Invoke(8);
  // Only the listeners added in code are removed; the wired ones stay, and they reach Sink
  // although it is now inactive.
  EXPECT_THAT(TakeJournal(), ElementsAre("Sink 8", "Sink word", "Sink ping"));
  // The wired Throw has failed a second time, so its error is taken away here.
  TakeErrors();
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndStillOutOfIt) {
  LoadScene(R"(
- name: Row
  SceneProbe:
    other: Outside
    links: [{id: 18446744073709551615, source: Inner@SceneProbe}]
    changed: [Inner.Ping, Outside.Ping]
  children: [{name: Inner, SceneProbe: {mood: Eager}}]
- {name: Outside, SceneProbe: {}}
)");
  SceneObject& copy = Find("Row").Instantiate();
  // The new name lets Find() and the journal tell the copied child from the original Inner.
  copy.children()[0]->setName("Inner copy");
  const auto& probe = *copy.GetComponent<SceneProbe>();

  EXPECT_EQ(copy.name(), "Row(Clone)");
  EXPECT_EQ(probe.other, &Find("Outside"));
  // This is the largest unsigned 64-bit number; reading it by way of a double or a signed integer
  // would change it.
  EXPECT_EQ(probe.links.at(0).id, 18446744073709551615u);
  // A reference to something inside Row now points to its counterpart in the copy, while the one
  // to Outside is unchanged.
  EXPECT_EQ(probe.links.at(0).source, &Find<SceneProbe>("Inner copy"));
  EXPECT_EQ(Find<SceneProbe>("Inner copy").mood, SceneProbe::Mood::Eager);
  probe.changed.Invoke(0);
  EXPECT_THAT(TakeJournal(), ElementsAre("Inner copy ping", "Outside ping"));
}

TEST_F(SceneTest, WidgetsTakeParametersOverridesAndChildren) {
  auto& library = Service<SceneLibrary>();
  library.AddFile("theme.yaml", "{color: {ink: '#f00'}, loud: {mood: Eager, color: $color.ink}}");
  library.AddFile("card.yaml", R"(
params: {title: Untitled}
slot: Body
SceneProbe: {other: Title}
children:
  - {name: Title, SceneProbe: {<<: $loud, text: $title}}
  - {name: Body}
)");
  LoadScene(R"(
- {name: First, use: card, children: [{name: Added}]}
- {name: Second, use: card, with: {title: '$5'}, set: {Title: {SceneProbe: {mood: Calm}}}}
)");
  // A child given where the widget is used goes into the object that the widget names as its slot.
  EXPECT_EQ(Find("Added").path(), "First/Body/Added");
  EXPECT_EQ(Find<SceneProbe>("First/Title").text, "Untitled");
  EXPECT_EQ(Find<SceneProbe>("First/Title").mood, SceneProbe::Mood::Eager);

  const auto& title = Find<SceneProbe>("Second/Title");
  // The name Title is looked up within each card, so Second does not get the Title of First.
  EXPECT_EQ(Find<SceneProbe>("Second").other, &title.sceneObject());
  // The value of a parameter is not expanded again, or "$5" would be taken for a variable.
  EXPECT_EQ(title.text, "$5");
  // The override in "set" wins over the mood merged from $loud, whose colour remains.
  EXPECT_EQ(title.mood, SceneProbe::Mood::Calm);
  EXPECT_EQ(title.color, Color::Red());
}

TEST_F(SceneTest, AWrongFileIsReportedWithItsLineAndLeavesTheOldScene) {
  LoadScene("[{name: Old}]");
  auto& library = Service<SceneLibrary>();
  library.AddFile("loop.yaml", "use: loop");
  // The tested text goes on the second line of bad.yaml, hence the 2 in the messages. The loop is
  // reported in loop.yaml itself, where it arises. "Old" is not found although it is on stage,
  // because references are resolved within the new scene only.
  const std::pair<std::string, std::string> cases[] = {
      {"Nothing: {}", "bad.yaml:2: there is no component \"Nothing\""},
      {"SceneProbe: {txt: a}", "bad.yaml:2: SceneProbe has no property \"txt\""},
      {"SceneProbe: {mood: Sad}", "bad.yaml:2: \"Sad\" is none of the choices"},
      {"SceneProbe: {other: Old}", "bad.yaml:2: there is no object \"Old\""},
      {"SceneProbe: {changed: self.Pong}", "bad.yaml:2: \"self\" has no operation \"Pong\""},
      {"SceneProbe: {changed: self.text}",
       "bad.yaml:2: \"text\" needs an argument that changed lacks"},
      {"rect: {size: [1, x]}", "bad.yaml:2: \"x\" is not a number"},
      {"use: ../up", "bad.yaml:2: ../up.yaml: there is no such scene file"},
      {"use: loop", "loop.yaml:1: this is defined in terms of itself"},
      {"name: Again", "bad.yaml:2: \"name\" is given twice"},
  };
  for (const auto& [line, error] : cases) {
    library.AddFile("bad.yaml", "- name: New\n  " + line);
    const auto load = Service<SceneManager>().LoadSceneAsync("Bad");
    Step();
    // A failed load counts as done too, so whoever waits for isDone does not wait for ever.
    EXPECT_TRUE(load->isDone && load->failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
    EXPECT_THAT(Service<SceneManager>().roots(), ElementsAre(&Find("Old")));
  }
}

TEST_F(SceneTest, ABundleOffersItsScenesUntilItIsUnloaded) {
  const auto bundle = SceneBundle::Load("lesson: [{name: Packed}]", "bundle");
  Service<SceneManager>().LoadScene(bundle->scenePaths().at(0));
  // Unloading withdraws the scene's name from later loads but leaves the objects that were already
  // made.
  bundle->Unload();
  EXPECT_TRUE(Find("Packed").activeInHierarchy());
  EXPECT_THROW(Service<SceneManager>().LoadScene("lesson"), SceneError);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndCanKeepTheirPlace) {
  LoadScene(R"(
- name: Frame
  rect: {anchors: bottom-left, size: [200, 100]}
  children:
    - {name: Bar, rect: {anchors: top-edge, size: [0, 20], margin: [10, 30, 5, 0]}}
    - {name: Zoomed, rect: {scale: 2}}
)");
  SceneObject& bar = Find("Bar");
  // The margins are left 10, right 30 and top 5: the width is 200 - 10 - 30 = 160 and y is 100 - 5
  // - 20 = 75.
  EXPECT_EQ(bar.worldRect(), (Rect{10, 75, 160, 20}));
  Find("Frame").setSizeDelta({300, 200});
  EXPECT_EQ(bar.worldRect(), (Rect{10, 175, 260, 20}));
  bar.SetParentKeepingPlace(&Find("Zoomed"));
  // Without a correction, the new parent's scale of 2 would show the bar twice as large.
  EXPECT_EQ(bar.worldRect(), (Rect{10, 175, 260, 20}));
}

}  // namespace
}  // namespace VostDigital
