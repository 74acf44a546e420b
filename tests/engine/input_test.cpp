/*
 * Checks how pointer, touch and key input reaches objects, buttons and focus scopes. Load builds a
 * small scene and makes its parts write into one journal; the tests act through the input helpers
 * and compare what TakeJournal returns. The order of lines therefore counts as much as their
 * presence. A few tests send Qt events straight to the window, for cases such as two events within
 * one frame.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/controls/button.h"
#include "engine/input/event_system.h"
#include "engine/input/event_trigger.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  // Every trigger, button and scope of the scene writes what it is told into the journal.
  void Load(const std::string& children) {
    // The text is pasted in under "children:", so it must begin with a line break and be indented
    // to match.
    LoadScene("- name: Screen\n  Canvas: {}\n  children:" + children);
    for (SceneObject* object : Find("Screen").Subtree()) {
      const auto note = [&](Event<>& event, const std::string& what) {
        event.AddListener(nullptr,
                          [this, line = object->name() + ' ' + what] { journal_.push_back(line); });
      };
      if (auto* button = object->GetComponent<Button>()) note(button->onClick, "click");
      if (auto* scope = object->GetComponent<FocusScope>()) {
        note(scope->onSubmit, "submit");
        note(scope->onCancel, "cancel");
      }
      if (auto* trigger = object->GetComponent<EventTrigger>()) {
        note(trigger->onPointerEnter, "enter");
        note(trigger->onPointerExit, "exit");
        note(trigger->onPointerDown, "down");
        note(trigger->onPointerUp, "up");
        note(trigger->onPointerClick, "click");
        note(trigger->onPotentialDrag, "may drag");
        note(trigger->onBeginDrag, "begin");
        note(trigger->onDrag, "drag");
        note(trigger->onEndDrag, "end");
        note(trigger->onDrop, "drop");
      }
    }
  }

  // Empties the journal as it reads it, so each check sees only what came since the one before.
  std::vector<std::string> TakeJournal() { return std::exchange(journal_, {}); }
  static EventSystem& events() { return Service<EventSystem>(); }
  // Returns the name of what is selected after the key, or an empty string when nothing is.
  std::string Tab(bool backwards = false) {
    PressKey(Key::Tab, backwards);
    return events().selected() ? events().selected()->name() : "";
  }

 private:
  std::vector<std::string> journal_;
};

constexpr char kTwoTriggers[] = R"(
  - {name: A, rect: {anchors: top, size: 100}, Image: {}, EventTrigger: {}}
  - {name: B, rect: {anchors: bottom, size: 100}, Image: {}, EventTrigger: {}}
)";

// The label inside A lets a test press a child and see the button around it respond.
constexpr char kTwoButtons[] = R"(
  - {name: A, rect: {anchors: top, size: 100}, Image: {}, Button: {}, children: [{name: Label, Text: {text: Go}}]}
  - {name: B, rect: {anchors: bottom, size: 100}, Image: {}, Button: {}}
)";

TEST_F(InputTest, AGestureReachesItsHandlersInOrder) {
  Load(kTwoTriggers);
  for (const By by : {By::Touch, By::Mouse}) {
    Press("A", by);
    // Nine pixels are too few for a drag: the journal has "may drag" but no "begin" yet.
    MoveTo(Spot("A").position + Vector2{9, 0}, by);
    EXPECT_THAT(TakeJournal(), ElementsAre("A enter", "A down", "A may drag"));
    EXPECT_TRUE(events().isPrimaryHeld());
    MoveTo("B", by);
    // The pointer's exit and enter come before the drag begins, and the same move that begins it
    // also counts as its first drag.
    EXPECT_THAT(TakeJournal(), ElementsAre("A exit", "B enter", "A begin", "A drag"));
    EXPECT_EQ(events().primaryPosition(), Spot("B").position);
    Release(by);
    EXPECT_FALSE(events().isPrimaryHeld());
    // A released mouse still hovers over B, so it is moved off before the journal is read; touch
    // must end with the same lines.
    MoveTo(Vector2{1, 1});
    // B learns of the drop before A learns that its drag has ended. There is no click, as the
    // press ended somewhere else.
    EXPECT_THAT(TakeJournal(), ElementsAre("A up", "B drop", "A end", "B exit"));
  }
}

TEST_F(InputTest, AButtonIsClickedOnlyByAWholePrimaryPressWhileItIsUsable) {
  Load(kTwoButtons);
  auto& group = Find("Screen").AddComponent<CanvasGroup>();
  // The cases share one scene, so their order matters. The keys go to the button tapped just
  // before. Later B is hidden and A destroyed, so the last case first brings B back.
  const std::tuple<const char*, std::function<void()>, int> cases[] = {
      {"mouse", [&] { Click("Label"); }, 1},
      {"touch", [&] { Tap("Label"); }, 1},
      {"keys", [&] { PressKey(Key::Enter), PressKey(Key::Space); }, 2},
      {"two fingers",
       [&] { Press("A", By::Touch), Click("B", By::SecondTouch), Release(By::Touch); }, 2},
      {"within one frame",
       [&] {
         // Window coordinates count from the top, so 50 down is the middle of A, which is 100
         // high.
         const QPointF at(206, 50);
         QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
         QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {});
         // Both events reach the window before the Step, so the press and its release fall into
         // one frame and must still make a click.
         for (QEvent* event : {&down, &up})
           QCoreApplication::sendEvent(&Service<Stage>().window(), event);
         Step();
       },
       1},
      {"right button", [&] { Click("A", By::RightButton); }, 0},
      {"released elsewhere", [&] { Press("A"), MoveTo("B"), Release(); }, 0},
      {"cancelled",
       [&] {
         Press("A");
         // The window loses the focus during the press, which cancels it; the release that follows
         // must not click.
         QFocusEvent lost(QEvent::FocusOut);
         QCoreApplication::sendEvent(&Service<Stage>().window(), &lost);
         Release();
       },
       0},
      {"hidden meanwhile", [&] { Press("B"), Find("B").SetActive(false), Release(); }, 0},
      {"destroyed meanwhile", [&] { Press("Label"), Find("A").Destroy(), Step(), Release(); }, 0},
      {"in a locked group",
       [&] { Find("B").SetActive(true), group.setInteractable(false), Click("B"); }, 0},
  };
  for (const auto& [name, act, clicks] : cases) {
    act();
    EXPECT_EQ(std::ssize(TakeJournal()), clicks) << name;
  }
}

TEST_F(InputTest, AControlShowsItsStateAndThenRests) {
  Load(kTwoButtons);
  // The buttons set no colours of their own, so the defaults apply.
  const ColorBlock colors;
  // Settles first, so that the colour is read once it has stopped changing.
  const auto tint = [&] { return Settle(), Find<Graphic>("A").tint(); };
  MoveTo("A");
  EXPECT_EQ(tint(), colors.highlightedColor);
  EXPECT_EQ(Service<Stage>().window().cursor().shape(), Qt::PointingHandCursor);
  // The pointer is still over A, so pressed must win over highlighted.
  Press("A");
  EXPECT_EQ(tint(), colors.pressedColor);
  Release();
  Click("B");
  EXPECT_EQ(tint(), colors.normalColor);
  // The group sits on the parent and locks A without touching the button itself.
  Find("Screen").AddComponent<CanvasGroup>().setInteractable(false);
  EXPECT_EQ(tint(), colors.disabledColor);
}

TEST_F(InputTest, AStateCanBeShownByASpriteOrAnAnimation) {
  Load(R"(
  - {name: A, rect: {anchors: top, size: 100}, Image: {}, Button: {transition: SpriteSwap}}
  - name: B
    rect: {anchors: bottom, size: 100}
    Image: {}
    Button: {transition: Animation}
    Animator: {animations: [{trigger: Pressed, scale: 0.5}]}
)");
  const auto pressed = Sprite::Of(std::make_shared<Texture>(1, 1));
  Find<Button>("A").spriteState.pressedSprite = pressed;
  Press("A");
  EXPECT_EQ(Find<Graphic>("A").mainTexture(), pressed->texture);
  Release();
  // The image has no sprite of its own, so leaving the pressed state goes back to no texture.
  EXPECT_EQ(Find<Graphic>("A").mainTexture(), nullptr);

  Press("B");
  Settle();
  // The state's name is the trigger: Pressed starts the animation that ends at half size.
  EXPECT_EQ(Find("B").localScale(), (Vector2{0.5f, 0.5f}));
}

TEST_F(InputTest, TabVisitsWhatCanBeUsedAndIsNotCovered) {
  Load(R"(
  - {name: Background, Image: {}}
  - {name: A, rect: {anchors: top, size: 50}, Button: {}}
  - {name: Locked, rect: {anchors: left, size: 50}, Image: {}, Button: {interactable: false}}
  - {name: Hidden, active: false, Image: {}, Button: {}}
  - {name: B, rect: {anchors: bottom, size: 50}, Image: {}, Button: {}}
  - {name: Cover, active: false, Canvas: {sortingOrder: 1}, Image: {}}
)");
  // Calls in a braced list run from left to right, so this is one walk: A, B, round to A again and
  // back to B. The locked and the hidden button are passed over, and the background lies behind
  // and covers nothing.
  EXPECT_THAT((std::array{Tab(), Tab(), Tab(), Tab(true)}), ElementsAre("A", "B", "A", "B"));
  EXPECT_TRUE(events().isFocusVisible());

  // The cover is drawn above everything. B keeps the focus, but neither Enter nor a click gets
  // through to it.
  Find("Cover").SetActive(true);
  PressKey(Key::Enter);
  EXPECT_EQ(Tab(), "B");
  Click("B");
  EXPECT_THAT(TakeJournal(), IsEmpty());
  // Using the pointer hides the mark of the focus that the keys had shown.
  EXPECT_FALSE(events().isFocusVisible());
}

TEST_F(InputTest, AScopeKeepsTheFocusAndTheBackKeyAndGivesThemBack) {
  Load(R"(
  - {name: Page, rect: {anchors: top, size: 50}, Image: {}, Button: {}}
  - name: Modal
    active: false
    FocusScope: {onCancel: [self.SetActive: false]}
    children: [{name: Ok, rect: {anchors: center, size: 50}, Image: {}, Button: {}}]
)");
  EXPECT_EQ(Tab(), "Page");
  Find("Modal").SetActive(true);
  // Page had the focus, but the open scope takes the key: the journal says "Modal submit", not
  // "Page click".
  PressKey(Key::Enter);
  // Ok is all that can be used inside the scope, so Tab comes back to it instead of leaving for
  // Page.
  EXPECT_THAT((std::array{Tab(), Tab()}), ElementsAre("Ok", "Ok"));
  PressKey(Key::Enter);
  // Cancelling closes the scope by its own wiring in the scene, uses up the key and gives the
  // focus back to Page.
  PressKey(Key::Escape);
  EXPECT_THAT(TakeJournal(), ElementsAre("Modal submit", "Ok click", "Modal cancel"));
  EXPECT_FALSE(events().WentDown(Key::Escape));
  EXPECT_EQ(events().selected(), &Find("Page"));

  PressKey(Key::Escape);
  EXPECT_TRUE(events().WentDown(Key::Escape));
  // A key counts as gone down for one frame only.
  Step();
  EXPECT_FALSE(events().WentDown(Key::Escape));
}

TEST_F(InputTest, AnEmbeddedItemGetsThePointerOnlyWhereItIsInFront) {
  Load(R"(
  - {name: View, Image: {}, EmbeddedInput: {}}
  - {name: A, rect: {anchors: top, size: 50}, Image: {}, Button: {}}
)");
  auto& stage = Service<Stage>();
  const auto item = stage.CreateItem(
      "import QtQuick; MouseArea { property int count; anchors.fill: parent; onPressed: ++count }",
      {});
  // Puts the item inside View, so it should get only the presses that View itself would get.
  item->setParentItem(stage.ItemOf(Find("View")));
  // A lies in front of the item here, so the press must not be counted; the next click meets only
  // the item.
  Click("A");
  Click("View");
  EXPECT_EQ(item->property("count"), 1);
  EXPECT_THAT(TakeJournal(), ElementsAre("A click"));
  EXPECT_EQ(events().selected(), &Find("View"));
}

}  // namespace
}  // namespace VostDigital
