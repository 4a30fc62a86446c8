/*
 * Exercises the life of the QZBase root component inside a headless engine world: creation on
 * first access, survival of scene loads, removal of surplus copies and rebuilding after
 * destruction. Each test sets up its HeadlessHost before touching the root. A test that needs
 * certain configuration values plants them as a text asset ahead of Instance(), because the root
 * reads them while it initialises. CountRoots then searches the world itself instead of trusting
 * the accessor, and the observing proxy reports through a global what a service sees from inside
 * that initialisation.
 */
#include "framework/root/QZBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/IQZGameSettingsProxy.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/QZGameSettingsProxyManager.h"
#include "framework/core/QZPromotionProxyManager.h"
#include "framework/core/events/OnTestModeToggledEvent.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace QZ::Base;
using QZ::Base::GameSettings::IQZGameSettingsProxy;
using QZ::Base::GameSettings::QZGameSettingsProxySetting;

namespace {

// Affects roots made after the call. A second call under the same asset name replaces the text,
// which the rebuild test relies on to tell a fresh read from a remembered one.
void UseRuntimeData(const std::string& text) {
  engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(text),
                               engine::TextAsset::StaticAssetType());
}

// Counts components, not objects, so two roots on one object give 2. The persistent scene is added
// by hand after the indexed scenes; if the index range covered it too, a single root would be
// counted twice.
int CountRoots() {
  int roots = 0;
  auto count = [&roots](engine::Scene scene) {
    for (engine::SceneObject* object : scene.GetRootObjects()) {
      object->VisitSubtree(true, [&roots](engine::SceneObject* o) {
        roots += static_cast<int>(o->GetComponents<QZBase>().size());
        return true;
      });
    }
  };
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) count(scenes.GetSceneAt(i));
  count(scenes.PersistentScene());
  return roots;
}

// Made while the root initialises: shows what a service built then sees of the root.
struct Observation {
  QZBase* root = nullptr;
  bool configurationRead = false;
  int made = 0;
};
// Global because the framework constructs the proxy without arguments, leaving no way to hand it a
// test's local variable.
Observation observed;

class ObservingSettingsProxy : public IQZGameSettingsProxy {
 public:
  // Calls Instance() while the outer Instance() call that triggered this construction is still
  // running. That works only if the root is registered, and its configuration parsed, before its
  // services are built; otherwise the pointer would differ or the version would not match.
  ObservingSettingsProxy() {
    ++observed.made;
    observed.root = QZBase::Instance();
    observed.configurationRead = observed.root->RuntimeCoreData().baseInformationData.version == "observed";
  }
  void AddOnSettingChanged(SettingChangedCallback) override {}
  void RemoveOnSettingChanged(const SettingChangedCallback&) override {}
  void Dispose() override {}
  bool GetSettingState(QZGameSettingsProxySetting) override { return true; }
};

TEST(QZBase, TheFirstAccessMakesOnePersistentRootThatHoldsTheConfiguration) {
  engine::HeadlessHost host;
  UseRuntimeData(R"({"baseInformationData": {"version": "observed", "killOutgoingTraffic": true}})");
  // The global outlives a single test, so it is cleared before the count of constructions is
  // relied on.
  observed = {};
  // Has to come before the first Instance(), since the proxy type is chosen and constructed during
  // that call. The check below it shows that registering alone makes no root.
  QZBaseReflectionHelper::UseImplementersInWorld<IQZGameSettingsProxy>(
      {QZBaseImplementer<IQZGameSettingsProxy>::Of<ObservingSettingsProxy>("ObservingSettingsProxy")});
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);

  QZBase* root = QZBase::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(QZBase::Instance(), root);
  EXPECT_EQ(root->GetSceneObject()->Name(), "QZBase");
  // Living in the persistent scene is what lets the root outlast scene loads.
  EXPECT_EQ(root->GetSceneObject()->SceneHandle(), host.GetWorld().Scenes().PersistentScene().handle);
  EXPECT_TRUE(root->RuntimeCoreData().baseInformationData.killOutgoingTraffic);
  EXPECT_EQ(CountRoots(), 1);

  // Services made during initialisation reach this root, with the configuration already read.
  EXPECT_EQ(observed.made, 1);
  EXPECT_EQ(observed.root, root);
  EXPECT_TRUE(observed.configurationRead);
  EXPECT_NE(GameSettings::QZGameSettingsProxyManager::Instance(), nullptr);
  EXPECT_NE(Promotion::QZPromotionProxyManager::Instance(), nullptr);
}

TEST(QZBase, ExistingInstanceNeverMakesARoot) {
  engine::HeadlessHost host;
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);
  EXPECT_EQ(CountRoots(), 0);
  QZBase* root = QZBase::Instance();
  EXPECT_EQ(QZBase::ExistingInstance(), root);
}

TEST(QZBase, TheRootSurvivesSceneLoads) {
  engine::HeadlessHost host;
  host.GetWorld().Scenes().RegisterScene("Next", [](engine::Scene) { engine::SceneObject::Create("Thing"); });
  QZBase* root = QZBase::Instance();
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("Next"));
  host.StepFrames(2);
  // Instance() would rebuild a lost root and the count would still be 1, so the comparison with
  // the earlier pointer is what shows survival.
  EXPECT_EQ(QZBase::Instance(), root);
  EXPECT_EQ(CountRoots(), 1);
}

