/*
 * Covers the SFX and Music switches at two levels: the proxy that keeps them in StoredSettings,
 * and the manager that picks one proxy and passes on its state and changes. The proxy tests write
 * or read the stored keys directly. The manager tests mostly use FakeSettingsProxy, handed to
 * discovery through UseImplementersInWorld, and keep a pointer to it so they can flip switches and
 * inspect listeners. The implementers have to be set before a manager is constructed, because the
 * constructor makes the selection.
 */
#include "framework/core/QZGameSettingsProxyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/QZGameSettingsProxy.h"
#include "support/LogCapture.h"

using QZ::Base::QZBaseImplementer;
using QZ::Base::QZBaseReflectionHelper;
using namespace QZ::Base::GameSettings;

namespace {

using Change = std::pair<QZGameSettingsProxySetting, bool>;

// World settings for the tests that look for messages of the manager in a LogCapture.
engine::WorldConfig DevLogWorld() {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  return config;
}

TEST(QZGameSettingsProxy, SwitchesNeverStoredReadAsOn) {
  engine::HeadlessHost host;
  QZGameSettingsProxy proxy;
  EXPECT_TRUE(proxy.GetSettingState(QZGameSettingsProxySetting::SFX));
  EXPECT_TRUE(proxy.GetSettingState(QZGameSettingsProxySetting::Music));
  // Reading a missing switch gives the default without writing it back, so the key stays absent.
  EXPECT_FALSE(engine::StoredSettings::HasKey("QZGameSettings_SFX"));
}

TEST(QZGameSettingsProxy, StoredSwitchesAreOnOnlyAtOne) {
  // The values 2 and -1 show that the test is for exactly 1 and not for any nonzero number.
  const std::vector<std::pair<int, bool>> cases = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [stored, on] : cases) {
    SCOPED_TRACE(stored);
    engine::HeadlessHost host;
    engine::StoredSettings::SetInt("QZGameSettings_Music", stored);
    QZGameSettingsProxy proxy;
    EXPECT_EQ(proxy.GetSettingState(QZGameSettingsProxySetting::Music), on);
    // Music was the only key written, so SFX has to keep its default: the switches don't share a
    // key.
    EXPECT_TRUE(proxy.GetSettingState(QZGameSettingsProxySetting::SFX));
  }
}

TEST(QZGameSettingsProxy, ASwitchFlipIsStoredAndReported) {
  engine::HeadlessHost host;
  QZGameSettingsProxy proxy;
  std::vector<Change> changes;
  proxy.AddOnSettingChanged([&changes](QZGameSettingsProxySetting s, bool on) { changes.emplace_back(s, on); });
  proxy.SetSettingState(QZGameSettingsProxySetting::SFX, false);

  EXPECT_EQ(changes, (std::vector<Change>{{QZGameSettingsProxySetting::SFX, false}}));
  // The fallback of 7 tells a stored 0 from a missing key, which would give 7 here.
  EXPECT_EQ(engine::StoredSettings::GetInt("QZGameSettings_SFX", 7), 0);
  // A newly built proxy has seen no call to SetSettingState, so the off state can come only from
  // the store.
  EXPECT_FALSE(QZGameSettingsProxy().GetSettingState(QZGameSettingsProxySetting::SFX));
}

TEST(QZGameSettingsProxy, InstanceIsTheLatestUntilDisposed) {
  engine::HeadlessHost host;
  EXPECT_EQ(QZGameSettingsProxy::Instance(), nullptr);
  QZGameSettingsProxy first;
  EXPECT_EQ(QZGameSettingsProxy::Instance(), &first);
  {
    QZGameSettingsProxy second;
    EXPECT_EQ(QZGameSettingsProxy::Instance(), &second);
    second.Dispose();
    // Disposing the latest proxy leaves no instance at all. It does not bring back the first one,
    // even though that is still alive.
    EXPECT_EQ(QZGameSettingsProxy::Instance(), nullptr);
  }
}

// A proxy whose switches a test sets, shared with the test so it can flip them after the manager took it.
class FakeSettingsProxy : public IQZGameSettingsProxy {
 public:
  void AddOnSettingChanged(SettingChangedCallback callback) override { changed.Add(std::move(callback)); }
  void RemoveOnSettingChanged(const SettingChangedCallback& callback) override { changed.Remove(callback); }
  // Only notes the call and leaves the listeners in place, so a listener count taken afterwards
  // isn't hidden by the disposal.
  void Dispose() override { disposed = true; }
  bool GetSettingState(QZGameSettingsProxySetting setting) override {
    return setting == QZGameSettingsProxySetting::SFX ? sfx : music;
  }
  // Sets the field before raising the event, so a listener that asks for the state during the
  // callback already gets the new value.
  void Flip(QZGameSettingsProxySetting setting, bool state) {
    (setting == QZGameSettingsProxySetting::SFX ? sfx : music) = state;
    changed.Invoke(setting, state);
  }

  // The two switches start out different, so a manager that mixed them up would be noticed.
  bool sfx = false;
  bool music = true;
  bool disposed = false;
  QZ::Base::Action<QZGameSettingsProxySetting, bool> changed;
};

// Hands out the given fakes in order, so each manager's proxies can be watched.
QZBaseImplementer<IQZGameSettingsProxy> Giving(std::string name, std::shared_ptr<FakeSettingsProxy> fake) {
  // The factory returns the same object each time it runs. Managers built in the same world
  // therefore share one fake, which lets a test count the listeners of both.
  return {std::move(name), [fake] { return std::shared_ptr<IQZGameSettingsProxy>(fake); }};
}

