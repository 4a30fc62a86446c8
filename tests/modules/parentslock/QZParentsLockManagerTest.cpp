/*
 * Plays whole visits to a lock that asks for a birth year: a test calls Show, waits until the
 * panel has scaled in, clicks keypad parts found by scene path, and checks the outcomes its
 * callbacks recorded. A pass reports true and hides the lock at once, with the scene object going
 * shortly after. A failure also reports at once, but the lock stays up for a shake that takes no
 * input. Tests that open another lock after a failure therefore wait out the shake first, or the
 * new caller would meet the old lock.
 */
#include "modules/parentslock/QZParentsLockManager.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/modules/ModuleFixture.h"

using QZ::ParentsLock::QZParentsLockManager;
using QZ::ParentsLock::UI::QZParentsLockUIManager;

namespace {

constexpr const char* kRoot = "QZParentsLock(Clone)";

// The callbacks capture this and write to the vectors below, so they must not run after the
// fixture is gone.
class QZParentsLockTest : public moduletest::ModuleFixture {
 protected:
  // Holds one entry per call, so comparing the whole vector catches a repeated outcome as well as
  // a missing one.
  std::vector<bool> outcomes;
  struct WithArguments {
    bool unlocked;
    // Empty when the callback received no arguments, which is different from receiving an empty
    // map.
    std::optional<QZParentsLockManager::CustomArguments> arguments;
  };
  std::vector<WithArguments> customOutcomes;

  QZParentsLockManager::OutcomeCallback Plain() {
    return [this](bool unlocked) { outcomes.push_back(unlocked); };
  }
  QZParentsLockManager::OutcomeWithArgumentsCallback Custom() {
    return [this](bool unlocked, const std::optional<QZParentsLockManager::CustomArguments>& arguments) {
      customOutcomes.push_back({unlocked, arguments});
    };
  }

  // Asks for the lock and lets its panel finish scaling in.
  void Open(bool isSolidColor = false) {
    QZParentsLockManager::Show(Plain(), isSolidColor);
    // The scale-in is still running after 0.4 s and finished after 0.55 s, as the set-up test
    // checks, so 0.6 s is just enough. A longer tween needs a longer wait here.
    host.StepSeconds(0.6);
  }
  static std::string Orientation() { return QZParentsLockUIManager::IsLandscapeModeOn() ? "Landscape" : "Portrait"; }
  // On a wide screen Keypad/Key5 becomes QZParentsLock(Clone)/UI/Landscape/Panel/Keypad/Key5. The
  // orientation is asked for on each call, so paths follow a change of screen size.
  static std::string PartPath(const std::string& part) {
    return std::string(kRoot) + "/UI/" + Orientation() + "/Panel/" + part;
  }
  bool Key(int digit) { return ui.Click(PartPath("Keypad/Key" + std::to_string(digit))); }
  void Type(const std::string& digits) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    for (char c : digits) ASSERT_TRUE(Key(c - '0')) << c;
  }
  void BackKey() {
    ui.Device().Back();
    host.StepFrames(2);
  }
  static QZParentsLockManager* Lock() { return QZParentsLockManager::Instance(); }
  // Empty both when there is no lock and when a lock has no digits, so an empty result alone does
  // not prove that a lock is open.
  static std::vector<int> Digits() { return Lock() ? Lock()->birthYear : std::vector<int>{}; }
  // The digit slots that show, as text.
  static std::string Shown() {
    // Missing slots and disabled texts are skipped without leaving a gap.
    std::string shown;
    for (int place = 0; place < 4; ++place) {
      engine::SceneObject* slot = engine::ObjectFinder::Find(PartPath("Slots/Digit" + std::to_string(place)));
      auto* text = slot ? slot->GetComponent<engine::Text>() : nullptr;
      if (text && text->Enabled()) shown += text->GetText();
    }
    return shown;
  }
  static bool LockObjectExists() { return engine::ObjectFinder::Find(kRoot) != nullptr; }
};

