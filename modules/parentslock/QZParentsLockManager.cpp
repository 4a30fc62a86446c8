/*
 * Asks for a birth year on a keypad and tells the waiting callbacks whether the age fits the
 * parent range. Show and ForceShow lead to SetUp, which reuses the current lock or builds one and
 * adds the callbacks. The fourth digit starts CheckAge, and OnClose then delivers the outcome; a
 * pass closes the lock first, while a wrong year shakes it and closes it afterwards. The current
 * lock and the scale callback live in a per-world State, so they can be reached without a lock
 * object.
 */
#include "modules/parentslock/QZParentsLockManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/serial/DateTime.h"
#include "framework/root/QZBase.h"
#include "framework/logging/QZLogger.h"

namespace QZ::ParentsLock {

QZParentsLockManager::State& QZParentsLockManager::Current() {
  return engine::World::Current().Service<State>();
}

QZParentsLockManager* QZParentsLockManager::Instance() { return Current().instance.Get(); }

QZ::Base::Callback<>& QZParentsLockManager::OnParentsLockPanelScaleFinished() {
  return Current().onParentsLockPanelScaleFinished;
}

// Without a root object the switch counts as off and the lock is shown. The warning is logged once
// per State, however many requests pass.
bool QZParentsLockManager::IsKilled() {
  auto* root = QZ::Base::QZBase::Instance();
  const bool killed = root && root->RuntimeCoreData().baseInformationData.killParentsLock;
  State& state = Current();
  if (killed && !state.killWarned) {
    state.killWarned = true;
    QZLogger::LogWarning(LogTag, "The parental lock is off (killParentsLock): every request passes without a check.");
  }
  return killed;
}

bool QZParentsLockManager::IsActiveAndVisible() {
  QZParentsLockManager* lock = Instance();
  return lock && lock->isActiveAndVisible;
}

// With the lock switched off, the callback runs with true before Show returns, so a caller must be
// ready for an immediate answer.
void QZParentsLockManager::Show(OutcomeCallback outcomeCallback, bool isSolidColor) {
  if (IsKilled()) {
    if (outcomeCallback) outcomeCallback(true);
    return;
  }
  SetUp(std::move(outcomeCallback), std::nullopt, {}, isSolidColor);
}

void QZParentsLockManager::Show(OutcomeWithArgumentsCallback outcomeCallback,
                                std::optional<CustomArguments> customArguments, bool isSolidColor) {
  if (IsKilled()) {
    if (outcomeCallback) outcomeCallback(true, customArguments);
    return;
  }
  SetUp({}, std::move(customArguments), std::move(outcomeCallback), isSolidColor);
}

// Goes straight to SetUp without asking IsKilled, so the lock appears even when killParentsLock is
// set.
void QZParentsLockManager::ForceShow(OutcomeCallback outcomeCallback, std::optional<CustomArguments> customArguments,
                                     OutcomeWithArgumentsCallback outcomeCallbackWithCustomArguments,
                                     bool isSolidColor) {
  SetUp(std::move(outcomeCallback), std::move(customArguments), std::move(outcomeCallbackWithCustomArguments),
        isSolidColor);
}

QZParentsLockManager* QZParentsLockManager::Build() {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(parentsLockResourcePath);
  if (!prototype) {
    engine::Log::Error("QZParentsLockManager: the lock template '" + parentsLockResourcePath + "' is missing");
    return nullptr;
  }
  engine::SceneObject* object = engine::Instantiate(prototype);
  auto* lock = object ? object->GetComponent<QZParentsLockManager>() : nullptr;
  UI::QZParentsLockUIManager* ui = lock ? lock->uiManager.Get() : nullptr;
  if (!ui) {
    engine::Log::Error("QZParentsLockManager: the lock template has no manager with its user interface");
    // A copy without a usable manager or user interface is removed, and no instance is recorded
    // for it.
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  Current().instance = lock;
  ui->Initialize();
  ui->Setup();
  // Connected once per built lock; SetUp on an existing lock does not come through here, so a key
  // press is not handled twice.
  ui->OnBackButtonPressedEvent.Add({lock, &QZParentsLockManager::OnBackButtonPressed});
  ui->OnCloseButtonPressedEvent.Add({lock, &QZParentsLockManager::OnCloseButtonPressed});
  ui->OnKeypadButtonPressedEvent.Add({lock, &QZParentsLockManager::OnKeypadButtonPressed});
  return lock;
}

// A request made while a lock is open joins it: its callbacks are added to those already waiting,
// and one outcome answers them all. Only one set of custom arguments is kept, that of the latest
// request.
void QZParentsLockManager::SetUp(OutcomeCallback outcomeCallback, std::optional<CustomArguments> arguments,
                                 OutcomeWithArgumentsCallback outcomeCallbackWithCustomArguments, bool isSolidColor) {
  QZParentsLockManager* lock = Instance();
  if (!lock) lock = Build();
  // Build has already logged the reason. The callbacks are not called, so a missing lock is never
  // taken as a pass.
  if (!lock) return;
  UI::QZParentsLockUIManager* ui = lock->uiManager.Get();

  lock->isShaking = false;
  lock->isCompleted = false;
  lock->customArguments = std::move(arguments);
  lock->OnAgeVerificationEvent.Add(std::move(outcomeCallback));
  lock->OnAgeVerificationWithCustomArgumentsEvent.Add(std::move(outcomeCallbackWithCustomArguments));

  ui->SetBackgroundTransparency(isSolidColor);
  ui->GetSceneObject()->SetActive(true);
  ui->FadeInstantly(1.0f);
  // Set before the motion starts, because CloseParentsLock does nothing on a lock without this
  // flag.
  lock->isActiveAndVisible = true;
  ui->ScaleParentsLock(&QZParentsLockManager::OnPanelScaleFinished);
}

void QZParentsLockManager::OnPanelScaleFinished() {
  // Copied first: the callback may ask for the lock again.
  const QZ::Base::Callback<> finished = Current().onParentsLockPanelScaleFinished;
  if (finished) finished();
}

// The back key first deletes digits and closes the lock only when none are left. With 1 and 9
// entered, two presses empty the year and a third closes with a failed outcome. While the lock
// shakes or has completed, the key does nothing.
void QZParentsLockManager::Update() {
  if (!engine::Input::GetKeyDown(BACK_KEY)) return;
  if (!birthYear.empty()) {
    if (!isShaking && !isCompleted) RemoveLastDigit();
    return;
  }
  if (isShaking || isCompleted) return;
  OnClose(false, true);
}

void QZParentsLockManager::OnKeypadButtonPressed(int number) {
  // Further digits are ignored once the year is full, so CheckAge runs once for each completed
  // entry.
  if (isShaking || isCompleted || birthYear.size() >= UI::QZParentsLockUIManager::YEAR_DIGIT_COUNT) return;
  birthYear.push_back(number);
  if (auto* ui = uiManager.Get()) ui->SetBirthYearNumbers(birthYear);
  if (birthYear.size() == UI::QZParentsLockUIManager::YEAR_DIGIT_COUNT) CheckAge();
}

void QZParentsLockManager::OnBackButtonPressed() {
  if (birthYear.empty() || isShaking || isCompleted) return;
  RemoveLastDigit();
}

// The year must not be empty, since pop_back on an empty vector is undefined; both callers check
// this first.
void QZParentsLockManager::RemoveLastDigit() {
  birthYear.pop_back();
  if (auto* ui = uiManager.Get()) ui->SetBirthYearNumbers(birthYear);
}

void QZParentsLockManager::OnCloseButtonPressed() {
  if (!isAllowToUseCloseButton) return;
  // Cleared before the outcome goes out, so a second press cannot close the lock again.
  isAllowToUseCloseButton = false;
  OnClose(false, true);
}

void QZParentsLockManager::CheckAge() {
  if (birthYear.size() != UI::QZParentsLockUIManager::YEAR_DIGIT_COUNT) return;
  // Reads exactly four digits, so YEAR_DIGIT_COUNT has to stay at 4. The digits 1, 9, 8, 0 give
  // 1000 + 900 + 80 + 0 = 1980.
  const int year = 1000 * birthYear[0] + 100 * birthYear[1] + 10 * birthYear[2] + birthYear[3];
  // Only the years are compared: with 2020 on the clock, 1980 gives 40 even if the birthday is
  // still to come, so the result can be one above the true age. Both limits are inclusive.
  const int age = engine::DateTime::Now().Year() - year;
  // Off for both results, so the close button cannot send another outcome while the error shake
  // runs.
  isAllowToUseCloseButton = false;
  if (age >= MIN_PARENT_AGE && age <= MAX_PARENT_AGE) {
    if (auto* ui = uiManager.Get()) ui->SetBirthYearNumbers(birthYear);
    isCompleted = true;
    OnClose(true, true);
    return;
  }
  // Set before the callbacks run, so the keypad and the back key are already ignored. The outcome
  // is sent now, and closing is left to the end of the shake.
  isShaking = true;
  OnClose(false, false);
  // A callback may have closed the lock already.
  if (!isActiveAndVisible) return;
  if (auto* ui = uiManager.Get()) ui->ShakeToShowError({this, &QZParentsLockManager::CloseParentsLock});
}

void QZParentsLockManager::OnClose(bool unlocked, bool closeNow) {
  // Both lists are taken out, and a lock that ends now is closed, before anyone hears: a callback
  // may ask for a new lock, and that request must get a lock of its own.
  const QZ::Base::Action<bool> plain = std::move(OnAgeVerificationEvent);
  const QZ::Base::Action<bool, std::optional<CustomArguments>> withArguments =
      std::move(OnAgeVerificationWithCustomArgumentsEvent);
  // The arguments go back only with a pass; a failed or closed lock hands over none.
  const std::optional<CustomArguments> arguments = unlocked ? customArguments : std::nullopt;
  OnAgeVerificationEvent.Clear();
  OnAgeVerificationWithCustomArgumentsEvent.Clear();
  // Emptied before the callbacks run, so one that a callback sets for a new lock is not wiped.
  Current().onParentsLockPanelScaleFinished = {};
  if (closeNow) CloseParentsLock();
  // From here on only local copies are used, because CloseParentsLock may already have destroyed
  // this lock's object.
  plain.Invoke(unlocked);
  withArguments.Invoke(unlocked, arguments);
}

void QZParentsLockManager::CloseParentsLock() {
  // Makes a repeated close harmless, for example when a callback closed the lock before the shake
  // was due to end it.
  if (!isActiveAndVisible) return;
  UI::QZParentsLockUIManager* ui = uiManager.Get();
  if (ui) ui->ForceShakeToStop();
  birthYear.clear();
  if (ui) ui->ResetAgeNumbers();
  isActiveAndVisible = false;
  // Transparent and letting touches through before it goes, so nothing below is blocked for the
  // rest of the frame.
  if (ui) ui->FadeInstantly(0.0f);
  DestroyParentsLock();
}

void QZParentsLockManager::DestroyParentsLock() {
  OnAgeVerificationEvent.Clear();
  OnAgeVerificationWithCustomArgumentsEvent.Clear();
  State& state = Current();
  // Emptied at once, so a request made in the same frame builds a new lock and does not pick up
  // this one. A slot that holds another lock is left alone.
  if (state.instance.Get() == this) state.instance = nullptr;
  engine::Object::Destroy(GetSceneObject());
}

// Closes without an outcome: the waiting callbacks are removed first and hear neither a pass nor a
// failure.
void QZParentsLockManager::ForceClose(std::optional<bool> destroyAfter) {
  QZParentsLockManager* lock = Instance();
  if (lock && lock->isActiveAndVisible) {
    lock->OnAgeVerificationEvent.Clear();
    lock->OnAgeVerificationWithCustomArgumentsEvent.Clear();
    lock->CloseParentsLock();
  }
  if (!destroyAfter.has_value()) return;
  // A lock closed above has already left the slot, so one found here was not active and visible.
  if (QZParentsLockManager* left = Instance()) left->DestroyParentsLock();
}

}  // namespace QZ::ParentsLock
