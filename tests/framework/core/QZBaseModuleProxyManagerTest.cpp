/*
 * Tests the module registry against scripted fake proxies: which proxies it keeps, the order in
 * which it loads them, when it announces that all are ready, and how it shares the screen between
 * them. The fakes have one common Modules state that records calls and holds a script for each
 * key; SetUp resets it before a registry is built. Registry and modules meet on the event bus, so
 * the tests publish ready, on-screen and screen-request events and read the outcome from the
 * registry's notifications or from the granted and denied events. A registry stays on the bus
 * until it is disposed or destroyed.
 */
#include "framework/core/QZBaseModuleProxyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "support/LogCapture.h"
#include "tests/framework/core/FakeModuleProxies.h"

using namespace QZ::Base;
using namespace QZ::Base::EventAggregator;
using fakes::Modules;

namespace {

// Reduces proxies to their keys in list order, so that expectations can compare the order as plain
// strings.
std::vector<std::string> KeysOf(const std::vector<QZBaseModuleProxyManager::ProxyPtr>& proxies) {
  std::vector<std::string> keys;
  for (const auto& proxy : proxies) keys.push_back(proxy->GetModuleKey());
  return keys;
}

engine::WorldConfig DevLogWorld() {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  return config;
}

class ModuleRegistry : public ::testing::Test {
 protected:
  engine::HeadlessHost host{DevLogWorld()};
  test::LogCapture log;

  void SetUp() override {
    Modules::Reset();
    // The default set. A test that wants other modules must call UseModules again before it builds
    // its registry, because the constructor is what instantiates the proxies.
    fakes::UseModules(fakes::SystemModules());
  }

  // Counts the all-ready notifications and notes the loads made by the time of each.
  void Watch(QZBaseModuleProxyManager& registry) {
    // The number of calls recorded by then tells a timely notification from an early one: with
    // five modules it should be 5, and a smaller number means that some were not yet loaded.
    registry.OnAllModulesInitialized.Add([this] { loadsAtNotification.push_back(Modules::Get().calls.size()); });
    registry.OnModuleOnScreen.Add([this](const std::string& key, bool onScreen) {
      onScreenReports.push_back(key + (onScreen ? " on" : " off"));
    });
  }

