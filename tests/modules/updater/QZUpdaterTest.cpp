/*
 * Follows update data from its JSON form to a native alert and on to what the player's answer
 * causes: the parents' lock, an opened store address or a quit request. One fixture launches the
 * framework and publishes the data as an event, so proxy, updater and screen state work together.
 * A second fixture holds a bare updater and calls it directly to check validation and pending
 * state. The proxy tests at the end cover repeated loading and the takeover of an existing
 * updater. Messages to the updater need stepped frames before their effects are checked.
 */
#include "modules/updater/QZUpdater.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeAlertService.h"
#include "engine/platform/NativeMessagesService.h"
#include "engine/scene/ObjectFinder.h"
#include "framework/root/QZBase.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnUpdaterReceiveDataEvent.h"
#include "modules/parentslock/QZParentsLockManager.h"
#include "modules/updater/QZUpdaterProxy.h"
#include "tests/modules/ModuleFixture.h"

using QZ::Base::IQZBaseModuleProxy;
using QZ::Base::QZBaseImplementer;
using QZ::Base::QZBaseReflectionHelper;
using QZ::Base::EventAggregator::OnModuleInitializedEvent;
using QZ::Base::EventAggregator::OnModuleOnScreenEvent;
using QZ::Base::EventAggregator::OnUpdaterReceiveDataEvent;
using QZ::Base::EventAggregator::QZBaseEventAggregator;
using QZ::ParentsLock::QZParentsLockManager;
using QZ::Updater::QZUpdater;
using QZ::Updater::QZUpdaterData;
using QZ::Updater::QZUpdaterProxy;

namespace {

// The update data as the data service sends it.
std::string Data(const std::string& url, bool isRequired, bool hasTwoButtons = true, bool blankTexts = false,
                 const std::string& customUrl = "") {
  // Adds the JSON quotes and, with `blankTexts`, empties the value. Nothing is escaped, here or
  // for the two addresses, so arguments must not contain quotes or backslashes. Only the core
  // alert's texts go through this; the customisable ones are fixed.
  const auto text = [blankTexts](const char* value) { return std::string("\"") + (blankTexts ? "" : value) + "\""; };
  return std::string(R"({"core":{"title":)") + text("New version") + R"(,"message":)" + text("Please update.") +
         R"(,"buttonOkay":)" + text("Update") + R"(,"buttonCancel":)" + text("Later") +
         R"(,"hasTwoButtons":)" + (hasTwoButtons ? "true" : "false") + R"(,"isRequired":)" +
         (isRequired ? "true" : "false") + R"(,"appStoreUrl":")" + url +
         R"("},"gameCustomisable":{"title":"Farm 2","message":"Try it","buttonOkay":"Go","buttonCancel":"No",)" +
         R"("hasTwoButtons":true,"isRequired":false,"appStoreUrl":")" + customUrl + R"("}})";
}

const std::string kStore = "market://details?id=com.quazo.farm";

// A module the test can put on screen, so the updater has to wait for the screen.
struct Cover {
  // The flag is static because the framework makes the module from its registered entry and the
  // test holds no instance. It outlives a single test, so SetUp() has to reset it.
  static bool& OnScreen() {
    static bool onScreen = false;
    return onScreen;
  }
};
class CoveringModule : public IQZBaseModuleProxy {
 public:
  // Reports ready at once, under the same key that GetModuleKey() returns.
  void LoadAndInitializeModule() override {
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish("QZGameSettings");
  }
  std::string GetModuleKey() override { return "QZGameSettings"; }
  bool IsModuleOnScreen() override { return Cover::OnScreen(); }
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() override { return false; }
  bool TryMoveModuleToBackground() override { return false; }
};

