/*
 * Filters text on its way into an input field, one code point at a time. Review finds the stretch
 * in which an edited text differs from the text before, and hands it to Admit, which rebuilds it
 * from the characters that the validation, the line mode and the limit let through. Neither keeps
 * state, so the result depends on the rule fields and the arguments alone.
 */
#include "engine/controls/internal/text_rules.h"

#include <algorithm>

#include <QList>

namespace VostDigital {
namespace {

// `head` already holds what was admitted before this character, so a paste is judged as if typed:
// under Decimal, "1.2.3" comes out as "1.23".
bool IsValidBetween(InputField::CharacterValidation validation, const QString& head,
                    char32_t character, const QString& tail) {
  const bool digit = character >= '0' && character <= '9';
  const auto isFirst = [&](char16_t mark) {
    return character == mark && !head.contains(mark) && !tail.contains(mark);
  };
  // Nothing may go in front of a minus that is already there, not even a second one.
  const bool beforeSign = head.isEmpty() && tail.startsWith(u'-');
  const bool integral = digit || (head.isEmpty() && character == '-');

  using enum InputField::CharacterValidation;
  switch (validation) {
    case None:
      return true;
    case Digit:
      return digit;
    case Integer:
      return !beforeSign && integral;
    case Decimal:
      return !beforeSign && (integral || isFirst(u'.'));
    case Alphanumeric:
      return QChar::isLetterOrNumber(character);
    case EmailAddress:
      return character == '@' ? isFirst(u'@') : !QChar::isSpace(character);
  }
  return false;
}

}  // namespace

QString TextRules::Admit(const QString& head, const QString& inserted, const QString& tail) const {
  // Room is counted in code points. Without a limit the UTF-16 length serves, as it is never less
  // than the number of code points. A text already over the limit leaves negative room and admits
  // nothing.
  qsizetype room = limit > 0 ? limit - (head + tail).toUcs4().size() : inserted.size();
  QString text = head;
  for (char32_t character : inserted.toUcs4()) {
    if (room <= 0) break;
    if (singleLine && character == '\r') continue;
    if (singleLine && character == '\n') character = ' ';
    if (!IsValidBetween(validation, text, character, tail)) continue;
    text += QChar::fromUcs4(character);
    --room;
  }
  return text.mid(head.size());
}

TextRules::Edit TextRules::Review(const QString& before, const QString& after,
                                  qsizetype caret) const {
  if (after == before) return {after, caret};

  // What stayed: first behind the caret, then from the start. Neither may split a surrogate pair.
  qsizetype kept =
      std::mismatch(after.rbegin(), after.rend() - caret, before.rbegin(), before.rend()).first -
      after.rbegin();
  if (kept > 0 && after[after.size() - kept].isLowSurrogate()) --kept;
  // Leaving out the kept tail stops repeated letters from being counted twice: "aa" to "aaa" with
  // the caret at 2 keeps one behind and one in front, so one "a" is new.
  qsizetype start =
      std::mismatch(after.begin(), after.end() - kept, before.begin(), before.end() - kept).first -
      after.begin();
  if (start > 0 && after[start - 1].isHighSurrogate()) --start;

  const QString head = after.left(start), tail = after.right(kept);
  const QString admitted = Admit(head, after.mid(start, after.size() - kept - start), tail);
  return {head + admitted + tail, start + admitted.size()};
}

}  // namespace VostDigital
