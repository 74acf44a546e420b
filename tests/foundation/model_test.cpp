
/*
 * Pins down the JSON form of the model records and the small rules they carry: periods of
 * availability, ids inside texts, kinds of answers and sorting. Literals are written in a
 * shorthand that Expand turns into real JSON. Make reads a record from it, and ExpectForm writes
 * that record back and compares the whole text. The forms are checked to the letter, so a renamed,
 * reordered or dropped field fails here. The later tests call the records' own methods, with the
 * test clock set where time matters.
 */
#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "foundation/model/activities.h"
#include "foundation/model/downloads.h"
#include "foundation/model/dry_run_data.h"
#include "foundation/model/login_data.h"
#include "foundation/model/messenger.h"
#include "foundation/model/node_collection.h"
#include "foundation/model/notifications.h"
#include "foundation/model/preferences.h"
#include "foundation/model/progress.h"
#include "foundation/model/teams.h"
#include "foundation/model/template_kinds.h"
#include "support/engine_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using ModelTest = EngineTest;

// Keeps the literals readable: ' is a double quote, $Z the zero date, $S a new node's settings,
// $N a new node, $T a new event target and $P a new person.
std::string Expand(std::string text) {
  // The order matters: $N contains $S, so it is replaced before it, and the quotes come last
  // because the other expansions are full of them.
  const std::pair<std::string_view, std::string_view> shorthands[] = {
      {"$N", "{'id':0,'parentId':0,'name':'','idx':0,$S}"},
      {"$S",
       "'downloadPoint':false,'progPoint':false,'activityPoint':false,'totalActivities':0,"
       "'totalProgressPages':0,'totalProgressObjects':0,'activityWeightSum':0,'activityNodes':'',"
       "'activityBehaviour':1,'activityStartBehaviour':0,'activityReviewBehaviour':0,"
       "'activityFinishBehaviour':0,'shuffleActivity':false,'shuffleItemAnswers':false,"
       "'displayGrade':0,'duration':0,'dateLimit':'','overrideLimit':false,'onlyTutor':false,"
       "'showAllToStudent':false,'passingGrade':0"},
      {"$T", "{'id':'','name':'','description':'','obs':'','urlTarget':'','targetType':0}"},
      {"$P", "{'appPlayer':'','appPlayerName':'','user':'','userName':''}"},
      {"$Z", "'0001-01-01T00:00:00.000Z'"},
      {"'", "\""}};
  for (const auto& [shorthand, full] : shorthands) {
    // The search resumes at the start of the inserted text. That ends only because no expansion
    // contains its own shorthand.
    for (std::size_t at = 0; (at = text.find(shorthand, at)) != std::string::npos;) {
      text.replace(at, shorthand.size(), full);
    }
  }
  return text;
}

// Reads a record from shorthand JSON. Fields that are left out keep the defaults of the record.
template <class Record>
Record Make(const std::string& json) {
  return Json::Read<Record>(Expand(json));
}

// What is written for the record that `given` describes.
template <class Record>
void ExpectForm(const std::string& given, const std::string& written) {
  // Text is compared rather than parsed JSON, so the order of fields and the spelling of numbers
  // count too.
  EXPECT_EQ(Json::Write(Make<Record>(given)), Expand(written));
}

