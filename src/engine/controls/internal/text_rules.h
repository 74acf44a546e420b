#pragma once

#include <QString>

#include "engine/controls/input_field.h"

namespace VostDigital {

// Which characters an input field lets in.
struct TextRules {
  struct Edit {
    QString text;
    qsizetype caret = 0;
  };

  InputField::CharacterValidation validation = InputField::CharacterValidation::None;
  int limit = 0;
  bool singleLine = false;

  // As much of `inserted` as may stand between the two.
  QString Admit(const QString& head, const QString& inserted, const QString& tail) const;
  // `after` without the new characters that are not allowed. `caret` is at the end of the new ones.
  Edit Review(const QString& before, const QString& after, qsizetype caret) const;
};

}  // namespace VostDigital
