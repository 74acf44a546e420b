#pragma once

#include <map>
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
  // With a click on the row of "Rows" with that title.
  void OpenRow(const std::string& title, const std::string& page);
  // With the key.
  void Back(const std::string& page);
  // With a click on the row of "Choices" that says `answer`.
  void ChooseAnswer(const std::string& answer);
  // From the page of "True or false?": `start` begins an attempt, whose two answers are given
  // right, and it is finished.
  void AnswerTheMoonFacts(const std::string& start);

  // The shown copy of a list's row with a text that says `words`.
  static SceneObject& RowSaying(const std::string& list, const std::string& words);

  // From a row's title to its mark: "finished", "under way", "waiting" or "".
  using Marks = std::map<std::string, std::string>;
  // The marks of the rows of "Rows" that are named.
  static Marks MarksOf(const Marks& rows);

 private:
  nlohmann::json nodes_;
};

}  // namespace VostDigital::TavioStudio
