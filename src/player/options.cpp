#include "player/options.h"

#include <stdexcept>

#include <QCommandLineParser>
#include <QRegularExpression>

#include <fmt/format.h>

namespace VostDigital::TavioStudio {
namespace {

QList<QCommandLineOption> KnownOptions() {
  return {
      {"data-dir", "keep everything in DIR (default: tavio-player in the XDG data folder)", "DIR"},
      {"packed-dir", "the content and template scenes packed with the installation", "DIR"},
      {"size", "the window's size (default: 412x892)", "WxH"},
      {"scene", "start with that scene instead of the first", "NAME", "StandardControls"},
      {"help", "show this text"},
      {"version", "show the version"},
  };
}

std::string Usage() {
  std::string text = "usage: tavio-player [OPTIONS] [ADDRESS]\n\n";
  for (const QCommandLineOption& option : KnownOptions()) {
    const QString form = option.names().first() + u' ' + option.valueName();
    text += fmt::format("  --{:<20} {}\n", form.toStdString(), option.description().toStdString());
  }
  return text + "\nADDRESS is a link for the app to open.";
}

Vector2 ParseSize(const QString& text) {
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
  for (const char* argument : arguments) words.append(QString::fromLocal8Bit(argument));
  QCommandLineParser parser;
  parser.addOptions(KnownOptions());
  if (!parser.parse(words)) throw std::invalid_argument(parser.errorText().toStdString());
  const QStringList addresses = parser.positionalArguments();
  if (addresses.size() > 1) throw std::invalid_argument("Only one address can be opened.");

  const auto text = [&](const char* name) { return parser.value(name).toStdString(); };
  Options options;
  options.desktop = {text("data-dir"), text("packed-dir"), addresses.value(0).toStdString()};
  options.firstScene = text("scene");
  if (parser.isSet("size")) options.windowSize = ParseSize(parser.value("size"));
  if (parser.isSet("version")) options.answer = "tavio-player " TAVIO_VERSION;
  if (parser.isSet("help")) options.answer = Usage();
  return options;
}

}  // namespace VostDigital::TavioStudio
