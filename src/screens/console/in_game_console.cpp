/*
 * Keeps the newest log entries in messages_ and, while the scroll view is active, mirrors them as
 * text objects in lines_. An entry goes from the log's listener through MessageOf into messages_,
 * and from there through AddEntryToText to the screen. Entries that arrive while the view is
 * hidden are only stored; UpdateConsoleText draws them later, by throwing away the lines and
 * adding every message again. With collapse on, one line can stand for several messages, so an
 * index into one queue is no index into the other.
 */
#include "screens/console/in_game_console.h"

#include "engine/reflection/reflect.h"
#include "foundation/text/numbers.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

namespace {

InGameConsole::ConsoleMessage MessageOf(const LogEntry& entry) {
  switch (entry.level) {
    case LogLevel::Error:
      return {entry.text, entry.context, entry.isException ? "Exception" : "Error", Color::Red()};
    case LogLevel::Warning:
      return {entry.text, entry.context, "Warning", Color::Yellow()};
    default:
      return {entry.text, entry.context, "Log", Color::White()};
  }
}

// The number in brackets that ends the first of its lines to have one; 1 without.
int RepeatsShownIn(std::string_view text) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // In "Saved (2)" the bracket is at 6 and the size is 9, so one digit is taken, from 7. A
    // bracket at the very start of a line is no count, since AddEntryToText writes a space before
    // its own.
    const std::size_t open = line.rfind('(');
    if (open == 0 || open == std::string_view::npos || !line.ends_with(')')) continue;
    const std::string_view digits = line.substr(open + 1, line.size() - open - 2);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
      return ParseInteger<int>(digits).value_or(1);
    }
  }
  return 1;
}

}  // namespace

REFLECT(InGameConsole) {
  REFLECT_FIELD(darkColorMultiplier);
  REFLECT_FIELD(alternateFont);
  REFLECT_FIELD(alternateFontSize);
  REFLECT_FIELD(collapse);
  REFLECT_FIELD(showStack);
  REFLECT_FIELD(snapOnBottom);
  REFLECT_OPERATION(ClearConsole);
  REFLECT_OPERATION(OnConsoleEnable);
  REFLECT_OPERATION(OnConsoleDisable);
  REFLECT_OPERATION(OnScrollRectChanged);
  REFLECT_OPERATION(UpdateConsoleText);
}

void InGameConsole::ClearConsole() {
  messages_.clear();
  UpdateConsoleText();
}

void InGameConsole::UpdateConsoleText() {
  if (!isShowing()) return;
  DestroyLines();
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    AddEntryToText(i, snapOnBottom && i + 1 == messages_.size());
  }
}

void InGameConsole::Awake() {
  if (!kDebugBuild) return sceneObject().Destroy();
  sceneObject().SurviveSceneLoads();
  scrollRect_ = sceneObject().GetComponentInChildren<ScrollRect>(Inactive::Include);
  collapse = false;
  showStack = snapOnBottom = true;
}

void InGameConsole::OnEnable() {
  Log::Written().AddListener(this, [this](const LogEntry& entry) { OnLogMessageReceived(entry); });
}

void InGameConsole::OnDisable() { Log::Written().RemoveListenersOf(this); }

bool InGameConsole::isShowing() const {
  return scrollRect_ && scrollRect_->isActiveAndEnabled() && scrollRect_->content;
}

void InGameConsole::OnLogMessageReceived(const LogEntry& entry) {
  // Entries come one at a time, so the size meets the limit exactly and never passes it.
  if (messages_.size() == kMostMessages) messages_.pop_front();
  messages_.push_back(MessageOf(entry));
  if (isShowing()) AddEntryToText(messages_.size() - 1, snapOnBottom);
}

void InGameConsole::AddEntryToText(std::size_t index, bool snap) {
  const ConsoleMessage& entry = messages_[index];
  // The previous message is compared, not the line on screen, whose text can also hold a count and
  // a stack.
  const bool repeats = collapse && index > 0 && !lines_.empty() && lines_.back() &&
                       messages_[index - 1].message == entry.message &&
                       messages_[index - 1].type == entry.type;
  Text& line = repeats ? *lines_.back() : AddLine(entry);

  std::string text = entry.message;
  // The count lives only in the line's text: "Saved" reads as 1 and becomes "Saved (2)", which
  // reads as 2 and becomes "Saved (3)". In 64 bits, count + 1 cannot overflow an int that was
  // read.
  if (const std::int64_t count = repeats ? RepeatsShownIn(line.text()) : 0) {
    text += fmt::format(" ({})", count + 1);
  }
  if (showStack && !entry.stackTrace.empty()) {
    text += fmt::format("\n<color=#{1}>{0}</color>", Trim(entry.stackTrace),
                        ToHtmlStringRGBA(entry.color * darkColorMultiplier));
  }
  line.setText(std::move(text));
  // Entries that arrive while a scroll is waiting share it.
  if (snap && !snap_.isRunning()) snap_ = StartRoutine(SnapScrollOnBottom());
}

Text& InGameConsole::AddLine(const ConsoleMessage& entry) {
  if (lines_.size() == kMostMessages) {
    if (lines_.front()) lines_.front()->sceneObject().Destroy();
    lines_.pop_front();
  }
  auto& line = SceneObject::Create(entry.type, scrollRect_->content).AddComponent<Text>();
  if (!alternateFont.empty()) line.setFont(alternateFont);
  line.setFontSize(!alternateFont.empty() && alternateFontSize > 0 ? alternateFontSize : 14);
  line.setColor(entry.color);
  lines_.emplace_back(&line);
  return line;
}

void InGameConsole::DestroyLines() {
  // The queue is emptied first, so the next entry starts a new line and cannot join one that is
  // going.
  for (Text* line : std::exchange(lines_, {})) {
    if (!line) continue;
    // Off at once, so that a redraw in this frame is laid out without it.
    line->sceneObject().SetActive(false);
    line->sceneObject().Destroy();
  }
}

Routine InGameConsole::SnapScrollOnBottom() {
  // The lines added in this frame get their place before the scroll. The console may be closed
  // during the wait, hence the second check.
  co_await WaitForEndOfFrame();
  if (!isShowing()) co_return;
  scrollRect_->StopMovement();
  scrollRect_->setVerticalNormalizedPosition(0);
}

}  // namespace VostDigital::TavioStudio
