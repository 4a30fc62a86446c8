#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "modules/parentslock/QZParentsLockUIManager.h"

namespace QZ::ParentsLock {

// The parental lock: a modal keypad that asks for the adult's year of birth and tells its callers
// once whether it was passed (an age from MIN_PARENT_AGE to MAX_PARENT_AGE). Built from its template
// when first asked for and destroyed when it closes; callers use the static operations only.
class QZParentsLockManager : public engine::Component {
  ENGINE_TYPE(QZParentsLockManager, engine::Component)

 public:
  using CustomArguments = std::map<std::string, std::any>;
  using OutcomeCallback = QZ::Base::Callback<bool>;
  using OutcomeWithArgumentsCallback = QZ::Base::Callback<bool, std::optional<CustomArguments>>;

  enum class AnalyticsEventType { Show = 0, Cancel = 1, Unlocked = 2, Failure = 3 };

  inline static const std::string parentsLockResourcePath = "QZParentsLock";
  inline static const std::string LogTag = "<color=purple>QZParentsLockManager</color>";
  static constexpr engine::KeyCode BACK_KEY = engine::KeyCode::Escape;
  static constexpr int MIN_PARENT_AGE = 14;
  static constexpr int MAX_PARENT_AGE = 100;

  engine::Ref<UI::QZParentsLockUIManager> uiManager;

  QZ::Base::Action<bool> OnAgeVerificationEvent;
  QZ::Base::Action<bool, std::optional<CustomArguments>> OnAgeVerificationWithCustomArgumentsEvent;
  std::optional<CustomArguments> customArguments;
  std::vector<int> birthYear;
  bool isShaking = false;
  bool isCompleted = false;
  bool isAllowToUseCloseButton = true;
  bool isActiveAndVisible = false;

  static void Reflect(engine::Fields<QZParentsLockManager>& fields) {
    fields.Add("uiManager", &QZParentsLockManager::uiManager);
  }

  // Asks for the lock; with the switch off the callback hears true at once and nothing shows.
  static void Show(OutcomeCallback outcomeCallback, bool isSolidColor);
  // The same; on a pass the callback gets `customArguments` back.
  static void Show(OutcomeWithArgumentsCallback outcomeCallback, std::optional<CustomArguments> customArguments,
                   bool isSolidColor);
  // Shows the lock whatever the switch says.
  static void ForceShow(OutcomeCallback outcomeCallback, std::optional<CustomArguments> customArguments,
                        OutcomeWithArgumentsCallback outcomeCallbackWithCustomArguments, bool isSolidColor);
  // Closes an open lock without telling anyone; with a value, also destroys a lock object still left.
  static void ForceClose(std::optional<bool> destroyAfter = std::nullopt);
  static bool IsActiveAndVisible();
  // The configuration's killParentsLock; the first read that finds it set warns once per run.
  static bool IsKilled();

  // Called when the opening scale-in ends; every outcome clears it.
  static QZ::Base::Callback<>& OnParentsLockPanelScaleFinished();
  // The lock that exists now, or none.
  static QZParentsLockManager* Instance();

  void Update() override;

  // Usage events are not sent anywhere yet.
  void TriggerAnalyticsEvent(AnalyticsEventType) {}

 private:
  struct State : engine::WorldService {
    engine::Ref<QZParentsLockManager> instance;
    QZ::Base::Callback<> onParentsLockPanelScaleFinished;
    bool killWarned = false;
  };
  static State& Current();
  static QZParentsLockManager* Build();
  static void SetUp(OutcomeCallback outcomeCallback, std::optional<CustomArguments> arguments,
                    OutcomeWithArgumentsCallback outcomeCallbackWithCustomArguments, bool isSolidColor);

  void OnKeypadButtonPressed(int number);
  void OnBackButtonPressed();
  void OnCloseButtonPressed();
  void CheckAge();
  void RemoveLastDigit();
  // Delivers the outcome to every waiting caller; `closeNow` closes the lock before they hear it.
  void OnClose(bool unlocked, bool closeNow);
  void CloseParentsLock();
  void DestroyParentsLock();
  static void OnPanelScaleFinished();
};

}  // namespace QZ::ParentsLock