  std::vector<size_t> loadsAtNotification;
  std::vector<std::string> onScreenReports;
};

TEST_F(ModuleRegistry, KeepsTheEnabledModulesInDeclarationOrderAndLoadsTheParentCentreFirst) {
  QZBaseModuleProxyManager registry(fakes::Enabled(fakes::kAllSystemKeys));
  EXPECT_EQ(KeysOf(registry.ModuleProxies()),
            (std::vector<std::string>{"QZUpdater", "QZMyCenter", "QZGameSettings", "QZAnalytics", "QZAccount"}));
  EXPECT_TRUE(log.Contains("Module proxy QZAccount instantiated properly."));

  Watch(registry);
  registry.LoadAndInitializeEnabledModules();
  // QZMyCenter moves from second place to first, and the other four keep their order.
  EXPECT_EQ(Modules::Get().calls, (std::vector<std::string>{"load QZMyCenter", "load QZUpdater", "load QZGameSettings",
                                                            "load QZAnalytics", "load QZAccount"}));
  // The move is made in the registry's own list, so it is still visible after loading.
  EXPECT_EQ(KeysOf(registry.ModuleProxies()).front(), "QZMyCenter");
  EXPECT_TRUE(log.Contains("Loading a module with key QZMyCenter"));
  EXPECT_TRUE(log.Contains("There are no more pending modules. All modules are initialized."));
}

TEST_F(ModuleRegistry, DropsDisabledModulesAndKeepsTheLaterOfTwoProxiesWithOneKey) {
  fakes::UseModules({fakes::Entry::Of<fakes::FakeUpdater>("FakeUpdater"),
                     fakes::Entry::Of<fakes::FakeGameSettings>("FakeGameSettings"),
                     fakes::Entry::Of<fakes::FakeAccount>("FakeAccount"),
                     fakes::Entry::Of<fakes::FakeGameSettingsLater>("FakeGameSettingsLater")});
  QZBaseModuleProxyManager registry(fakes::Enabled({"QZGameSettings", "QZAccount"}));

  // The first QZGameSettings proxy stood before QZAccount. Its absence there, and the presence of
  // the later one at the end, show which of the two was removed.
  ASSERT_EQ(KeysOf(registry.ModuleProxies()), (std::vector<std::string>{"QZAccount", "QZGameSettings"}));
  // Both proxies answer with the same key, so only the type can tell which one was kept.
  EXPECT_NE(dynamic_cast<fakes::FakeGameSettingsLater*>(registry.ModuleProxies()[1].get()), nullptr);
  EXPECT_TRUE(log.Contains("Removing module proxy for QZUpdater. Module is disabled or its key duplicated."));
  EXPECT_TRUE(log.Contains("Removing module proxy for QZGameSettings. Module is disabled or its key duplicated."));
}

TEST_F(ModuleRegistry, WithoutTheParentCentreTheOrderStaysAndTheNotificationWaitsForEveryModule) {
  // With this off, a load returns without a ready report, so the key stays pending until the test
  // publishes the report itself.
  Modules::Script("QZGameSettings").reportsInsideLoad = false;
  Modules::Script("QZAccount").reportsInsideLoad = false;
  QZBaseModuleProxyManager registry(fakes::Enabled({"QZGameSettings", "QZAccount"}));
  Watch(registry);

  registry.LoadAndInitializeEnabledModules();
  EXPECT_EQ(Modules::Get().calls, (std::vector<std::string>{"load QZGameSettings", "load QZAccount"}));
  EXPECT_EQ(registry.PendingModulesKeys(), (std::vector<std::string>{"QZGameSettings", "QZAccount"}));

  fakes::PublishReady("QZAccount");
  EXPECT_TRUE(loadsAtNotification.empty());
  fakes::PublishReady("QZUnknown");  // not pending: changes nothing
  EXPECT_TRUE(loadsAtNotification.empty());
  fakes::PublishReady("QZGameSettings");
  EXPECT_EQ(loadsAtNotification.size(), 1u);
  EXPECT_TRUE(log.Contains("Loaded and initialized a module with key QZGameSettings"));

  // A ready report while nothing is pending notifies again.
  fakes::PublishReady("QZGameSettings");
  EXPECT_EQ(loadsAtNotification.size(), 2u);
}

TEST_F(ModuleRegistry, AReadyReportMadeInsideItsOwnLoadDoesNotEndTheWaitEarly) {
  QZBaseModuleProxyManager registry(fakes::Enabled(fakes::kAllSystemKeys));
  Watch(registry);
  // All keys must be pending before the first load starts. Were each added just before its own
  // load, the report made inside that load would empty the list and the notification would come
  // five times, the first after one load.
  registry.LoadAndInitializeEnabledModules();
  // Every module reported inside its load; the notification came once, after the fifth load.
  EXPECT_EQ(loadsAtNotification, (std::vector<size_t>{5}));
}

TEST_F(ModuleRegistry, EachLaunchWaitsForEveryModuleAgain) {
  QZBaseModuleProxyManager registry(fakes::Enabled({"QZUpdater", "QZAnalytics"}));
  Watch(registry);
  registry.LoadAndInitializeEnabledModules();
  // Both modules reported inside the first launch. From here analytics holds its report back, so
  // the second launch must wait for it although it was ready before.
  Modules::Script("QZAnalytics").reportsInsideLoad = false;
  registry.LoadAndInitializeEnabledModules();
  EXPECT_EQ(loadsAtNotification.size(), 1u);
  EXPECT_EQ(registry.PendingModulesKeys(), (std::vector<std::string>{"QZAnalytics"}));
  fakes::PublishReady("QZAnalytics");
  EXPECT_EQ(loadsAtNotification.size(), 2u);
  // A module that was ready from the first launch is loaded again by the second.
  EXPECT_EQ(Modules::Script("QZUpdater").loads, 2);
}

TEST_F(ModuleRegistry, WithNoEnabledModuleTheNotificationComesAtOnce) {
  QZBaseModuleProxyManager registry(fakes::Enabled({}));
  Watch(registry);
  EXPECT_TRUE(registry.ModuleProxies().empty());
  // With no module there is no ready report to wait for, so the registry has to notify by itself
  // or the launch would not finish.
  registry.LoadAndInitializeEnabledModules();
  EXPECT_EQ(loadsAtNotification.size(), 1u);
  EXPECT_TRUE(log.Contains("Could not find any enabled modules to initialize. Skipping the step. "));
}

TEST_F(ModuleRegistry, AcceptsTheGameProxyWithoutAConfigurationRecord) {
  fakes::UseModules({fakes::Entry::Of<fakes::FakeGame>("FakeGame")});
  QZBaseModuleProxyManager registry(fakes::Enabled({}));
  ASSERT_EQ(KeysOf(registry.ModuleProxies()), (std::vector<std::string>{"QZGameProxy"}));
  Watch(registry);
  registry.LoadAndInitializeEnabledModules();
  EXPECT_EQ(loadsAtNotification.size(), 1u);

  EXPECT_FALSE(registry.IsAnyModuleOnScreen());
  // A static call, so the test needs no proxy pointer. It changes the state that the registry asks
  // for and also causes the on-screen report checked below.
  QZBaseGameProxy::SetIsModuleOnScreen(true);
  EXPECT_TRUE(registry.IsAnyModuleOnScreen());
  EXPECT_EQ(onScreenReports, (std::vector<std::string>{"QZGameProxy on"}));
}

TEST_F(ModuleRegistry, FindsTheLastRegisteredModuleOnScreenAndModulesByKey) {
  QZBaseModuleProxyManager registry(fakes::Enabled(fakes::kAllSystemKeys));
  QZBaseModuleProxyManager::ProxyPtr proxy;
  EXPECT_FALSE(registry.GetModuleOnScreen(proxy));
  EXPECT_EQ(proxy, nullptr);

  // Two modules claim the screen at once. QZUpdater comes earlier in the list and QZAnalytics
  // later, and the later one must be returned.
  Modules::Script("QZUpdater").onScreen = true;
  Modules::Script("QZAnalytics").onScreen = true;
  ASSERT_TRUE(registry.GetModuleOnScreen(proxy));
  EXPECT_EQ(proxy->GetModuleKey(), "QZAnalytics");
  EXPECT_TRUE(log.Contains("Module with key QZAnalytics is on screen."));

  ASSERT_TRUE(registry.GetModuleByKey("QZAccount", proxy));
  EXPECT_EQ(proxy->GetModuleKey(), "QZAccount");
  EXPECT_FALSE(registry.GetModuleByKey("QZWeChat", proxy));
}

// Screen arbitration: a module asks for the screen while another may cover it.
class ScreenArbitration : public ModuleRegistry {
 protected:
  void SetUp() override {
    // Has to come first: it resets the modules and chooses the set from which the registry below
    // is built.
    ModuleRegistry::SetUp();
    registry = std::make_unique<QZBaseModuleProxyManager>(fakes::Enabled(fakes::kAllSystemKeys));
    Watch(*registry);
    // Both kinds of answer go into one vector, so a test sees that a request got exactly one reply
    // and which it was.
    QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(
        Callback<std::string>([this](const std::string& key) { answers.push_back("granted " + key); }));
    QZBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(
        Callback<std::string>([this](const std::string& key) { answers.push_back("denied " + key); }));
  }
  // Publishing calls the subscribers before it returns, so the reply is already in answers after
  // this call.
  static void Request(const std::string& key) {
    QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Publish(key);
  }
  std::vector<std::string> BackgroundKeys() const { return KeysOf(registry->ModuleProxiesInBackground()); }

