#include "framework/diagnostics/QZBaseTestMode.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/net/LegacyDownload.h"
#include "engine/net/NetworkService.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PersistentSingleton.h"
#include "engine/serial/DateTime.h"
#include "framework/logging/QZLogger.h"
#include "framework/ui/popups/QZGenericMessagePopUp.h"

namespace QZ::Base::TestMode {

using Services::QZBaseTestModeControls;
using Services::QZBaseTestModeDataManager;

QZBaseTestMode& QZBaseTestMode::Instance() {
  engine::World::Current();  // fails loudly without a run, as a reference cannot be null
  return *engine::PersistentSingleton<QZBaseTestMode>::Instance(baseName);
}

QZBaseTestMode* QZBaseTestMode::ExistingInstance() {
  return engine::PersistentSingleton<QZBaseTestMode>::Existing();
}

void QZBaseTestMode::OnDestroy() {
  engine::PersistentSingleton<QZBaseTestMode>::Forget(this);
}

void QZBaseTestMode::LogMessage(const std::string& message) { QZLogger::Log(LogTag, message); }

void QZBaseTestMode::Initialize() {
  if (initialized) return;
  initialized = true;
  LogMessage("Initializing!");
  dataManager = std::make_unique<QZBaseTestModeDataManager>();
  LoadControls();
  if (StoredFlag()) {
    permissionStatus = PermissionStatus::Allowed;
    ShowControls();
  }
  OnTestModeToggled.Invoke(StoredFlag());
}

void QZBaseTestMode::LoadControls() {
  engine::SceneObject* prototype = engine::World::Current().GetResources().LoadTemplate(ControlsResourcePath);
  if (!prototype) {
    QZLogger::LogError(LogTag, "The test-mode panel \"" + ControlsResourcePath + "\" is missing; test mode runs without it.");
    return;
  }
  engine::SceneObject* panel = engine::Instantiate(prototype, GetTransform(), false);
  panel->SetName(ControlsResourcePath);
  QZBaseTestModeControls* found = panel->GetComponent<QZBaseTestModeControls>();
  if (!found) {
    QZLogger::LogError(LogTag, "The test-mode panel \"" + ControlsResourcePath + "\" has no QZBaseTestModeControls.");
    return;
  }
  controls = found;
  found->OnClickTestModeToggle.Add({this, &QZBaseTestMode::HandleOnClickTestModeToggle});
  found->OnClickTestModeCloseButton.Add({this, &QZBaseTestMode::HandleOnClickTestModeCloseButton});
  found->OnTierSelected.Add({this, &QZBaseTestMode::HandleOnTierSelected});
  found->Initialize();
}

void QZBaseTestMode::ShowControls() {
  QZBaseTestModeControls* panel = controls.Get();
  if (!panel) return;
  panel->EnableControls();
  panel->DisplayTestMode(dataManager->Data());
}

bool QZBaseTestMode::StoredFlag() const { return dataManager && dataManager->Data().IsTestModeEnabled(); }

bool QZBaseTestMode::IsEnabled() const { return StoredFlag() && IsAllowed(); }

QZBaseTestModeTierType QZBaseTestMode::TierType() const {
  return dataManager ? dataManager->Data().TestModeTierType() : QZBaseTestModeTierType::Production;
}

void QZBaseTestMode::HandleOnClickTestModeToggle() {
  LogMessage("Toggled!");
  dataManager->SetIsEnabled(!StoredFlag());
  if (QZBaseTestModeControls* panel = controls.Get()) panel->DisplayTestMode(dataManager->Data());
  OnTestModeToggled.Invoke(StoredFlag());
}

void QZBaseTestMode::HandleOnClickTestModeCloseButton() {
  LogMessage("Closing controls.");
  if (QZBaseTestModeControls* panel = controls.Get()) panel->DisableControls(false);
  OnTestModeHidden.Invoke();
}

void QZBaseTestMode::HandleOnTierSelected(QZBaseTestModeTierType tier) {
  LogMessage("Selecting Tier " + TierName(tier) + ".");
  if (QZBaseTestModeControls* panel = controls.Get()) panel->DisableControls(false);
  const std::vector<std::string>& faces = Faces();
  const int face = engine::World::Current().GetRandom().Range(0, static_cast<int>(faces.size()));
  UI::QZGenericMessagePopUp::Show(QuitNoticeText(tier, faces[static_cast<size_t>(face)]), "Oh ok!",
                                  Callback<>(this, [this, tier] {
                                    dataManager->SetTierType(tier);
                                    Quit();
                                  }));
}

void QZBaseTestMode::Quit() { engine::Application::Quit(); }

std::string QZBaseTestMode::TierName(QZBaseTestModeTierType tier) {
  switch (tier) {
    case QZBaseTestModeTierType::Production: return "Production";
    case QZBaseTestModeTierType::Preview: return "Preview";
    case QZBaseTestModeTierType::Staging: return "Staging";
  }
  return std::to_string(static_cast<int>(tier));
}

const std::vector<std::string>& QZBaseTestMode::Faces() {
  static const std::vector<std::string> faces = {
      "(╯°□°）╯︵ ┻━┻", "ლ(ಠ_ಠლ)", "ლ(╥﹏╥ლ)", "(╬ Ò ‸ Ó)",
      "щ(ºДºщ)", "( ؕؔʘ̥̥̥̥ ه ؔؕʘ̥̥̥̥ )?", "ヽ༼ ಠ益ಠ ༽ﾉ", "(ノಠ益ಠ)ノ",
  };
  return faces;
}

std::string QZBaseTestMode::QuitNoticeText(QZBaseTestModeTierType tier, const std::string& face) {
  return "This app is going to quit now. The next time you open it, Test Mode is going to be set to the " +
         TierName(tier) + " tier.\n\n" + face;
}

std::string QZBaseTestMode::PermissionRequestUrl(const std::string& host, int64_t localTicks) {
  // A host given with its own port keeps it.
  const bool hasPort = host.find(':') != std::string::npos;
  return "http://" + host + (hasPort ? "" : ":" + std::to_string(PermissionRequestPort)) +
         "/test_mode.txt?no_cache=" + std::to_string(localTicks);
}

engine::Routine QZBaseTestMode::PermissionRequestRoutine(std::function<void(bool)> OnRequestComplete) {
  const engine::World& world = engine::World::Current();
  const std::string host = world.Setting(TestModeHostSetting);
  const std::string phrase = world.Setting(TestModePhraseSetting);
  bool allowed = false;
  if (host.empty()) {
    LogMessage("Permission request failed.");
  } else {
    auto request = engine::LegacyDownload::Start(engine::NetworkService::Current(),
                                                 PermissionRequestUrl(host, engine::DateTime::Now().Ticks()));
    co_await engine::NextFrame();
    double waited = 0;
    while (true) {
      if (request->IsDone()) {
        if (request->Error().empty()) {
          // No phrase configured means no reply can match.
          allowed = !phrase.empty() && request->Text() == phrase;
        } else {
          LogMessage("Permission request failed.");
        }
        break;
      }
      waited += engine::Time::unscaledDeltaTime();
      if (waited > PermissionRequestTimeOut) {
        LogMessage("Permission request timed out.");
        request->Dispose();
        break;
      }
      co_await engine::NextFrame();
    }
  }
  if (OnRequestComplete) OnRequestComplete(allowed);
}

void QZBaseTestMode::HandleOnPermissionRequestComplete(bool isTestModeAllowed) {
  LogMessage("Permission request completed.");
  permissionStatus = isTestModeAllowed ? PermissionStatus::Allowed : PermissionStatus::Disallowed;
  if (!isTestModeAllowed) return;
  LogMessage("Enabling controls.");
  ShowControls();
}

}  // namespace QZ::Base::TestMode
