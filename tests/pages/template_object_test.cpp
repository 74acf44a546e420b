/*
 * Checks how template objects take their data from the page and how they record that they are
 * done. Each test adds page objects, opens a scene with template objects of matching ids, and
 * reads the resulting bindings, log and progress items.
 */
#include "app/controller_test.h"
#include "engine/graphics/text.h"
#include "pages/objects/template_object_behaviour.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

using TemplateObjectTest = ControllerTest;

// The authoring tool saves a binding with the state that the filling gives it.
TEST_F(TemplateObjectTest, ABindingAsTheAuthoringToolSavesItIsFilled) {
  AddPage(1).pageObjects = {ObjectOf(1, {Content(1, "words")})};
  UsePages(R"(
- name: Words
  Text: {}
  TemplateObjectBehaviour:
    id: 1
    internalRef: words
    propertyCollection:
      - {id: 1, internalRef: words.text, propertySource: self@Text, propertyName: text,
         propertyType: System.String, importable: true, downloadable: false, propertyValue: "",
         pageContentId: 0, hasBeenProcessed: false, hasData: false, isReady: false,
         hackEditorHasErrors: false}
)");
  Open(1);
  EXPECT_THAT(finished, ElementsAre(1));
  EXPECT_EQ(Find<Text>("Words").text(), "words");
  const PropertyData& binding = Find<TemplateObjectBehaviour>("Words").propertyCollection.at(0);
  // Filling replaces the saved 0 with the id of the page's own content, 501, which differs from
  // the template's content id 1.
  EXPECT_EQ(binding.pageContentId, 501);
  EXPECT_TRUE(binding.hasBeenProcessed && binding.hasData && binding.isReady);
}

TEST_F(TemplateObjectTest, OnlyAProgressItemRecordsItsCompletionAndEachTime) {
  AddPage(1).pageObjects = {ObjectOf(1, {}), ObjectOf(2, {})};
  UsePages(R"(
- {name: Counted, TemplateObjectBehaviour: {id: 1, notifyAsProgressItem: true}}
- {name: Plain, TemplateObjectBehaviour: {id: 2}}
- {name: Unpaired, TemplateObjectBehaviour: {id: 3, notifyAsProgressItem: true}}
)");
  Open(1);
  auto& counted = Find<TemplateObjectBehaviour>("Counted");
  auto& plain = Find<TemplateObjectBehaviour>("Plain");
  // A progress item answers false before its first completion, while an object that is no progress
  // item answers nullopt.
  EXPECT_EQ(counted.GetProgressDone(), false);
  // Each call adds an item of its own; the repeat is not merged with the first.
  counted.SetProgressDone();
  counted.SetProgressDone();
  EXPECT_EQ(counted.GetProgressDone(), true);

  plain.SetProgressDone();
  EXPECT_EQ(plain.GetProgressDone(), std::nullopt);
  EXPECT_THAT(
      TakeLog(LogLevel::Warning),
      ElementsAre("Will not add object progress item because the template object is not notified "
                  "as a progress item.",
                  "Will not get object progress item because the template object is not notified "
                  "as a progress item."));

  // The page has no object for it.
  Find<TemplateObjectBehaviour>("Unpaired").SetProgressDone();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Will not add object progress item because ObjectId is invalid."));

  // Both items come from Counted, whose page object has the id 201. The refused calls for Plain
  // and Unpaired added nothing.
  const auto& items = ProgressManager::progressObjectCollection().collection;
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].pageObjectId, 201);
  EXPECT_EQ(items[1].pageObjectId, 201);
  EXPECT_TRUE(items[0].dirty && items[1].dirty);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