TEST_F(ModelTest, TheStoredFormOfContent) {
  // One empty object at the deepest level is enough to make each level above it write its
  // defaults. The page also writes a question and an answer that were not given, each with a class
  // name of its own.
  ExpectForm<PageCollection>(
      "{'collection':[{'pageObjectLists':[{'pageObjectGroups':[{'pageObjects':[{'pageContents':[{}]"
      "}]}]}]}]}",
      "{'rootPageNodeId':0,'collection':[{'class':'tavio32.PageData','templateData':{'id':0},"
      "'pageNode':$N,'id':0,'lang':{'code':'','name':''},'dateCreated':$Z,'lastUpdated':$Z,"
      "'version':0,'pageObjects':[],'pageObjectLists':[{'id':0,'class':'tavio32.PageObjectList',"
      "'templateObjectList':{'id':0},'pageObjectGroups':[{'id':0,'idx':0,'pageObjects':[{'id':0,"
      "'templateObject':{'id':0,'internalRef':''},'pageContents':[{'id':0,'templateContent':{"
      "'id':0,'internalRef':'','isBinary':false,'isStreaming':false,'downloadable':false},"
      "'value':'','contentParams':'','contentType':'','size':0}]}]}]}],'question':{'id':0,"
      "'class':'tavio32.PageObjectListQuestion','templateObjectList':{'id':0},"
      "'pageObjectGroups':[]},'answer':{'id':0,'class':'tavio32.PageObjectListAnswer',"
      "'templateObjectList':{'id':0},'pageObjectGroups':[]},'mask':''}]}");
  ExpectForm<NodeCollection>(
      "{'collection':[{'pagesData':[]}]}",
      "{'rootPageNodeId':0,'collection':[{'id':0,'templateData':{'id':0},'dateCreated':$Z,"
      "'lastUpdated':$Z,'version':0,'code':'','name':'','url':'','idx':0,'parent':$N,"
      "'pageNodes':[],'pagesData':[],$S}]}");
  // The class name written here differs from the name of the C++ type, so renaming the type must
  // not change it.
  ExpectForm<TemplateDataActivityItemEssay>(
      "{'templateObjects':[{'templateContents':[{}]}]}",
      "{'class':'tavio32.TemplateDataItemQuest','project':{'id':''},'id':0,'code':'','name':'',"
      "'dateCreated':$Z,'lastUpdated':$Z,'version':0,'importable':false,'templateObjects':[{"
      "'id':0,'internalRef':'','path':'','isGrouped':false,'isProgress':false,"
      "'templateContents':[{'id':0,'internalRef':'','label':'','type':'','isBinary':false,"
      "'isStreaming':false,'defaultValue':'','enumOptions':'','importable':false,"
      "'downloadable':false}]}],'templateObjectLists':[],'question':{'id':0,'internalRef':'',"
      "'path':'','minCount':0,'maxCount':0,'templateObjects':[]}}");
  // A fraction and a negative number must survive, while whole numbers such as passingGrade are
  // written without a decimal point.
  ExpectForm<AppData>(
      "{'loginSessionDays':0.5,'updateSnoozeDays':-1}",
      "{'id':'','name':'','bundle':'','langs':[],'defaultLangCode':'','lastVersionI18N':'',"
      "'passingGrade':0,'maxAttempts':0,'attemptsRule':0,'notificationCooldown':0,"
      "'loginSessionDays':0.5,'minVersion':'','recVersion':'','updateUrl':'','updateMessage':'',"
      "'maxDevices':0,'loginOptions':0,'updateSnoozeDays':-1,'externalLoginUrl':''}");
  ExpectForm<TemplatePrefsData>("{'collection':[{'pageNodePrefs':[{}]}]}",
                                "{'collection':[{'pageNode':{'id':0},'pageNodePrefs':[{'"
                                "templateKey':'','pageNodeValue':'','templateType':''}]}]}");
}

// Its links to the definition and the scene are for the authoring tool alone.
TEST_F(ModelTest, TheFormOfAnAuthoringReport) {
  // All nine lists are written even when empty: new, deleted and invalid ones for objects,
  // contents and lists.
  ExpectForm<DryRunData>(
      "{'newObjects':[{'id':3,'internalRef':'a'}],'invalidContents':[{'templateObjectId':4}]}",
      "{'newObjects':[{'id':3,'internalRef':'a'}],'deletedObjects':[],'invalidObjects':[],"
      "'newContents':[],'deletedContents':[],'invalidContents':[{'id':0,'internalRef':'',"
      "'templateObjectId':4,'templateObjectInternalRef':''}],'newLists':[],'deletedLists':[],"
      "'invalidLists':[]}");
}

