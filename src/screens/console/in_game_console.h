#pragma once

#include <deque>
#include <string>

#include "engine/controls/scroll_rect.h"
#include "engine/core/log.h"
#include "engine/graphics/text.h"

namespace VostDigital::TavioStudio {

// Shows the log on screen, for testers. It survives scene loads in a debug build, and removes its
// object in any other.
class InGameConsole : public Component {
  REFLECTED(InGameConsole, Component)

 public:
  struct ConsoleMessage {
    std::string message;
    // Where it came from: the path of the scene object that it is about.
    std::string stackTrace;
    // "Error", "Warning", "Log" or "Exception".
    std::string type;
    Color color;
  };

  // The oldest go when there are more.
  static constexpr std::size_t kMostMessages = 500;

  Color darkColorMultiplier{1, 1, 1, 0.75f};
  // The name of a family; empty for the usual one.
  std::string alternateFont;
  int alternateFontSize = 14;
  // Waking resets these three. The first two apply to the lines drawn from then on.
  bool collapse = false, showStack = true, snapOnBottom = true;

  const std::deque<ConsoleMessage>& MessageCollection() const { return messages_; }

  void ClearConsole();
  void OnConsoleEnable() { UpdateConsoleText(); }
  void OnConsoleDisable() { DestroyLines(); }
  void OnScrollRectChanged(Vector2 position) { snapOnBottom = position.y < 0.01f; }
  void UpdateConsoleText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isShowing() const;
  void OnLogMessageReceived(const LogEntry& entry);
  void AddEntryToText(std::size_t index, bool snap);
  Text& AddLine(const ConsoleMessage& entry);
  void DestroyLines();
  Routine SnapScrollOnBottom();

  std::deque<ConsoleMessage> messages_;
  Ref<ScrollRect> scrollRect_;
  std::deque<Ref<Text>> lines_;
  RoutineHandle snap_;
};

}  // namespace VostDigital::TavioStudio
