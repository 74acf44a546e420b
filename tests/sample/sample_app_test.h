#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {

// The real controller on the sample app, as the build leaves it, with its template scenes: kUser
// is signed in, its data is loaded, and the home page is shown. Pages are named as in the course.
class SampleAppTest : public AppTest {
 protected:
  SampleAppTest();

  std::uint64_t node(const std::string& name) const;
  // The page shown, or "none".
  std::string shown() const;

  // Waits until the page has opened and its scene has started.
  void AwaitPage(const std::string& name);
  // As a link would.
  void Open(const std::string& name);

  // The shown copy of a list's row with a text that says `words`.
  static SceneObject& RowSaying(const std::string& list, const std::string& words);

 private:
  nlohmann::json nodes_;
};

}  // namespace VostDigital::TavioStudio