TEST_F(ModelTest, TheStoredFormOfALearnersRecords) {
  // The id is 2^64 - 1, the largest unsigned 64-bit number. Passing it through a double would
  // round it up to 2^64, and a signed type could not hold it.
  ExpectForm<PlayerPrefsByNodeData>(
      "{'collection':[{'pageNodeId':18446744073709551615}]}",
      "{'lastPageNodePlayerPrefs':$Z,'collection':[{'pageNodeId':18446744073709551615,'key':'',"
      "'value':'','type':'','tutorUsername':'','version':0,'dirty':false}]}");
  // The grade must come back as 0.7, without the extra digits of its binary value. An answer given
  // without a class is written with the plain ActivityItemAnswer one.
  ExpectForm<ActivityCollection>(
      "{'collection':[{'grade':0.7,'status':9,'activityItemAnswers':[{'files':[{}]}]}]}",
      "{'lastActivity':$Z,'collection':[{'app':{'id':''},'pageNode':$N,'attempt':0,'username':'',"
      "'tutorUsername':'','status':9,'finishedStatus':0,'grade':0.7,'totalTime':0,"
      "'activityItemAnswers':[{'class':'tavio32.ActivityItemAnswer','pageData':{'id':0},'id':0,"
      "'gameData':'','answer':'','lang':'','grade':0,'elapsedTime':0,'files':[{'hash':'',"
      "'name':'','cache':'','type':''}],'dateCreated':$Z,'startLocalDate':$Z,'localDate':$Z}],"
      "'dirty':false,'showWarning':false,'dateLimit':$Z,'startLocalDate':$Z,'localDate':$Z,"
      "'approvedStatus':0,'marker':''}]}");
  ExpectForm<ProgressObjectCollection>(
      "{'collection':[{}]}",
      "{'lastProgPageObj':$Z,'collection':[{'appId':'','username':'','pageObjectId':0,"
      "'dateCreated':$Z,'lastUpdated':$Z,'localDate':$Z,'localUpdated':$Z,'dirty':false}]}");
  // Dates of events and their logs are kept as text, so an unset one is written empty, not as the
  // zero date.
  ExpectForm<PlayerTeamEventsData>(
      "{'events':[{}],'eventLogs':[{}]}",
      "{'events':[{'id':'','reminder1':0,'reminder2':0,'dateBegin':'','dateEnd':'','label':'',"
      "'description':'','status':0,'team':{'id':''},'isRoleFromHost':false,'eventTarget':$T,"
      "'eventTargetType':{'id':0,'color':'','label':''},'meetingUrl':'','pageNodeTargetId':0,"
      "'restrictByPeriod':false}],'eventLogs':[{'id':'','eventId':'','eventTarget':$T,'name':'',"
      "'description':'','active':false,'instanceType':'','dateCreated':'','recordUrl':'',"
      "'recordPassword':'','chatUrl':''}]}");
  ExpectForm<MessengerData>(
      "{'threads':[{'messages':[{'attachments':[{}]}]}]}",
      "{'threads':[{'id':0,'appId':'','guid':'','dateCreated':'','lastUpdated':'','status':0,"
      "'name':'','label':'','creator':$P,'participants':{'appId':'','guid':'','appPlayers':[],"
      "'users':[]},'messages':[{'id':0,'guid':'','body':'','localDate':'','dateCreated':'',"
      "'status':0,'deleted':false,'sender':$P,'attachments':[{'id':0,'label':'','content':'',"
      "'contentType':'','isFile':false}],'dirty':false}]}]}");
  // Here the dates do have the zero date as their default, unlike those of events and messages.
  ExpectForm<NotificationData>(
      "{'content':[{}],'deleted':[{}]}",
      "{'content':[{'id':0,'title':'','body':'','groupBy':'','dateCreated':$Z,'dateExpiration':$Z,"
      "'attachments':[],'status':0,'silent':false,'dirty':false}],'deleted':[{'id':0,"
      "'deleted':false,'expired':false}]}");
  // Even an empty record writes both response objects in full, so a reader finds their fields
  // before any login has taken place.
  ExpectForm<LoginData>(
      "{}",
      "{'username':'','password':'','teamToken':'','loginDate':$Z,'invalid':false,"
      "'loginResponseObject':{'access_token':'','token_type':'','expires_in':0,'scope':'',"
      "'profileName':'','profileId':0,'maxDevices':0,'team':[],'notFoundPicture':'',"
      "'updateProfile':false},'playerInfoResponseObject':{'username':'','playername':'',"
      "'email':'','profileName':'','profileId':'','enabled':false,'refKey':'','picture':'',"
      "'tutor':'','nickname':'','gender':'','countryCode':'','areaCode':'','userNumber':'',"
      "'organization':'','sector':'','duty':'','birthdate':$Z,'dateCreated':$Z,'lastUpdated':$Z},"
      "'externalLoginToken':'','externalLoginRefreshToken':'','externalLoginExpirationDate':'',"
      "'pictureHash':''}");
}

