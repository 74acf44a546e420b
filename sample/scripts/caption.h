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
  // The captions of one group, such as those that tell how a page's actions ended, are shown one
  // at a time: showing one clears the others of the scene.
  std::string group;

  void Show(const std::string& textKey) const;
  // Rounded, in the place of "{0}".
  void ShowNumber(double number) const;
  // The text whose key is `key`, a dot and the rounded number, such as a name for a kind that is
  // only a number to the player; that of `key` itself for a number that has none.
  void ShowChoice(double number) const;
  // Leaves a blank in place of the text, which keeps its line, so that nothing below it moves.
  void Clear() const;

 private:
  // Clears the others of its group first.
  void Put(std::string words) const;
  void Write(std::string words) const;
};

}  // namespace VostDigital::TavioStudio::Sample