// A launch of the framework with the update-alert module and no data service; the test publishes the
// update data itself and presses the native alert's buttons.
class QZUpdaterLaunch : public moduletest::ModuleFixture {
 protected:
  // Runtime data and implementers are put in place before the launch that uses them. `launched` is
  // subscribed first as well, so the event is caught even if it is raised inside the launch call.
  // Clearing the log last lets each test count messages from zero.
  void SetUp() override {
    Cover::OnScreen() = false;
    UseRuntimeData(R"({"baseInformationData":{"version":"1.0.0","killOutgoingTraffic":true},
                       "updaterInformationData":{"enabled":true,"version":"1.0.0"},
                       "gameSettingsInformationData":{"enabled":true,"version":"1.0.0"}})");
    using Entry = QZBaseImplementer<IQZBaseModuleProxy>;
    QZBaseReflectionHelper::UseImplementersInWorld<IQZBaseModuleProxy>(
        {Entry::Of<QZUpdaterProxy>("QZUpdaterProxy"), Entry::Of<CoveringModule>("QZGameSettings")});
    QZ::Base::QZBase* root = QZ::Base::QZBase::Instance();
    root->OnUtilitiesAndModulesLaunched.Add([this] { launched = true; });
    root->LaunchUtilitiesAndModules();
    ASSERT_TRUE(host.StepUntil([this] { return launched; }, 5.0));
    log.Clear();
  }

  // Gives null when the object is absent or carries no updater, so a test can assert on the
  // result.
  static QZUpdater* Updater() {
    engine::SceneObject* object = engine::ObjectFinder::Find("QZUpdater");
    return object ? object->GetComponent<QZUpdater>() : nullptr;
  }
  static void Publish(const std::string& json) {
    QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Publish(json);
  }
  engine::NativeAlertService& Alerts() { return host.GetWorld().Service<engine::NativeAlertService>(); }
  // Presses by index: with the buttons {"Update", "Later"}, 0 is okay and 1 is cancel. A failed
  // ASSERT in here records the failure but leaves only this helper, so the calling test runs on.
  void Press(int button) {
    ASSERT_TRUE(Alerts().Press(button));
    host.StepFrames(2);
  }
  // Sends the closing value straight to the updater without pressing a button, which allows values
  // that no button produces, such as "2" or "x".
  void Answer(const std::string& value) {
    engine::NativeMessages::Send("QZUpdater", "OnAlertClosed", value);
    host.StepFrames(2);
  }
  // Tells only that a quit was requested; the test itself keeps running and can check what else
  // happened.
  bool Quit() { return host.GetWorld().QuitRequested(); }
  static std::vector<std::string> Opened() { return engine::Application::OpenedUrls(); }

  bool launched = false;
};

TEST_F(QZUpdaterLaunch, AValidAlertShowsAtOnceInTheNativeAlertWithItsButtons) {
  ASSERT_NE(Updater(), nullptr);
  Publish(Data(kStore, true));
  ASSERT_NE(Alerts().Front(), nullptr);
  EXPECT_EQ(Alerts().Front()->title, "New version");
  EXPECT_EQ(Alerts().Front()->message, "Please update.");
  EXPECT_EQ(Alerts().Front()->buttons, (std::vector<std::string>{"Update", "Later"}));
  // Showing the alert uses up the pending state, even though the player has not answered yet.
  EXPECT_FALSE(Updater()->IsAlertPending());

  // With hasTwoButtons false the cancel button is left out, although the data still carries its
  // text. The first alert was never answered, so two are open and Front() is the newer one.
  Publish(Data(kStore, false, false));
  ASSERT_EQ(Alerts().Open().size(), 2u);
  EXPECT_EQ(Alerts().Front()->buttons, std::vector<std::string>{"Update"});
}

TEST_F(QZUpdaterLaunch, APendingAlertWaitsWhileAModuleCoversTheScreen) {
  Cover::OnScreen() = true;
  Publish(Data(kStore, false));
  EXPECT_TRUE(Updater()->IsAlertPending());
  EXPECT_EQ(Alerts().Front(), nullptr);

  Cover::OnScreen() = false;
  // The flag is cleared before the event goes out, so a module that is queried while the event is
  // handled already answers that it is off screen.
  QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish("QZGameSettings", false);
  EXPECT_FALSE(Updater()->IsAlertPending());
  EXPECT_NE(Alerts().Front(), nullptr);
}

TEST_F(QZUpdaterLaunch, AnAddressTheSystemMayNotOpenIsNeverPending) {
  for (const char* url : {"javascript:alert(1)", "http://store.example/farm", "file:///sdcard/x"}) {
    SCOPED_TRACE(url);
    log.Clear();
    Publish(Data(url, true));
    EXPECT_FALSE(Updater()->IsAlertPending());
    EXPECT_EQ(Alerts().Front(), nullptr);
    // The customisable alert in the same data has a blank address, which counts as missing and not
    // as refused, so the total is 1. The refused address itself must not show up in the log.
    EXPECT_EQ(log.CountContaining("An address to open was refused"), 1);
    EXPECT_EQ(log.CountContaining(url), 0);
  }
}

TEST_F(QZUpdaterLaunch, CancelOnARequiredAlertQuitsWithoutTheLock) {
  Publish(Data(kStore, true));
  // Button 1 is cancel. On a required alert it leads directly to the quit request, with no lock in
  // between and no store opened.
  Press(1);
  EXPECT_TRUE(log.Contains("Cancel button tapped."));
  EXPECT_TRUE(Quit());
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_TRUE(Opened().empty());
}