TEST_F(ModelTest, TeamsIncludeTheirBoundsAndEventsDoNot) {
  // In New York the clocks go back between now and later, so local readings run the wrong way.
  const std::string earlier = "2025-11-02T05:00:00Z", now = "2025-11-02T05:40:00Z",
                    later = "2025-11-02T06:10:00Z";
  // With now as its begin or end a team is available but an event is not. Two empty dates leave
  // the period open, while an end that cannot be read closes it for both.
  const struct {
    std::string begin, end;
    bool team, event;
  } cases[] = {{earlier, later, true, true}, {now, later, true, false},
               {earlier, now, true, false},  {later, "", false, false},
               {"", "", true, true},         {"", "broken", false, false}};
  clock().utcNow = ExtensionUtils::ParseUtcDate(now);

  // In New York, now reads 01:40 and later reads 01:10, so comparing local times would put later
  // first. The other zones check that the answers do not depend on the zone at all.
  for (const char* zone : {"America/New_York", "UTC", "Asia/Kolkata"}) {
    clock().zone = zone;
    for (const auto& [begin, end, team, event] : cases) {
      SCOPED_TRACE(fmt::format("{} to {} in {}", begin, end, zone));
      // The doubled braces are how fmt writes single ones. Make then turns the single quotes into
      // double ones.
      const std::string json =
          fmt::format("{{'restrictByPeriod':true,'dateBegin':'{}','dateEnd':'{}'}}", begin, end);
      EXPECT_EQ(Make<TeamData>(json).isTeamAvailable(), team);
      EXPECT_EQ(Make<TeamEventData>(json).isEventAvailable(), event);
    }
    // From 05:40 to 06:10 UTC is 30 minutes, whatever the local clocks show.
    EXPECT_EQ(ActivityAnswer{.dateLimit = later}.timeLeft(), TimeSpan::FromMinutes(30));
    // From 05:00 to 05:40 UTC is 40 minutes. An error in the zone would shift this by whole or
    // half hours.
    EXPECT_EQ(DateTime::UtcNow() - LoginData{.loginDate = earlier}.loginDateAsDateTime(),
              TimeSpan::FromMinutes(40));
  }

  // The team's own period runs backwards and can contain no moment, so only the second pair of
  // dates can make it available.
  TeamData team{.dateBegin = later,
                .dateEnd = earlier,
                .restrictByPeriod = true,
                .myDateBegin = earlier,
                .myDateEnd = later};
  EXPECT_TRUE(team.isTeamAvailable());
  // After the swap both periods are single moments, 05:00 to 05:00 and 06:10 to 06:10, and neither
  // contains 05:40.
  std::swap(team.dateBegin, team.myDateBegin);
  EXPECT_FALSE(team.isTeamAvailable());

  // The first argument moves the begin forward in minutes. With 30 it falls at 05:40, exactly now,
  // which an event excludes; with 31 it falls at 05:39 and the event is available.
  TeamEventData event{.dateBegin = later, .dateEnd = later, .restrictByPeriod = true};
  EXPECT_FALSE(event.AvailableInInterval(30, 0));
  EXPECT_TRUE(event.AvailableInInterval(31, 0));
  // Without an end the event is unavailable in the interval, however wide the margins are.
  event.dateEnd.clear();
  EXPECT_FALSE(event.AvailableInInterval(31, 60));
}

