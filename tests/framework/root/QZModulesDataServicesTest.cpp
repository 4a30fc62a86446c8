/*
 * Feeds JSON replies to ParseAndSendToModules and checks which events come out, in what order and
 * with what text. A recorder subscribes to all the dispatch events and appends them to one list,
 * so the order between different event types can be compared. It also notes the country code at
 * each event, which exposes the sequence: module parts go out first, then the game record is
 * written, then the closing event follows. That record lives in the shared root's configuration,
 * where tests seed it and read it back. The last test checks the country code enum without any
 * host.
 */
#include "framework/root/QZModulesDataServices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/HeadlessHost.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "framework/core/events/OnCP3ReceiveDataEvent.h"
#include "framework/core/events/OnCPReceiveDataEvent.h"
#include "framework/core/events/OnCustomGameReceiveDataEvent.h"
#include "framework/core/events/OnIAPReceiveDataEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnReferralReceiveDataEvent.h"
#include "framework/core/events/OnSubscriptionReceiveDataEvent.h"
#include "framework/core/events/OnUpdaterReceiveDataEvent.h"
#include "framework/core/events/OnWeChatReceiveDataEvent.h"
#include "framework/data/QZBaseDataFetcher.h"

using namespace QZ::Base;
using namespace QZ::Base::EventAggregator;

namespace {

// Records every dispatch event as "event: text", and the game record as each module event saw it.
class DispatchRecorder {
 public:
  // The subscriptions capture this, so the recorder must stay at one address for as long as
  // replies are dispatched. The labels are the recorder's own prefixes, not keys from the reply.
  DispatchRecorder() {
    Listen<OnUpdaterReceiveDataEvent>("updater");
    Listen<OnMyCenterDataReceivedEvent>("myCenter");
    Listen<OnCPReceiveDataEvent>("crosspromotion");
    Listen<OnCP3ReceiveDataEvent>("crosspromotion3");
    Listen<OnCustomGameReceiveDataEvent>("customGame");
    Listen<OnIAPReceiveDataEvent>("iap");
    Listen<OnAccountReceiveDataEvent>("account");
    Listen<OnSubscriptionReceiveDataEvent>("subscription");
    Listen<OnWeChatReceiveDataEvent>("wechat");
    Listen<OnReferralReceiveDataEvent>("referral");
    // The closing event carries no text and is recorded as a bare "all". It leaves no entry in
    // countryDuringModuleEvents.
    QZBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe([this] {
      events.push_back("all");
      countryAtEnd = Game().countryCode;
    });
  }

  // Goes through Instance(), so the first use may build the root. The result is a reference, and
  // tests assign through it to seed the record.
  static GameInformationData& Game() { return QZBase::Instance()->RuntimeCoreData().gameInformationData; }

  std::vector<std::string> events;
  std::vector<QZBaseCountryCode> countryDuringModuleEvents;
  QZBaseCountryCode countryAtEnd = QZBaseCountryCode::Unknown;

 private:
  template <class E>
  void Listen(std::string name) {
    // The label is captured by value, because the parameter is gone by the time an event arrives.
    QZBaseEventAggregator::GetEvent<E>().Subscribe([this, name](const std::string& text) {
      events.push_back(name + ": " + text);
      countryDuringModuleEvents.push_back(Game().countryCode);
    });
  }
};

class QZModulesDataServicesTest : public ::testing::Test {
 protected:
  // Declaration order matters: the host must exist when the recorder's constructor subscribes, and
  // the recorder is destroyed before it.
  engine::HeadlessHost host;
  DispatchRecorder recorder;
};

TEST_F(QZModulesDataServicesTest, ExampleReplyPublishesThePartThenTheGameRecordThenTheEnd) {
  ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(
      R"({"myCenterData": { "a" : 1 }, "gameData": {"countryCode": "cn", "storeURL": "x"}})"));

