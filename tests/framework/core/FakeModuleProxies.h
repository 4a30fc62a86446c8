#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/QZBaseGameProxy.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"

namespace fakes {

// How one fake module behaves and what was asked of it; one script per key for the current test.
struct ModuleScript {
  bool reportsInsideLoad = true;
  bool acceptsBackground = true;
  bool acceptsScreen = true;
  bool onScreen = false;
  bool inBackground = false;
  int loads = 0;
};

struct Modules {
  std::map<std::string, ModuleScript> scripts;
  std::vector<std::string> calls;  // "load KEY", "background KEY", "screen KEY" in call order
  std::vector<std::string> created;  // class names, in creation order

  static Modules& Get() {
    static Modules modules;
    return modules;
  }
  static void Reset() { Get() = Modules(); }
  static ModuleScript& Script(const std::string& key) { return Get().scripts[key]; }
};

inline void PublishReady(const std::string& key) {
  QZ::Base::EventAggregator::QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnModuleInitializedEvent>()
      .Publish(key);
}
inline void PublishOnScreen(const std::string& key, bool onScreen) {
  QZ::Base::EventAggregator::QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnModuleOnScreenEvent>()
      .Publish(key, onScreen);
}

// A module that behaves as the real ones do: it reports ready (at once or when the test says), and
// when it moves on or off the screen it reports that on the bus itself.
class FakeModule : public QZ::Base::IQZBaseModuleProxy {
 public:
  FakeModule(std::string key, std::string className) : key(std::move(key)) {
    Modules::Get().created.push_back(std::move(className));
  }
  void LoadAndInitializeModule() override {
    Modules::Get().calls.push_back("load " + key);
    ++Script().loads;
    if (Script().reportsInsideLoad) PublishReady(key);
  }
  std::string GetModuleKey() override { return key; }
  bool IsModuleOnScreen() override { return Script().onScreen; }
  bool IsModuleInTheBackground() override { return Script().inBackground; }
  bool TryMoveModuleToScreen() override {
    Modules::Get().calls.push_back("screen " + key);
    if (!Script().acceptsScreen) return false;
    Script().inBackground = false;
    Script().onScreen = true;
    PublishOnScreen(key, true);
    return true;
  }
  bool TryMoveModuleToBackground() override {
    Modules::Get().calls.push_back("background " + key);
    if (!Script().acceptsBackground) return false;
    Script().inBackground = true;
    Script().onScreen = false;
    PublishOnScreen(key, false);
    return true;
  }

 private:
  ModuleScript& Script() { return Modules::Script(key); }
  std::string key;
};

struct FakeUpdater : FakeModule { FakeUpdater() : FakeModule("QZUpdater", "FakeUpdater") {} };
struct FakeMyCenter : FakeModule { FakeMyCenter() : FakeModule("QZMyCenter", "FakeMyCenter") {} };
struct FakeGameSettings : FakeModule { FakeGameSettings() : FakeModule("QZGameSettings", "FakeGameSettings") {} };
struct FakeAnalytics : FakeModule { FakeAnalytics() : FakeModule("QZAnalytics", "FakeAnalytics") {} };
struct FakeAccount : FakeModule { FakeAccount() : FakeModule("QZAccount", "FakeAccount") {} };
// A second proxy for game settings, declared later.
struct FakeGameSettingsLater : FakeModule { FakeGameSettingsLater() : FakeModule("QZGameSettings", "FakeGameSettingsLater") {} };
struct FakeGame : QZ::Base::QZBaseGameProxy {};

using Entry = QZ::Base::QZBaseImplementer<QZ::Base::IQZBaseModuleProxy>;

// The system's five module proxies in their declaration order.
inline std::vector<Entry> SystemModules() {
  return {Entry::Of<FakeUpdater>("FakeUpdater"), Entry::Of<FakeMyCenter>("FakeMyCenter"),
          Entry::Of<FakeGameSettings>("FakeGameSettings"), Entry::Of<FakeAnalytics>("FakeAnalytics"),
          Entry::Of<FakeAccount>("FakeAccount")};
}

inline void UseModules(std::vector<Entry> entries) {
  QZ::Base::QZBaseReflectionHelper::UseImplementersInWorld<QZ::Base::IQZBaseModuleProxy>(std::move(entries));
}

// A configuration with exactly these module keys enabled.
inline QZ::Base::QZBaseRuntimeCoreData Enabled(const std::vector<std::string>& keys) {
  QZ::Base::QZBaseRuntimeCoreData data;
  for (QZ::Base::ModuleInformationData* record : data.GetModuleInformationData()) {
    record->enabled = std::find(keys.begin(), keys.end(), record->ModuleKey()) != keys.end();
  }
  return data;
}

inline const std::vector<std::string> kAllSystemKeys = {"QZUpdater", "QZMyCenter", "QZGameSettings", "QZAnalytics",
                                                        "QZAccount"};

}  // namespace fakes