// Together with the next test this fixes both ends of the range: 1926 and 2012 pass, 1925 and 2013
// fail.
TEST_F(QZParentsLockTest, BirthYearsAtTheEdgesOfTheAgeRangePassAndCloseTheLock) {
  for (const char* year : {"2012", "1926"}) {
    SCOPED_TRACE(year);
    outcomes.clear();
    Open();
    Type(year);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
    host.StepFrames(1);
    EXPECT_FALSE(LockObjectExists());
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(QZParentsLockTest, AWrongYearFailsAtOnceShakesWithoutTakingInputAndThenCloses) {
  for (const char* year : {"2013", "1925"}) {
    SCOPED_TRACE(year);
    outcomes.clear();
    Open();
    Type(year);
    // Taken before the clicks below, which may use up frames. The later step subtracts that time,
    // so the check falls 1.5 s after the failure: if the clicks took 0.1 s, only 1.4 s are
    // stepped.
    const double failedAt = host.GetWorld().GetClock().unscaledTime;
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    ASSERT_TRUE(QZParentsLockManager::IsActiveAndVisible());

    // Nothing the adult does during the shake counts.
    Key(5);
    ui.Click(PartPath("Keypad/Delete"));
    ui.Click(PartPath("Close"));
    BackKey();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    // Still four digits, so neither the extra 5 nor the delete and back keys changed the entry.
    EXPECT_EQ(Digits().size(), 4u);

    host.StepSeconds(1.5 - (host.GetWorld().GetClock().unscaledTime - failedAt));
    EXPECT_TRUE(LockObjectExists()) << "the shake takes about 1.65 s";
    // Waits up to 1.9 s after the failure in total, which leaves room around the 1.65 s shake.
    EXPECT_TRUE(host.StepUntil([] { return !LockObjectExists(); }, 0.4));
    EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
    // The closing that ends the shake must not report a second time.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
  }
}

TEST_F(QZParentsLockTest, TheBackKeyRemovesADigitOrClosesAnEmptyLockWithFalse) {
  Open();
  Type("20");
  EXPECT_EQ(Shown(), "20");
  BackKey();
  EXPECT_EQ(Digits(), std::vector<int>{2});
  EXPECT_EQ(Shown(), "2");
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_TRUE(outcomes.empty());

  // This press takes the last digit and must not close as well; only the next one, on an empty
  // entry, closes and reports false.
  BackKey();
  EXPECT_TRUE(Digits().empty());
  EXPECT_TRUE(outcomes.empty());
  BackKey();
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_FALSE(LockObjectExists());
}

TEST_F(QZParentsLockTest, TheDeleteKeyRemovesTheLastDigitAndNothingWhenEmpty) {
  Open();
  // Unlike the back key, delete on an empty entry leaves the lock open.
  ASSERT_TRUE(ui.Click(PartPath("Keypad/Delete")));
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
  Type("198");
  ASSERT_TRUE(ui.Click(PartPath("Keypad/Delete")));
  EXPECT_EQ(Digits(), (std::vector<int>{1, 9}));
  EXPECT_EQ(Shown(), "19");
  // 198 lost its 8, so these two digits complete 1980. A deleted digit must not count towards the
  // four that trigger the check.
  Type("80");
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(QZParentsLockTest, ADigitPressedWhileTwoFingersTouchIsIgnored) {
  Open();
  // This finger stays down, so the click's own touch is the second one. Once it is lifted, the
  // same key counts.
  ui.Device().TouchDown(5, engine::Vector2(10, 10));
  host.StepFrames(1);
  Key(1);
  EXPECT_TRUE(Digits().empty());
  ui.Device().TouchUp(5);
  host.StepFrames(1);
  Key(1);
  EXPECT_EQ(Digits(), std::vector<int>{1});
}

TEST_F(QZParentsLockTest, TheCloseButtonGivesFalseAndTheNextLockStartsEmptyWithAWorkingClose) {
  Open();
  Type("19");
  ASSERT_TRUE(ui.Click(PartPath("Close")));
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  host.StepFrames(1);
  EXPECT_FALSE(LockObjectExists());

  Open();
  EXPECT_TRUE(Digits().empty());
  EXPECT_EQ(Shown(), "");
  // Using the close button must not leave it disabled for the next lock.
  EXPECT_TRUE(Lock()->isAllowToUseCloseButton);
  ASSERT_TRUE(ui.Click(PartPath("Close")));
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
}

// The four calls share one lock, and each callback hears its outcome once. The arguments are
// shared too: the caller that passed "first" also receives "news". After a failure no arguments
// are handed out.
TEST_F(QZParentsLockTest, EveryCallerWhileOpenHearsTheOneOutcomeAndTheLastArgumentsCount) {
  struct Case {
    const char* year;
    bool unlocked;
  };
  for (const Case& c : {Case{"2020", false}, Case{"1980", true}}) {
    SCOPED_TRACE(c.year);
    outcomes.clear();
    customOutcomes.clear();
    QZParentsLockManager::Show(Plain(), false);
    QZParentsLockManager::Show(Plain(), false);
    QZParentsLockManager::Show(Custom(), QZParentsLockManager::CustomArguments{{"from", std::string("first")}}, false);
    QZParentsLockManager::Show(Custom(), QZParentsLockManager::CustomArguments{{"from", std::string("news")}}, false);
    host.StepSeconds(0.6);
    Type(c.year);
    EXPECT_EQ(outcomes, (std::vector<bool>{c.unlocked, c.unlocked}));
    ASSERT_EQ(customOutcomes.size(), 2u);
    for (const WithArguments& heard : customOutcomes) {
      EXPECT_EQ(heard.unlocked, c.unlocked);
      EXPECT_EQ(heard.arguments.has_value(), c.unlocked);
      if (heard.arguments) {
        EXPECT_EQ(std::any_cast<std::string>(heard.arguments->at("from")), "news");
      }
    }
    // Outlasts the shake of the failing case, so that the next case starts with no lock in the
    // scene.
    host.StepSeconds(2.0);
    EXPECT_FALSE(LockObjectExists());
  }
}

// The inner Show runs while the first lock is still reporting. Its callback must not join that
// round, so one outcome is expected here, and the 1990 already typed must not carry over to the
// new lock.
TEST_F(QZParentsLockTest, ACallerAskingFromItsOutcomeGetsALockOfItsOwn) {
  QZParentsLockManager::Show(
      [this](bool unlocked) {
        outcomes.push_back(unlocked);
        QZParentsLockManager::Show(Plain(), false);
      },
      false);
  host.StepSeconds(0.6);
  Type("1990");
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
  host.StepSeconds(0.6);
  EXPECT_TRUE(Digits().empty());
  Type("1990");
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

TEST_F(QZParentsLockTest, SetUpColoursTheActiveBackgroundAndScalesThePanelIn) {
  struct Case {
    int width, height;
    bool solid;
    const char* orientation;
  };
  const Case cases[] = {{1920, 1080, true, "Landscape"}, {1920, 1080, false, "Landscape"},
                        {1080, 1920, true, "Portrait"}, {1080, 1920, false, "Portrait"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.orientation) + (c.solid ? " solid" : " translucent"));
    // Set before Show, so that the lock is set up for the orientation under test.
    engine::Screen::SetSize(c.width, c.height);
    QZParentsLockManager::Show(Plain(), c.solid);
    ASSERT_EQ(Orientation(), c.orientation);
    QZParentsLockUIManager* lockUi = Lock()->uiManager.Get();
    const QZ::ParentsLock::UI::QZParentsLockOrientation& parts =
        QZParentsLockUIManager::IsLandscapeModeOn() ? lockUi->landscape : lockUi->portrait;
    const QZ::ParentsLock::UI::QZParentsLockOrientation& other =
        QZParentsLockUIManager::IsLandscapeModeOn() ? lockUi->portrait : lockUi->landscape;
    EXPECT_TRUE(parts.canvas->ActiveInHierarchy());
    // Only one orientation's canvas may be active, or both panels would be shown.
    EXPECT_FALSE(other.canvas->ActiveInHierarchy());
    EXPECT_EQ(parts.backgroundImage->color, c.solid ? engine::Color(0, 0, 0, 1) : lockUi->translucentColor);
    auto* group = parts.canvas->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(lockUi->currentCanvasGroup.Get(), group);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());

    engine::RectTransform* panel = parts.objectToShakeAfterError.Get();
    // The tween writes its first frame at once.
    EXPECT_GT(panel->LocalScale().x, 0.1f);
    EXPECT_LT(panel->LocalScale().x, 0.3f);
    host.StepSeconds(0.4);
    // Tested for being unequal rather than smaller, which also allows a scale above 1 on the way.
    EXPECT_NE(panel->LocalScale().x, 1.0f);
    host.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);

    // Closing leaves the group transparent and letting touches through, before the lock goes.
    engine::Ref<engine::CanvasGroup> closing = group;
    bool checked = false;
    // Joins the lock that is already open, so this callback runs during its close and can look at
    // the group before it is destroyed.
    QZParentsLockManager::Show(
        [&](bool) {
          ASSERT_TRUE(closing);
          EXPECT_FLOAT_EQ(closing->alpha, 0.0f);
          EXPECT_FALSE(closing->blocksRaycasts);
          checked = true;
        },
        c.solid);
    host.StepSeconds(0.6);
    Type("1985");
    // Guards against a callback that never ran or that left early at its own assertion.
    EXPECT_TRUE(checked);
    // The reference turns false once the component is destroyed, which a raw pointer could not
    // show.
    EXPECT_FALSE(closing);
  }
}

TEST_F(QZParentsLockTest, DigitsAfterTheFourthOrAfterAPassAreIgnored) {
  Open();
  QZParentsLockUIManager* lockUi = Lock()->uiManager.Get();
  Type("2019");
  ASSERT_TRUE(Lock()->isShaking);
  // Calls the handler directly instead of clicking, so the digit has to be refused by the lock's
  // own state and not by the UI in front of it.
  lockUi->OnKeypadButtonPressedUI(7);
  EXPECT_EQ(Digits(), (std::vector<int>{2, 0, 1, 9}));
  EXPECT_EQ(Shown(), "2019");
  // Lets the failed lock go, so the next Show does not attach to it.
  host.StepSeconds(2.0);

  QZParentsLockManager::Show(
      [this](bool unlocked) {
        outcomes.push_back(unlocked);
        // The lock that just passed is still there this frame and takes nothing more.
        if (auto* passed = engine::ObjectFinder::Find(kRoot)) {
          // The entry is already cleared at this point, so a 7 that got through would show up as a
          // single digit.
          passed->GetComponent<QZParentsLockManager>()->uiManager->OnKeypadButtonPressedUI(7);
          EXPECT_TRUE(passed->GetComponent<QZParentsLockManager>()->birthYear.empty());
        }
      },
      false);
  host.StepSeconds(0.6);
  Type("1970");
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(QZParentsLockTest, WithTheSwitchOffShowPassesAtOnceAndWarnsOnceButForceShowStillShows) {
  UseRuntimeData(R"({"baseInformationData":{"version":"1.0.0","killParentsLock":true}})");
  QZParentsLockManager::Show(Plain(), false);
  QZParentsLockManager::Show(Custom(), QZParentsLockManager::CustomArguments{{"id", 7}}, false);
  // No frame has run yet: with the switch on in the runtime data, Show calls back before it
  // returns and passes the arguments through.
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  ASSERT_EQ(customOutcomes.size(), 1u);
  EXPECT_TRUE(customOutcomes[0].unlocked);
  EXPECT_EQ(std::any_cast<int>(customOutcomes[0].arguments->at("id")), 7);
  host.StepFrames(1);
  EXPECT_FALSE(LockObjectExists());
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  EXPECT_EQ(log.CountContaining("The parental lock is off"), 1);
  EXPECT_TRUE(QZParentsLockManager::IsKilled());
  // Asking for the state does not repeat the warning, and the two Show calls above produced only
  // one between them.
  EXPECT_EQ(log.CountContaining("The parental lock is off"), 1);

  QZParentsLockManager::ForceShow(Plain(), std::nullopt, Custom(), false);
  EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
  host.StepSeconds(0.6);
  Type("19");
  // Closing by force drops the half-typed year without telling the callbacks. The 2 s that follow
  // would reveal a late outcome.
  QZParentsLockManager::ForceClose();
  EXPECT_FALSE(QZParentsLockManager::IsActiveAndVisible());
  host.StepSeconds(2.0);
  EXPECT_FALSE(LockObjectExists());
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(customOutcomes.size(), 1u);
}

TEST_F(QZParentsLockTest, TheLogOfTheseFlowsHoldsNoneOfTheEnteredYears) {
  Open();
  Type("1984");
  // Asked for right after a pass, with no wait in between, so this must give a new lock.
  Open();
  Type("2017");
  host.StepSeconds(2.0);
  Open();
  Type("19");
  BackKey();
  ui.Click(PartPath("Close"));
  // The 19 covers a partly typed year. It also matches unrelated numbers such as 1920, so a new
  // log line in these flows can fail here without containing an entry.
  for (const char* year : {"1984", "2017", "19"}) {
    SCOPED_TRACE(year);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(year), std::string::npos) << line.text;
  }
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false}));
}

}  // namespace