  // The game record gets no event of its own; subscribers learn of it through "all". The blanks in
  // the reply are gone because the part is written out again from the parsed value.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{R"(myCenter: {"a":1})", "all"}));
  // Module subscribers run before the game record is written; the final announcement sees it.
  EXPECT_EQ(recorder.countryDuringModuleEvents, (std::vector<QZBaseCountryCode>{QZBaseCountryCode::Unknown}));
  EXPECT_EQ(recorder.countryAtEnd, QZBaseCountryCode::CN);
  EXPECT_EQ(DispatchRecorder::Game().countryCode, QZBaseCountryCode::CN);
  EXPECT_EQ(DispatchRecorder::Game().storeURL, "x");
}

TEST_F(QZModulesDataServicesTest, EveryPartGoesOutInTheFixedOrderWhateverTheReplysOrder) {
  // The keys stand in reverse, and each value is the position its event should take, so the
  // expected list counts from 1 to 10. The unrecognised "otherData" produces no event and does not
  // make the call fail.
  ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(R"({
    "referralData": 10, "wechatData": 9, "subscriptionData": 8, "accountData": 7, "iapData": 6,
    "customGameData": 5, "crosspromotion3Data": 4, "crosspromotionData": 3, "myCenterData": 2, "updaterData": 1,
    "otherData": 0
  })"));

  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"updater: 1", "myCenter: 2", "crosspromotion: 3", "crosspromotion3: 4",
                                      "customGame: 5", "iap: 6", "account: 7", "subscription: 8", "wechat: 9",
                                      "referral: 10", "all"}));
}

TEST_F(QZModulesDataServicesTest, PartsArePublishedAsCompactJsonAndNullPartsNotAtAll) {
  ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(R"({
    "updaterData": "a text",
    "accountData": null,
    "iapData": [1, {"b": [true, null]}],
    "myCenterData": {"news": {"title": "Hi there", "n": 2.5}}
  })"));

  // The text is JSON, not the bare value, so a string keeps its quotes. A null part is dropped, as
  // with "accountData", but a null nested inside a part is kept, as in the iap array.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{R"(updater: "a text")",
                                                       R"(myCenter: {"news":{"title":"Hi there","n":2.5}})",
                                                       R"(iap: [1,{"b":[true,null]}])", "all"}));
}

TEST_F(QZModulesDataServicesTest, AnEmptyObjectAnnouncesOnlyTheEnd) {
  // Success means that the reply was a JSON object, not that it contained anything for a module.
  ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules("{}"));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"all"}));
}

TEST_F(QZModulesDataServicesTest, CountryCodesThatNameNoCodeGiveUnknownAndTheStoreAddressIsStillRead) {
  struct Case {
    std::string gameData;
    QZBaseCountryCode country;
    std::string store;
  };
  // The number 5 gives Unknown although it is the numeric value of US: codes are matched by name,
  // in any letter case, and numbers are not converted.
  const std::vector<Case> cases = {
      {R"({"countryCode": "ZZ", "storeURL": "market://farm"})", QZBaseCountryCode::Unknown, "market://farm"},
      {R"({"countryCode": 5, "storeURL": "y"})", QZBaseCountryCode::Unknown, "y"},
      {R"({"countryCode": null})", QZBaseCountryCode::Unknown, ""},
      {R"({"storeURL": 7})", QZBaseCountryCode::Unknown, ""},
      {R"({"countryCode": "io"})", QZBaseCountryCode::IO, ""},
      {R"({"countryCode": "Us"})", QZBaseCountryCode::US, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameData);
    // Seeded with values that no case expects, so a field left untouched would be noticed. With
    // {"countryCode": null} the store address ends as "" and not "before", which shows that an
    // object replaces both fields, including absent ones.
    DispatchRecorder::Game() = {QZBaseCountryCode::JP, "before"};
    // The recorder is shared by all cases and would otherwise pile up one "all" per pass.
    recorder.events.clear();
    ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(R"({"gameData": )" + c.gameData + "}"));

    EXPECT_EQ(DispatchRecorder::Game().countryCode, c.country);
    EXPECT_EQ(DispatchRecorder::Game().storeURL, c.store);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"all"}));
  }
}

