/*
 * Keeps at most one of Qt's own translation catalogues installed in the application, and takes the
 * previous one out before it looks for the next.
 */
#include "device/toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "engine/core/log.h"

namespace VostDigital {

ToolkitTexts::ToolkitTexts() = default;

ToolkitTexts::~ToolkitTexts() { Use(""); }

void ToolkitTexts::Use(const std::string& languageCode) {
  // A language that failed to load is remembered too, so asking for it again neither searches nor
  // warns a second time.
  if (languageCode == asked_) return;
  asked_ = languageCode;
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  language_.clear();
  if (languageCode.empty() || !QCoreApplication::instance()) return;

  auto translator = std::make_unique<QTranslator>();
  // "qt" names the catalogue that gathers those of every module of Qt's.
  if (!translator->load(QLocale(QString::fromStdString(languageCode)), "qt", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return Log::Warning("Qt has no translations into {}: its own dialogs speak English.",
                        languageCode);
  }
  QCoreApplication::installTranslator(translator.get());
  // Installing leaves the ownership here, so the translator must live until removeTranslator.
  translator_ = std::move(translator);
  language_ = languageCode;
}

}  // namespace VostDigital