  // Held by pointer because it can be built only once SetUp has the modules ready, and so that a
  // test can destroy it early.
  std::unique_ptr<QZBaseModuleProxyManager> registry;
  std::vector<std::string> answers;
};

TEST_F(ScreenArbitration, AFreeScreenIsGrantedAtOnce) {
  Request("QZGameSettings");
  EXPECT_EQ(answers, (std::vector<std::string>{"granted QZGameSettings"}));
  EXPECT_TRUE(BackgroundKeys().empty());
}

TEST_F(ScreenArbitration, TheCoveringModuleStepsBackAndReturnsWhenTheRequesterLeaves) {
  // Only the script changes and no event is published: the registry finds the covering module by
  // asking the proxies, not by remembering reports.
  Modules::Script("QZMyCenter").onScreen = true;
  Request("QZGameSettings");
  EXPECT_EQ(answers, (std::vector<std::string>{"granted QZGameSettings"}));
  EXPECT_EQ(BackgroundKeys(), (std::vector<std::string>{"QZMyCenter"}));
  // The parent centre's own off-screen report, made as it stepped back, changed nothing for listeners.
  EXPECT_TRUE(onScreenReports.empty());

  // The script is what the proxy says about itself and the publish is its report. The state is
  // changed first so that the two agree when the registry handles the event.
  Modules::Script("QZGameSettings").onScreen = true;
  fakes::PublishOnScreen("QZGameSettings", true);
  Modules::Script("QZGameSettings").onScreen = false;
  fakes::PublishOnScreen("QZGameSettings", false);

  // The parent centre was asked back and reported its own return; the off-screen report was not passed on.
  EXPECT_EQ(onScreenReports, (std::vector<std::string>{"QZGameSettings on", "QZMyCenter on"}));
  EXPECT_TRUE(BackgroundKeys().empty());
  EXPECT_TRUE(Modules::Script("QZMyCenter").onScreen);
}

TEST_F(ScreenArbitration, ARefusalToStepBackDeniesTheRequester) {
  Modules::Script("QZMyCenter").onScreen = true;
  Modules::Script("QZMyCenter").acceptsBackground = false;
  Request("QZGameSettings");
  // A refusal must change nothing else: one denial goes out, the background list stays empty and
  // the parent centre keeps the screen.
  EXPECT_EQ(answers, (std::vector<std::string>{"denied QZGameSettings"}));
  EXPECT_TRUE(BackgroundKeys().empty());
  EXPECT_TRUE(Modules::Script("QZMyCenter").onScreen);
}

TEST_F(ScreenArbitration, TheBackgroundStackRestoresTheMostRecentModuleThatAccepts) {
  // The parent centre goes back first, then game settings over it; analytics then takes the screen.
  Modules::Script("QZMyCenter").onScreen = true;
  Request("QZGameSettings");
  Modules::Script("QZGameSettings").onScreen = true;
  Request("QZAnalytics");
  ASSERT_EQ(BackgroundKeys(), (std::vector<std::string>{"QZMyCenter", "QZGameSettings"}));

  // Game settings cannot come back: it is dropped and the parent centre is restored.
  Modules::Script("QZGameSettings").acceptsScreen = false;
  // Forgets the calls made while modules stepped back, so that only the attempts to restore are
  // compared.
  Modules::Get().calls.clear();
  fakes::PublishOnScreen("QZAnalytics", false);
  // The walk starts at the top of the stack: QZGameSettings is asked and refuses, then QZMyCenter
  // is asked and accepts. Both leave the list, the first because it was dropped and the second
  // because it is on screen.
  EXPECT_EQ(Modules::Get().calls, (std::vector<std::string>{"screen QZGameSettings", "screen QZMyCenter"}));
  EXPECT_TRUE(BackgroundKeys().empty());
  // There is no "QZAnalytics off" here: when a module is restored, listeners hear of the one that
  // took over and not of the one that left.
  EXPECT_EQ(onScreenReports, (std::vector<std::string>{"QZMyCenter on"}));
}

TEST_F(ScreenArbitration, AnOffScreenReportWithNothingToRestoreIsPassedOn) {
  fakes::PublishOnScreen("QZAccount", false);
  // The background list is empty, so no module will take the screen and listeners have to be told
  // that it is free.
  EXPECT_EQ(onScreenReports, (std::vector<std::string>{"QZAccount off"}));
}

TEST_F(ScreenArbitration, DisposeTakesTheRegistryOffTheBus) {
  registry->Dispose();
  // A repeated Dispose must be harmless, and the destructor run by reset below follows as a
  // further release.
  registry->Dispose();
  Request("QZGameSettings");
  fakes::PublishOnScreen("QZAccount", false);
  // Neither granted nor denied: with the registry off the bus, nobody answers the request.
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(onScreenReports.empty());

  // Destroying a registry also leaves the bus.
  registry.reset();
  // The fixture subscribes only to the granted and denied events, so a count above zero on these
  // two would be an entry left behind after the registry.
  EXPECT_EQ(QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().SubscriberCount(), 0u);
  EXPECT_EQ(QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().SubscriberCount(), 0u);
}

}  // namespace