TEST_F(QZModulesDataServicesTest, GameDataThatIsNoObjectLeavesTheGameRecordAsItWas) {
  // Seeds the record through a real reply. Unlike an object with unusable fields, which resets
  // them, a "gameData" that is a string, null or an array leaves both fields alone.
  ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(R"({"gameData": {"countryCode": "DE", "storeURL": "s"}})"));
  for (const std::string& reply : std::vector<std::string>{R"({"gameData": "DE"})", R"({"gameData": null})", R"({"gameData": [1]})"}) {
    SCOPED_TRACE(reply);
    ASSERT_TRUE(QZModulesDataServices::ParseAndSendToModules(reply));
    EXPECT_EQ(DispatchRecorder::Game().countryCode, QZBaseCountryCode::DE);
    EXPECT_EQ(DispatchRecorder::Game().storeURL, "s");
  }
}

TEST_F(QZModulesDataServicesTest, AReplyThatIsNoJsonObjectFailsAndPublishesNothing) {
  DispatchRecorder::Game() = {QZBaseCountryCode::FR, "kept"};
  // Covers empty text, broken syntax, a missing closing brace, and valid JSON whose top level is
  // not an object. The last reply holds a string of MaxReplyBytes characters, so the 20 characters
  // around it push the total past the limit.
  for (const std::string& reply : std::vector<std::string>{"", "not json", R"({"myCenterData": {"a": 1})", "[{\"myCenterData\": 1}]",
                                   "\"text\"", "null", "42",
                                   // Once dumped back out level by level until the stack ran out.
                                   "{\"updaterData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                                   R"({"myCenterData": ")" + std::string(QZBaseDataFetcher::MaxReplyBytes, 'x') + "\"}"}) {
    // Cut to 80 characters because the nested reply alone is longer than 200000 and would swamp a
    // failure message.
    SCOPED_TRACE(reply.substr(0, 80));
    EXPECT_FALSE(QZModulesDataServices::ParseAndSendToModules(reply));
  }
  // Checked once after the loop, which is enough because nothing clears the list in between. A
  // rejected reply must not send some parts before failing.
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(DispatchRecorder::Game().countryCode, QZBaseCountryCode::FR);
  EXPECT_EQ(DispatchRecorder::Game().storeURL, "kept");
}

TEST(QZBaseCountryCode, NamesAndNumbersAreThoseTheModulesCompareWith) {
  // The values are pinned since code elsewhere may compare plain numbers; inserting a code in the
  // middle of the enum would shift those after it.
  const std::vector<std::pair<QZBaseCountryCode, int>> numbers = {
      {QZBaseCountryCode::Unknown, 0}, {QZBaseCountryCode::CN, 2}, {QZBaseCountryCode::US, 5},
      {QZBaseCountryCode::GB, 24},     {QZBaseCountryCode::A2, 91}, {QZBaseCountryCode::IO, 247}};
  for (const auto& [code, number] : numbers) EXPECT_EQ(static_cast<int>(code), number);
  // One more than IO's 247, so 300 below lies outside the range and its name falls back to
  // "Unknown".
  EXPECT_EQ(kQZBaseCountryCodeCount, 248);
  EXPECT_EQ(QZBaseCountryCodeName(QZBaseCountryCode::SS), "SS");
  EXPECT_EQ(QZBaseCountryCodeName(static_cast<QZBaseCountryCode>(300)), "Unknown");
  EXPECT_EQ(TryParseQZBaseCountryCode("gb"), QZBaseCountryCode::GB);
  // Parsing "unknown" succeeds and yields Unknown, whereas text that names no code yields an empty
  // optional. Callers can tell the two apart.
  EXPECT_EQ(TryParseQZBaseCountryCode("unknown"), QZBaseCountryCode::Unknown);
  EXPECT_FALSE(TryParseQZBaseCountryCode("G B"));
  EXPECT_FALSE(TryParseQZBaseCountryCode(""));
}

}  // namespace