TEST(QZGameSettingsProxyManager, RelaysTheSelectedProxy) {
  engine::HeadlessHost host(DevLogWorld());
  auto fake = std::make_shared<FakeSettingsProxy>();
  QZBaseReflectionHelper::UseImplementersInWorld<IQZGameSettingsProxy>({Giving("FakeSettingsProxy", fake)});
  test::LogCapture log;
  // Built after the LogCapture, because the selection message is written during construction.
  QZGameSettingsProxyManager manager;

  EXPECT_TRUE(log.Contains("QZGameSettingsProxyManager: Selected settings proxy: FakeSettingsProxy"));
  EXPECT_FALSE(manager.GetSettingState(QZGameSettingsProxySetting::SFX));
  EXPECT_TRUE(manager.GetSettingState(QZGameSettingsProxySetting::Music));
  std::vector<Change> changes;
  manager.OnSettingChanged.Add([&changes](QZGameSettingsProxySetting s, bool on) { changes.emplace_back(s, on); });
  // One flip checks both paths: the event must be relayed with its arguments, and a later read
  // must give the proxy's present value and not the one from construction.
  fake->Flip(QZGameSettingsProxySetting::Music, false);
  EXPECT_EQ(changes, (std::vector<Change>{{QZGameSettingsProxySetting::Music, false}}));
  EXPECT_FALSE(manager.GetSettingState(QZGameSettingsProxySetting::Music));
}

TEST(QZGameSettingsProxyManager, TheFirstOfSeveralProxiesWinsAndTheOthersAreDisposed) {
  engine::HeadlessHost host(DevLogWorld());
  auto first = std::make_shared<FakeSettingsProxy>();
  auto second = std::make_shared<FakeSettingsProxy>();
  auto third = std::make_shared<FakeSettingsProxy>();
  // The other two fakes keep SFX off, so reading it as on identifies the first as the one
  // selected.
  first->sfx = true;
  QZBaseReflectionHelper::UseImplementersInWorld<IQZGameSettingsProxy>(
      {Giving("First", first), Giving("Second", second), Giving("Third", third)});
  test::LogCapture log;
  QZGameSettingsProxyManager manager;

  EXPECT_TRUE(manager.GetSettingState(QZGameSettingsProxySetting::SFX));
  EXPECT_FALSE(first->disposed);
  EXPECT_TRUE(second->disposed);
  EXPECT_TRUE(third->disposed);
  EXPECT_EQ(log.CountContaining("More than 1 IQZGameSettingsProxy exists."), 1);
  // Three proxies still give a single error in total, not one for each surplus proxy.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  // The surplus proxy must be left without a listener from the manager, or its changes would be
  // relayed as well.
  EXPECT_EQ(second->changed.Count(), 0u);
}

TEST(QZGameSettingsProxyManager, WithoutAProxyEverySwitchReadsOff) {
  engine::HeadlessHost host;
  // An empty list also hides the framework's QZGameSettingsProxy, whose unstored switches would
  // read as on.
  QZBaseReflectionHelper::UseImplementersInWorld<IQZGameSettingsProxy>({});
  QZGameSettingsProxyManager manager;
  EXPECT_FALSE(manager.GetSettingState(QZGameSettingsProxySetting::SFX));
  EXPECT_FALSE(manager.GetSettingState(QZGameSettingsProxySetting::Music));
}

TEST(QZGameSettingsProxyManager, TheRealProxyReadsTheStoredSwitches) {
  engine::HeadlessHost host;
  engine::StoredSettings::SetInt("QZGameSettings_Music", 0);
  // No implementers are replaced in this world, so discovery supplies the framework's own proxy.
  // With only Music stored as 0, SFX reads as on by default.
  QZGameSettingsProxyManager manager;
  EXPECT_TRUE(manager.GetSettingState(QZGameSettingsProxySetting::SFX));
  EXPECT_FALSE(manager.GetSettingState(QZGameSettingsProxySetting::Music));

  std::vector<Change> changes;
  manager.OnSettingChanged.Add([&changes](QZGameSettingsProxySetting s, bool on) { changes.emplace_back(s, on); });
  ASSERT_NE(QZGameSettingsProxy::Instance(), nullptr);
  // The flip goes to the proxy that the manager created, found through Instance, and must come out
  // of the manager's own event.
  QZGameSettingsProxy::Instance()->SetSettingState(QZGameSettingsProxySetting::Music, true);
  EXPECT_EQ(changes, (std::vector<Change>{{QZGameSettingsProxySetting::Music, true}}));
}

TEST(QZGameSettingsProxyManager, ALaterManagerTakesOverAndAGoneOneIsNoLongerCalled) {
  engine::HeadlessHost host;
  auto fake = std::make_shared<FakeSettingsProxy>();
  QZBaseReflectionHelper::UseImplementersInWorld<IQZGameSettingsProxy>({Giving("Fake", fake)});
  // Held by pointer so that the older manager can be destroyed while the newer one is still in
  // use.
  auto first = std::make_unique<QZGameSettingsProxyManager>();
  EXPECT_EQ(QZGameSettingsProxyManager::Instance(), first.get());
  QZGameSettingsProxyManager second;
  EXPECT_EQ(QZGameSettingsProxyManager::Instance(), &second);

  first.reset();
  // The destructor of the older manager must not clear an Instance that already belongs to the
  // newer one.
  EXPECT_EQ(QZGameSettingsProxyManager::Instance(), &second);
  EXPECT_EQ(fake->changed.Count(), 1u);  // only the live manager still listens
  int relayed = 0;
  second.OnSettingChanged.Add([&relayed](QZGameSettingsProxySetting, bool) { ++relayed; });
  // The first manager no longer exists, so a subscription left behind would call into a destroyed
  // object here.
  fake->Flip(QZGameSettingsProxySetting::SFX, true);
  EXPECT_EQ(relayed, 1);
}

}  // namespace