// Okay shows the lock; the store opens only on a pass, and a required update quits after either.
struct OkayCase {
  bool isRequired;
  const char* year;
  bool opens;
  bool quits;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const OkayCase& c, std::ostream* os) { *os << (c.isRequired ? "required, " : "optional, ") << c.year; }
class QZUpdaterOkay : public QZUpdaterLaunch, public ::testing::WithParamInterface<OkayCase> {};

// Pressing okay must only bring up the lock; neither outcome may happen before the year is typed.
// Opening depends on the pass and quitting on `isRequired` alone: {true, "2020", false, true}
// fails the lock, opens nothing and still quits.
TEST_P(QZUpdaterOkay, ShowsTheLockAndOpensTheStoreOnlyOnAPass) {
  const OkayCase& c = GetParam();
  Publish(Data(kStore, c.isRequired));
  Press(0);
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_FALSE(Quit());
  ASSERT_TRUE(TypeIntoLock(c.year));
  EXPECT_EQ(Opened(), c.opens ? std::vector<std::string>{kStore} : std::vector<std::string>{});
  EXPECT_EQ(Quit(), c.quits);
  EXPECT_TRUE(log.Contains(c.quits ? "Update is mandatory. Quitting." : "Update is not mandatory."));
}

INSTANTIATE_TEST_SUITE_P(PassOrFail, QZUpdaterOkay,
                         ::testing::Values(OkayCase{true, "1980", true, true}, OkayCase{true, "2020", false, true},
                                           OkayCase{false, "1980", true, false},
                                           OkayCase{false, "2020", false, false}),
                         [](const ::testing::TestParamInfo<OkayCase>& info) {
                           // GoogleTest needs a unique name for each case. Joining both flags
                           // gives four different ones, such as RequiredPassed and OptionalFailed.
                           return std::string(info.param.isRequired ? "Required" : "Optional") +
                                  (info.param.opens ? "Passed" : "Failed");
                         });

TEST_F(QZUpdaterLaunch, AValueThatIsNotANumberActsAsOkayAndAnyOtherNumberDoesNothing) {
  Publish(Data(kStore, true));
  // 2 is a valid number but neither okay (0) nor cancel (1), so it is logged and changes nothing.
  // The later "x" therefore still finds the updater ready to show the lock.
  Answer("2");
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_FALSE(Quit());
  EXPECT_TRUE(log.Contains("Native alert closed with value: 2"));
  Answer("x");
  EXPECT_TRUE(log.Contains("Okay button tapped."));
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
}

// The updater on its own, as the module's data rules see it.
class QZUpdaterData_ : public moduletest::ModuleFixture {
 protected:
  // GoogleTest builds a new fixture for each test, so the updater and both counters start fresh.
  // No proxy is loaded here, so a valid alert stays pending until the test calls ShowAlert().
  QZUpdater* updater = engine::SceneObject::Create("QZUpdater")->AddComponent<QZUpdater>();
  int pending = 0;
  int customised = 0;
  void SetUp() override {
    updater->OnAlertPending.Add([this] { ++pending; });
    updater->OnGameCustomisableAlertReceived.Add([this] { ++customised; });
  }
};

TEST_F(QZUpdaterData_, BlankTextsOnlyWarnButABlankOrBadAddressMakesTheAlertInvalid) {
  updater->OnDataReceived(Data(kStore, true, true, true));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4 + 1) << "four for the core alert, one for the blank custom address";
  for (const char* warning : {"Title is not set.", "Message text is not set.", "Okay button text is not set.",
                              "Cancel button text is not set."}) {
    EXPECT_EQ(log.CountContaining(warning), 1) << warning;
  }
  // Four blank texts do not stop the alert, because its address is valid.
  EXPECT_TRUE(updater->IsAlertPending());
  EXPECT_EQ(pending, 1);

  log.Clear();
  updater->OnDataReceived(Data("", true));
  // Both the core and the customisable address are blank, and each is reported. The pending event
  // is not raised again, so the counter stays at 1.
  EXPECT_EQ(log.CountContaining("App Store URL is missing."), 2);
  EXPECT_FALSE(updater->IsAlertPending()) << "new data replaces what the old made pending";
  EXPECT_EQ(pending, 1);
}

TEST_F(QZUpdaterData_, BlankOrBrokenDataIsCorrupted) {
  // "[1,2]" parses as JSON but is not an object, and it is rejected just like blank or malformed
  // text.
  for (const char* text : {"", "{not json", "[1,2]"}) {
    SCOPED_TRACE(text);
    log.Clear();
    updater->OnDataReceived(text);
    EXPECT_EQ(log.CountContaining("Data is corrupted."), 1);
    EXPECT_FALSE(updater->IsAlertPending());
  }
}

