/*
 * Turns the command line into an Options value. KnownOptions is the one table that both the parser
 * and the help text are built from, and Parse copies what was given into the fields. Wrong input
 * ends in std::invalid_argument, whose text is meant to be shown to the user.
 */
#include "player/options.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QCommandLineParser>
#include <QRegularExpression>

#include <fmt/format.h>

namespace VostDigital::TavioStudio {
namespace {

// In the order of their enumerations.
constexpr std::array kDownloadModes{"default", "live", "cached-online", "precached-offline"};
constexpr std::array kUpdateModes{"default", "all-visited", "selection-window"};

QString Join(std::span<const char* const> choices) {
  return QString::fromStdString(fmt::to_string(fmt::join(choices, ", ")));
}

// The position of the word in choices becomes the value of the enumeration: "cached-online" is at
// 2 and gives the mode with value 2. An option left out gives no mode at all, which differs from
// "default", the mode with value 0.
template <class Mode>
std::optional<Mode> ParseMode(const QCommandLineParser& parser, const char* name,
                              std::span<const char* const> choices) {
  if (!parser.isSet(name)) return std::nullopt;
  const std::string given = parser.value(name).toStdString();
  const auto found = std::find(choices.begin(), choices.end(), given);
  if (found != choices.end()) return static_cast<Mode>(found - choices.begin());
  throw std::invalid_argument(
      fmt::format("--{} wants one of {}, not \"{}\".", name, fmt::join(choices, ", "), given));
}

// Each entry has a name, a description, a value name and a default, in that order. One without a
// value name is a plain switch. The window size in the help text repeats the initial value of
// Options::windowSize, so the two must change together.
QList<QCommandLineOption> KnownOptions() {
  return {
      {"host", "the server's address", "URL"},
      {"app", "the id of the app to show", "ID"},
      {"download-mode", Join(kDownloadModes), "MODE"},
      {"update-mode", Join(kUpdateModes), "MODE"},
      {"language", "the language, such as pt_BR", "CODE"},
      {"skip-welcome", "start without a sign-in"},
      {"host-hooks", "read a preview host's calls from standard input, as NAME ARGUMENT"},
      {"data-dir", "keep everything in DIR (default: tavio-player in the XDG data folder)", "DIR"},
      {"packed-dir", "the content and template scenes packed with the installation", "DIR"},
      {"size", "the window's size (default: 412x892)", "WxH"},
      {"scene", "start with that scene instead of the first", "NAME", "Splash"},
      {"help", "show this text"},
      {"version", "show the version"},
  };
}

std::string Usage() {
  std::string text = "usage: tavio-player [OPTIONS] [ADDRESS]\n\n";
  for (const QCommandLineOption& option : KnownOptions()) {
    const QString form = option.names().first() + u' ' + option.valueName();
    // The name and value name are padded to 20 characters to line up the descriptions. "size WxH"
    // gets 12 blanks, while a longer form would push its description to the right.
    text += fmt::format("  --{:<20} {}\n", form.toStdString(), option.description().toStdString());
  }
  return text +
         "\nADDRESS is a link for the app to open. SIGUSR1 has it write the number of frames\n"
         "that it has run to standard error.";
}

Vector2 ParseSize(const QString& text) {
  // Each side has three or four digits and no leading zero, so it ranges from 100 to 9999.
  // "1280x800" passes, but "99x600" and "0800x600" don't.
  const auto match = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(text);
  if (!match.hasMatch()) {
    throw std::invalid_argument(
        fmt::format("--size wants a size such as 1280x800, not \"{}\".", text.toStdString()));
  }
  return {match.captured(1).toFloat(), match.captured(2).toFloat()};
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
  QStringList words;
  // The first word is the program's own name, which the parser skips.
  for (const char* argument : arguments) words.append(QString::fromLocal8Bit(argument));
  QCommandLineParser parser;
  parser.addOptions(KnownOptions());
  // Unlike process(), parse() leaves it to the caller to report errors, so they can be thrown as
  // exceptions.
  if (!parser.parse(words)) throw std::invalid_argument(parser.errorText().toStdString());
  const QStringList addresses = parser.positionalArguments();
  if (addresses.size() > 1) throw std::invalid_argument("Only one address can be opened.");

  // An option that wasn't given yields its default from KnownOptions: "Splash" for scene, and an
  // empty string for those without one.
  const auto text = [&](const char* name) { return parser.value(name).toStdString(); };
  Options options;
  // value(0) gives an empty string when there is no address.
  options.desktop = {text("data-dir"), text("packed-dir"), addresses.value(0).toStdString()};
  options.firstScene = text("scene");
  options.host = text("host");
  // The endpoints' paths bring their own slash.
  while (options.host.ends_with('/')) options.host.pop_back();
  options.readsHostHooks = parser.isSet("host-hooks");

  SettingOverrides& settings = options.settings;
  // Settings are written only for options that were given, so the others keep the initial state of
  // SettingOverrides.
  if (parser.isSet("app")) settings.appId = text("app");
  if (parser.isSet("language")) settings.languageCode = text("language");
  if (parser.isSet("skip-welcome")) settings.skipWelcome = true;
  settings.contentDownloadMode =
      ParseMode<AppState::ContentDownloadMode>(parser, "download-mode", kDownloadModes);
  settings.contentUpdateMode =
      ParseMode<AppState::ContentUpdateMode>(parser, "update-mode", kUpdateModes);

  if (parser.isSet("size")) options.windowSize = ParseSize(parser.value("size"));
  // The text is joined at compile time, so TAVIO_VERSION must be a string literal. With both
  // options given, the help text replaces the version. Modes and size are parsed before this, so a
  // wrong one is reported even next to --help.
  if (parser.isSet("version")) options.answer = "tavio-player " TAVIO_VERSION;
  if (parser.isSet("help")) options.answer = Usage();
  return options;
}

}  // namespace VostDigital::TavioStudio