TEST_F(ModelTest, IdsInsideTextsAreReadLeniently) {
  // Empty parts, words, negative numbers and 2^64, which is one too large, are skipped. The space
  // before 9 is allowed, and order and duplicates are kept, so 5 appears twice.
  DownloadPointData point{.downloadPoints = "5,,x,7, 9,-1,18446744073709551616,5"};
  EXPECT_THAT(point.downloadNodeIds(), ElementsAre(5, 7, 9, 5));
  point.downloadPoints.clear();
  EXPECT_THAT(point.downloadNodeIds(), ElementsAre());

  // Zero stands for no page. The whole rest after the internal scheme must be a number, so 4x
  // gives 0 rather than 4, and a web address gives 0 although it ends in a number.
  const std::pair<const char*, std::uint64_t> targets[] = {
      {"internal://42", 42}, {"internal://", 0}, {"internal://4x", 0}, {"https://a.b/42", 0}};
  for (const auto& [url, id] : targets) {
    EXPECT_EQ(EventTargetData{.urlTarget = url}.urlTargetAsPageNodeId(), id) << url;
  }
}

TEST_F(ModelTest, ItemAnswersSettleTheirKindAndKeepTheirAttachments) {
  auto all = Make<ActivityCollection>(
      "{'collection':[{'activityItemAnswers':["
      "{'class':'tavio32.activityitemanswerquest'},{'class':'other'}]}]}");
  // Reading alone is not relied on to settle the kinds. This call matches the class without regard
  // to case and rewrites it in its proper spelling, but leaves an unknown class as it was.
  all.SettleKinds();
  const auto& items = all.collection[0]->activityItemAnswers;
  EXPECT_EQ(items[0]->kind(), ItemAnswerKind::Essay);
  EXPECT_EQ(items[0]->class_, "tavio32.ActivityItemAnswerQuest");
  EXPECT_EQ(items[1]->class_, "other");

  ActivityItemAnswerFileData file;
  EXPECT_EQ(file.data(), "");
  // The length is given because the first byte is zero and would otherwise end the text. The bytes
  // 00 FF are AP8= in Base64, which is how the cache holds them.
  file.setData({"\0\xFF", 2});
  EXPECT_EQ(file.cache, "AP8=");
  EXPECT_EQ(file.data(), std::string("\0\xFF", 2));
}

TEST_F(ModelTest, ATemplateIsSortedAtEveryLevel) {
  // The entries with the higher ids, 9 and 8, have no children. If the outer level stayed
  // unsorted, at(0) below would throw instead of reading a wrong id.
  auto data = Make<TemplateData>(
      "{'templateObjects':[{'id':9},{'id':3,'templateContents':[{'id':2},{'id':1}]}],"
      "'templateObjectLists':[{'id':8},{'id':4,'templateObjects':[{'id':6},{'id':5}]}]}");
  data.Sort();
  EXPECT_EQ(data.templateObjects[0].templateContents.at(0).id, 1);
  EXPECT_EQ(data.templateObjectLists[0].templateObjects.at(0).id, 5);
}

}  // namespace

}  // namespace VostDigital::TavioStudio