TEST_F(QZUpdaterData_, ShowAlertTwiceOnlyWarnsTheSecondTime) {
  updater->OnDataReceived(Data(kStore, false));
  // Drops the messages from receiving the data, so the counts below belong to the two ShowAlert()
  // calls. The first call consumes the pending alert; the second only warns and does not log
  // another showing.
  log.Clear();
  updater->ShowAlert();
  EXPECT_TRUE(log.Contains("Showing an alert."));
  EXPECT_FALSE(log.Contains("There is no alert pending."));
  updater->ShowAlert();
  EXPECT_EQ(log.CountContaining("There is no alert pending."), 1);
  EXPECT_EQ(log.CountContaining("Showing an alert."), 1);
}

TEST_F(QZUpdaterData_, TheGameCustomisableAlertIsCheckedAndHandedOutAsACopy) {
  // A blank custom address makes this alert unavailable and raises no event, while the core alert
  // in the same data has a valid address.
  updater->OnDataReceived(Data(kStore, false, true, false, ""));
  EXPECT_FALSE(updater->HasGameCustomisableAlert());
  EXPECT_FALSE(updater->GameCustomisableAlert().has_value());
  EXPECT_EQ(customised, 0);

  updater->OnDataReceived(Data(kStore, false, true, false, "https://store.example/farm2"));
  EXPECT_TRUE(updater->HasGameCustomisableAlert());
  EXPECT_EQ(customised, 1);
  std::optional<QZUpdaterData::AlertData> alert = updater->GameCustomisableAlert();
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->title, "Farm 2");
  EXPECT_EQ(alert->message, "Try it");
  EXPECT_EQ(alert->buttonOkay, "Go");
  EXPECT_EQ(alert->buttonCancel, "No");
  EXPECT_TRUE(alert->hasTwoButtons);
  EXPECT_FALSE(alert->isRequired);
  EXPECT_EQ(alert->appStoreUrl, "https://store.example/farm2");
  // Changing the returned alert must not reach the updater's own data, so a second call still
  // gives the original title.
  alert->title = "changed";
  EXPECT_EQ(updater->GameCustomisableAlert()->title, "Farm 2");
}

TEST(QZUpdaterProxy, EveryLoadReportsReadyButOnlyTheFirstMakesTheUpdater) {
  moduletest::Registered registered;
  engine::HeadlessHost host;
  std::vector<std::string> ready;
  // Subscribed before the first load, because each load publishes its readiness again, including
  // the one that finds the updater already made.
  QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
      [&ready](const std::string& key) { ready.push_back(key); });
  QZUpdaterProxy proxy;
  proxy.LoadAndInitializeModule();
  proxy.LoadAndInitializeModule();
  EXPECT_EQ(ready, (std::vector<std::string>{"QZUpdater", "QZUpdater"}));
  EXPECT_EQ(proxy.GetModuleKey(), "QZUpdater");
  EXPECT_FALSE(proxy.IsModuleOnScreen() || proxy.IsModuleInTheBackground() || proxy.TryMoveModuleToScreen() ||
               proxy.TryMoveModuleToBackground());
  int updaters = 0;
  for (engine::SceneObject* object : {engine::ObjectFinder::Find("QZUpdater")}) updaters += object ? 1 : 0;
  EXPECT_EQ(updaters, 1);
  EXPECT_EQ(proxy.Updater()->GetSceneObject(), engine::ObjectFinder::Find("QZUpdater"));
  // Two loads must leave one subscription; with two, a single publish would be handled twice.
  EXPECT_EQ(QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().SubscriberCount(), 1u);
}

}  // namespace

namespace {

TEST(QZUpdaterProxy, ANewRegistryTakesOverTheUpdaterAlreadyThere) {
  moduletest::Registered registered;
  engine::HeadlessHost host;
  auto first = std::make_unique<QZUpdaterProxy>();
  first->LoadAndInitializeModule();
  QZUpdater* updater = first->Updater();
  // Destroying the proxy leaves the updater's scene object in the world. The second proxy must
  // adopt that object, hence the comparison of pointers and not just of names.
  first.reset();
  QZUpdaterProxy second;
  second.LoadAndInitializeModule();
  EXPECT_EQ(second.Updater(), updater);

  QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Publish(Data(kStore, false));
  // One publish gives exactly one alert, so the updater is reached through the new proxy and not a
  // second time through the destroyed one.
  EXPECT_EQ(host.GetWorld().Service<engine::NativeAlertService>().Open().size(), 1u);
  EXPECT_FALSE(updater->IsAlertPending());
}

}  // namespace