TEST(QZBase, ARootMadeWhileASceneIsBuiltStays) {
  engine::HeadlessHost host;
  QZBase* made = nullptr;
  // The root is first requested from inside the scene's builder, when new objects such as
  // "Handler" go into the scene being built. The root must not be tied to that scene.
  host.GetWorld().Scenes().RegisterScene("Intro", [&made](engine::Scene) {
    engine::SceneObject::Create("Handler");
    made = QZBase::Instance();
  });
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("Intro"));
  host.StepFrames(2);
  ASSERT_NE(made, nullptr);
  // Uses ExistingInstance() so that a lost root shows up as null instead of being quietly rebuilt
  // by the check itself.
  EXPECT_EQ(QZBase::ExistingInstance(), made);
  EXPECT_EQ(CountRoots(), 1);
}

TEST(QZBase, EveryCallerSharesTheOneConfiguration) {
  engine::HeadlessHost host;
  QZBaseRuntimeCoreData& first = QZBase::Instance()->RuntimeCoreData();
  QZBaseRuntimeCoreData& second = QZBase::Instance()->RuntimeCoreData();
  // Comparing addresses rules out two equal copies. Since the reference is writable, a change made
  // by one caller is seen by the next without any publishing step.
  EXPECT_EQ(&first, &second);
  first.gameInformationData.storeURL = "market://farm";
  EXPECT_EQ(second.gameInformationData.storeURL, "market://farm");
}

TEST(QZBase, ASecondRootRemovesItselfAndTheFirstStaysInCharge) {
  engine::HeadlessHost host;
  QZBase* root = QZBase::Instance();
  // Opened after the first root exists, so the count below covers just the messages of the second
  // one.
  test::LogCapture log;
  engine::SceneObject* other = engine::SceneObject::Create("Other");
  // Ref turns false once its object is destroyed, whereas a raw pointer would dangle. The frame
  // stepped next gives the removal time to take effect.
  engine::Ref<QZBase> second = other->AddComponent<QZBase>();
  host.StepFrames(1);

  EXPECT_FALSE(second);
  EXPECT_EQ(QZBase::Instance(), root);
  EXPECT_EQ(CountRoots(), 1);
  EXPECT_EQ(log.CountContaining("the one added to \"Other\" removes itself"), 1);
}

TEST(QZBase, AStrayRootWithoutAFirstOneRemovesItselfToo) {
  engine::HeadlessHost host;
  // Adding the component by hand does not promote it to the root, even with the place vacant; a
  // root comes into being through Instance().
  engine::Ref<QZBase> stray = engine::SceneObject::Create("Stray")->AddComponent<QZBase>();
  host.StepFrames(1);
  EXPECT_FALSE(stray);
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);
}

TEST(QZBase, AfterTheRootIsDestroyedTheNextAccessBuildsANewOneAndReadsTheConfigurationAgain) {
  engine::HeadlessHost host;
  UseRuntimeData(R"({"baseInformationData": {"version": "1"}})");
  engine::Ref<QZBase> first = QZBase::Instance();
  // The managers made with the root go with it: after the frame step both the root and the
  // promotion manager are reported as null.
  engine::Object::Destroy(first->GetSceneObject());
  host.StepFrames(1);
  ASSERT_FALSE(first);
  EXPECT_EQ(QZBase::ExistingInstance(), nullptr);
  EXPECT_EQ(Promotion::QZPromotionProxyManager::Instance(), nullptr);

  UseRuntimeData(R"({"baseInformationData": {"version": "2"}})");
  QZBase* second = QZBase::Instance();
  // Reading "2" proves that the new root parsed the asset again and kept nothing from its
  // predecessor.
  EXPECT_EQ(second->RuntimeCoreData().baseInformationData.version, "2");
  EXPECT_EQ(CountRoots(), 1);
  EXPECT_NE(Promotion::QZPromotionProxyManager::Instance(), nullptr);
}

TEST(QZBase, EveryRootHearsTestModesStateOnceAlsoWhenMadeAgain) {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  engine::HeadlessHost host(config);
  test::LogCapture log;
  std::vector<bool> toggled;
  // Subscribed before any root exists, because the state is published during initialisation and
  // would otherwise be missed.
  EventAggregator::QZBaseEventAggregator::GetEvent<EventAggregator::OnTestModeToggledEvent>().Subscribe(
      [&](bool enabled) { toggled.push_back(enabled); });

  engine::Ref<QZBase> first = QZBase::Instance();
  EXPECT_EQ(toggled, std::vector<bool>{false});
  EXPECT_EQ(log.CountContaining("Disabling test mode."), 1);
  engine::Object::Destroy(first->GetSceneObject());
  host.StepFrames(1);
  ASSERT_FALSE(first);

  QZBase::Instance();
  QZBase::Instance();
  // Three calls to Instance() built two roots, so there are two entries: repeating the call on a
  // living root publishes nothing.
  EXPECT_EQ(toggled, (std::vector<bool>{false, false}));
  EXPECT_EQ(log.CountContaining("Disabling test mode."), 2);
}

TEST(QZBase, InitialisationLogsThroughTheFacadeWithTheRootsTag) {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  engine::HeadlessHost host(config);
  test::LogCapture log;
  QZBase::Instance();
  EXPECT_TRUE(log.Contains("<color=orange>QZBase</color>: Initializing!"));
  EXPECT_TRUE(log.Contains("<color=orange>QZBase</color>: Initialization complete."));
  EXPECT_TRUE(log.Contains("<color=orange>QZBaseData</color>: Reading runtime core data."));
}

TEST(QZBase, AMissingConfigurationStillMakesARoot) {
  // An empty assets directory leaves no configuration to find. It is declared before the host so
  // that it is destroyed after it.
  test::TempDir emptyAssets;
  engine::WorldConfig config;
  config.assetsDir = emptyAssets.Path();
  engine::HeadlessHost host(config);
  QZBase* root = QZBase::Instance();
  ASSERT_NE(root, nullptr);
  // With nothing read, the record keeps its defaults, and this one is false.
  EXPECT_FALSE(root->RuntimeCoreData().myCenterInformationData.enabled);
}

}  // namespace
