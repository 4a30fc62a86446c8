/*
 * Runs the framework's whole launch in a headless host, with fake modules and a loopback server
 * standing in for the data service. A launch loads the "QZBase" text table, then the modules, then
 * starts the data fetch and announces itself as launched; the reply is handed out in parts
 * afterwards. The fixture turns each announcement on the event bus into an entry in one list, so
 * the tests can compare the order of events as well as their number. Start must run before a test
 * uses the host, the log or the root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevConsoleService.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/DevConsoleDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "framework/FrameworkTypes.h"
#include "framework/root/QZBase.h"
#include "framework/root/QZBaseConsoleCommands.h"
#include "framework/root/QZWeChatExample.h"
#include "framework/core/events/OnAllDataReceivedEvent.h"
#include "framework/core/events/OnDataFetchFailureEvent.h"
#include "framework/core/events/OnDataFetchNotAllowedEvent.h"
#include "framework/core/events/OnDataFetchStartedEvent.h"
#include "framework/core/events/OnDataReFetchRequestedEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnUtilitiesAndModulesLaunchedEvent.h"
#include "framework/data/QZBaseDataFetcher.h"
#include "support/LogCapture.h"
#include "tests/framework/core/FakeModuleProxies.h"

using namespace QZ::Base;
using namespace QZ::Base::EventAggregator;
using fakes::Modules;

namespace {

// The myCenterData part is handed to its module as JSON text, so the tests expect exactly
// {"news":[1]} from it, while storeURL ends up in the root's core data.
const std::string kReply = R"({"myCenterData":{"news":[1]},"gameData":{"countryCode":"cn","storeURL":"market://farm"}})";

// Owns launched callbacks in tests, so one can be destroyed under the root.
class LaunchListener : public engine::Component {
  ENGINE_TYPE(LaunchListener, engine::Component)
 public:
  void HandleLaunched() { ++launches; }
  int launches = 0;
};

// The framework's launch against a data service on loopback, with fake modules for the system's five.
class QZBaseLaunch : public ::testing::Test {
 protected:
  QZBaseLaunch() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
    // The fakes keep their calls and scripts outside the fixture, so they are cleared here or one
    // test's counts would leak into the next.
    Modules::Reset();
    server.Script("/", Reply(200, kReply));
  }
  // The destructor body runs before the members are destroyed, so the server has stopped answering
  // by the time the host is torn down.
  ~QZBaseLaunch() override { server.Stop(); }

  void Start(const std::string& runtimeData = {}) {
    engine::WorldConfig config;
    // Many checks read the log, which stays empty unless this is exactly "true".
    config.settings["dev-log"] = "true";
    config.settings["data-url"] = server.Url("/");
    host = std::make_unique<engine::HeadlessHost>(config);
    log = std::make_unique<test::LogCapture>();
    // Runtime data is read from the resources by name, so it must be in place before the root is
    // created further down. With no text given, nothing is added.
    if (!runtimeData.empty()) {
      engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(runtimeData),
                                   engine::TextAsset::StaticAssetType());
    }
    fakes::UseModules(fakes::SystemModules());
    // Subscribed before the root exists and before any launch, so not even the earliest
    // announcement is missed.
    Record<OnDataFetchStartedEvent>("started");
    Record<OnDataFetchNotAllowedEvent>("not allowed");
    Record<OnDataFetchFailureEvent>("failed");
    Record<OnUtilitiesAndModulesLaunchedEvent>("launched");
    Record<OnAllDataReceivedEvent>("all data");
    QZBaseEventAggregator::GetEvent<OnMyCenterDataReceivedEvent>().Subscribe(
        [this](const std::string& part) { road.push_back("my centre " + part); });
    // The world owns the root; this pointer is borrowed and is of no use once a test has destroyed
    // the root's object.
    root = QZBase::Instance();
    root->OnUtilitiesAndModulesLaunched.Add([this] { ++launchedCallbacks; });
    root->OnIsOnScreen.Add([this](const std::string& key, bool on) { relays.push_back(key + (on ? " on" : " off")); });
  }
  template <class E>
  void Record(const std::string& name) {
    // The name is captured by value because the caller's string is gone long before the event
    // fires.
    QZBaseEventAggregator::GetEvent<E>().Subscribe([this, name] { road.push_back(name); });
  }
  static engine::LoopbackHttpServer::Reply Reply(int status, std::string body) {
    engine::LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/json";
    return reply;
  }
  bool StepUntilRoad(const std::string& entry, size_t count = 1) {
    // Counts entries and does not just look for one, so a test can wait for the second launch or
    // the second delivery while the first is still in the list.
    return host->StepUntil([&] { return std::count(road.begin(), road.end(), entry) >= static_cast<long>(count); }, 60);
  }
  QZBaseDataFetcher::QZBaseDataFetcherState FetcherState() { return QZBaseDataFetcher::Instance()->State(); }

  engine::LoopbackHttpServer server;
  std::unique_ptr<engine::HeadlessHost> host;
  std::unique_ptr<test::LogCapture> log;
  QZBase* root = nullptr;
  std::vector<std::string> road;
  std::vector<std::string> relays;
  int launchedCallbacks = 0;
};

TEST_F(QZBaseLaunch, LoadsTheTextTableThenTheModulesThenFetchesAndHandsTheDataOut) {
  Start();
  root->LaunchUtilitiesAndModules();
  // Nothing has been stepped yet, so the table is still being read and no module may have been
  // asked to load.
  EXPECT_TRUE(Modules::Get().calls.empty());  // the "QZBase" table comes first

  ASSERT_TRUE(StepUntilRoad("all data"));
  EXPECT_EQ(Modules::Get().calls, (std::vector<std::string>{"load QZMyCenter", "load QZUpdater", "load QZGameSettings",
                                                            "load QZAnalytics", "load QZAccount"}));
  // "started" comes before "launched" because the launch sets the fetch going and does not wait
  // for its reply. The single part goes out before the closing "all data".
  EXPECT_EQ(road, (std::vector<std::string>{"started", "launched", "my centre {\"news\":[1]}", "all data"}));
  EXPECT_EQ(launchedCallbacks, 1);
  EXPECT_EQ(root->DataFetcherJSON(), kReply);
  EXPECT_EQ(root->RuntimeCoreData().gameInformationData.storeURL, "market://farm");
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(log->Contains("Loading enabled modules."));
  EXPECT_TRUE(log->Contains("Fetching the data complete.\n" + kReply));
  EXPECT_TRUE(log->Contains("Utilities and modules launched."));
}

TEST_F(QZBaseLaunch, WithOutgoingTrafficKilledTheLaunchStillCompletesWithoutARequest) {
  // The same launch with traffic switched off in the runtime data: the refusal takes the place of
  // "started", and the launch must complete even so.
  Start(R"({"baseInformationData": {"killOutgoingTraffic": true}, "myCenterInformationData": {"enabled": true}})");
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("launched"));
  EXPECT_EQ(road, (std::vector<std::string>{"not allowed", "launched"}));
  EXPECT_EQ(launchedCallbacks, 1);
  EXPECT_TRUE(log->Contains("Outgoing traffic is not allowed. Data fetching will not start."));

  // A forced re-fetch is refused the same way.
  QZBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
  // Steps on so that a request sent by mistake would have time to reach the server before the
  // count is checked.
  host->StepFrames(10);
  EXPECT_EQ(road, (std::vector<std::string>{"not allowed", "launched", "not allowed"}));
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(QZBaseLaunch, ASecondLaunchNotifiesAgainWithoutFetchingAgainOrDoublingTheRelays) {
  Start();
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("all data"));
  // The data is already there, so this launch loads the modules again and notifies again but
  // leaves the fetch out.
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("launched", 2));
  host->StepFrames(5);

  EXPECT_EQ(launchedCallbacks, 2);
  EXPECT_EQ(Modules::Script("QZAccount").loads, 2);
  EXPECT_EQ(std::count(road.begin(), road.end(), "started"), 1);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(log->Contains("Data is already present or is being fetched now."));

  // Each on-screen change is relayed once, however often the launch ran.
  fakes::PublishOnScreen("QZGameSettings", true);
  // One entry after two launches shows that the second did not add another relay; a doubled
  // subscription would list "QZGameSettings on" twice.
  EXPECT_EQ(relays, (std::vector<std::string>{"QZGameSettings on"}));
  EXPECT_TRUE(log->Contains("Module with a key QZGameSettings is  on the screen."));
  fakes::PublishOnScreen("QZGameSettings", false);
  EXPECT_TRUE(log->Contains("Module with a key QZGameSettings is  not  on the screen."));

  // And a re-fetch request, subscribed by each launch, starts one fetch.
  QZBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
  ASSERT_TRUE(StepUntilRoad("all data", 2));
  EXPECT_EQ(std::count(road.begin(), road.end(), "started"), 2);
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(log->Contains("Refetch data request received."));
}

TEST_F(QZBaseLaunch, AReFetchRequestForcesAFetchThatIsUnderWay) {
  engine::LoopbackHttpServer::Reply held = Reply(200, kReply);
  // The server keeps this reply back, which pins the fetch in its running state for as long as the
  // test needs it.
  held.holdUntilReleased = true;
  server.Script("/", held);
  Start();
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("launched"));
  // Waits until the request has really arrived, so that the re-fetch below interrupts a fetch in
  // progress and not one still about to begin.
  ASSERT_TRUE(host->StepUntil([this] { return server.RequestCount() >= 1; }, 10));
  ASSERT_EQ(FetcherState(), QZBaseDataFetcher::QZBaseDataFetcherState::Fetching);

  // The second request gets an immediate reply while the first is still held, so the data can only
  // come from the forced fetch.
  server.Script("/", Reply(200, kReply));
  QZBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
  ASSERT_TRUE(StepUntilRoad("all data"));
  EXPECT_EQ(std::count(road.begin(), road.end(), "started"), 2);
  EXPECT_EQ(server.RequestCount(), 2u);
  // Lets the held reply go before the fixture stops the server.
  server.ReleaseHeld();
}

TEST_F(QZBaseLaunch, AFailedFetchIsAnnouncedAndTheNextLaunchFetchesAgain) {
  server.Script("/", Reply(500, "down"));
  Start();
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("failed"));
  EXPECT_TRUE(log->Contains("Announcing the data fetch failure."));
  // A single fetch tries again by itself: with each answer being a 500, seven requests go out
  // before the failure is announced once.
  EXPECT_EQ(server.RequestCount(), 7u);

  server.Script("/", Reply(200, kReply));
  // After a failure no data is present, so an ordinary launch fetches again without an explicit
  // re-fetch request.
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("all data"));
  EXPECT_EQ(road, (std::vector<std::string>{"started", "launched", "failed", "started", "launched",
                                            "my centre {\"news\":[1]}", "all data"}));
}

TEST_F(QZBaseLaunch, TwoLaunchRequestsWhileTheTableLoadsLoadTheModulesOnce) {
  Start();
  root->LaunchUtilitiesAndModules();
  // Comes while the table is still loading, so the two requests merge into one launch with one
  // notification. This fits the language manager's rule that a newer request replaces the waiting
  // callback. A launch requested after the first has finished counts as a new one.
  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("launched"));
  host->StepFrames(5);
  EXPECT_EQ(Modules::Script("QZMyCenter").loads, 1);
  EXPECT_EQ(launchedCallbacks, 1);
}

TEST_F(QZBaseLaunch, ALaunchedCallbackOfADestroyedObjectIsDroppedAndTheEventStillGoesOut) {
  Start();
  auto* listener = engine::SceneObject::Create("Listener")->AddComponent<LaunchListener>();
  // The callback is bound to its owning component, which is how the event can tell later that the
  // owner is gone.
  root->OnUtilitiesAndModulesLaunched.Add({listener, &LaunchListener::HandleLaunched});
  // Clearing also removes the fixture's own callback, so after the next line the listener's is the
  // single one left and the final count speaks for it alone.
  root->OnUtilitiesAndModulesLaunched.Clear();
  root->OnUtilitiesAndModulesLaunched.Add({listener, &LaunchListener::HandleLaunched});
  engine::Object::DestroyImmediate(listener->GetSceneObject());

  root->LaunchUtilitiesAndModules();
  ASSERT_TRUE(StepUntilRoad("launched"));
  // The dead callback is removed during the launch and not called, while the bus announcement
  // awaited above still goes out.
  EXPECT_EQ(root->OnUtilitiesAndModulesLaunched.Count(), 0u);
}

TEST_F(QZBaseLaunch, IsOnScreenAsksTheRegistryAndTheConsoleCommandLogsIt) {
  engine::HeadlessHost bare;
  EXPECT_FALSE(QZBase::IsOnScreen());
  // Asking whether something is on screen must not create a root as a side effect.
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);

  Start();
  engine::DevConsoleDriver tester;
  ASSERT_TRUE(tester.Invoke("LogCurrentModuleOnScreen"));
  EXPECT_TRUE(log->Contains("QZBase IsOnScreen = False"));
  // The fake now reports itself on screen. The static query and the console command both follow
  // it, with no event published.
  Modules::Script("QZAnalytics").onScreen = true;
  EXPECT_TRUE(QZBase::IsOnScreen());
  ASSERT_TRUE(tester.Invoke("LogCurrentModuleOnScreen"));
  EXPECT_TRUE(log->Contains("QZBase IsOnScreen = True"));

  const engine::ConsoleCommand* command =
      host->GetWorld().Service<engine::DevConsoleService>().FindCommand("LogCurrentModuleOnScreen");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->description, "Logs The Current Module On Screen");
  QZBaseConsoleCommands* commands = QZBaseConsoleCommands::Instance();
  // Initializing twice must keep the same instance and must not register the command a second
  // time.
  QZBaseConsoleCommands::Initialize();
  EXPECT_EQ(QZBaseConsoleCommands::Instance(), commands);
  EXPECT_FALSE(log->Contains("registered again"));
}

TEST_F(QZBaseLaunch, DestroyingTheRootTakesTheRegistryOffTheBus) {
  Start();
  // The fixture does not subscribe to this event itself, so the count belongs to the root's side
  // and has to fall to zero with it. A subscription left behind would call into a destroyed
  // object.
  EXPECT_GT(QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().SubscriberCount(), 0u);
  engine::Object::DestroyImmediate(root->GetSceneObject());
  EXPECT_EQ(QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().SubscriberCount(), 0u);
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);
}

TEST_F(QZBaseLaunch, TheSampleSceneLaunchesTheFrameworkAndLetsGoWhenDestroyed) {
  Start();
  // The test requests no launch itself: booting the scene is enough, because the sample in it does
  // so. Start comes first, so the recording subscriptions are in place by then.
  ASSERT_TRUE(host->GetWorld().Boot("QZBaseSample"));
  ASSERT_TRUE(StepUntilRoad("all data"));
  auto* sample = engine::ObjectFinder::Find("QZWeChatExample")->GetComponent<QZWeChatExample>();
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->LaunchesSeen(), 1);
  EXPECT_EQ(root->OnUtilitiesAndModulesLaunched.Count(), 2u);  // the fixture's and the sample's

  sample->OnBtnTest();
  EXPECT_TRUE(log->Contains("QZBase IsOnScreen = False"));
  engine::Object::DestroyImmediate(sample->GetSceneObject());
  // The sample takes its callback back when it is destroyed, without waiting for another launch to
  // drop it; what remains is the fixture's.
  EXPECT_EQ(root->OnUtilitiesAndModulesLaunched.Count(), 1u);
}

}  // namespace
