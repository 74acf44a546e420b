#pragma once

#include <string>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Lets events put UI texts into the Text beside it.
class Caption : public Component {
  REFLECTED(Caption, Component)

 public:
  // For ShowNumber: the text, and what the number is multiplied by.
  std::string key;
  double scale = 1;
  // The text for a number that is not one, such as the grade of an activity not yet done.
  std::string noneKey;

  void Show(const std::string& textKey) const;
  // Rounded, in the place of "{0}".
  void ShowNumber(double number) const;
  // The text whose key is `key`, a dot and the rounded number, such as a name for a kind that is
  // only a number to the player; that of `key` itself for a number that has none.
  void ShowChoice(double number) const;

 private:
  void Put(std::string words) const;
};

}  // namespace VostDigital::TavioStudio::Sample
