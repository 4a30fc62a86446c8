/*
 * Checks the on-screen back button: its icon in each scene, the two-tap confirmation, the device's
 * back key and its moves in and out of view. The scenes are registered empty, and the button
 * appears when a test asks for its instance, built from the shipped template. Tests then show it,
 * wait for the move to end, and tap it or press the scripted back key while a counter on the
 * tapped event records how often it fired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "framework/root/QZBase.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/HomeButton.h"
#include "tests/framework/core/FakeModuleProxies.h"
#include "tests/support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "support/LogCapture.h"

using namespace engine;
using farm::HomeButton;

namespace {

void RegisterTypes() {
  RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  QZ::RegisterFrameworkTypes();
  farm::RegisterFoundationTypes();
}

// The shipped "BackButton" template in the game's scenes, on 1/64 s frames so that tap times add
// up exactly.
class HomeButtonTest : public ::testing::Test {
 protected:
  HomeButtonTest() {
    RegisterTypes();
    Input::SetDevice(device);
    for (const char* scene : {"IntroScene", "MapScreen", "FarmScreen", "Bread", "Milk"}) {
      host.GetWorld().Scenes().RegisterScene(scene, [](Scene) {});
    }
    HomeButton::OnHomeButtonTapped().Add([this] { ++fired; });
  }
  // The device was installed through a static call, so it is taken out again and does not stay in
  // use for the next test.
  ~HomeButtonTest() override { Input::SetDevice(nullptr); }

  // Asking for the instance is what brings the button into the scene. The second frame lets the
  // new button run once before a test uses it.
  HomeButton* Enter(const std::string& scene) {
    host.GetWorld().Scenes().LoadScene(scene);
    host.StepFrames(1);
    HomeButton* button = HomeButton::Instance();
    host.StepFrames(1);
    return button;
  }
  // A button brought down and ready for taps.
  HomeButton* Shown(const std::string& scene = "Bread") {
    HomeButton* button = Enter(scene);
    HomeButton::Show();
    // The move down ends between 0.25 and 0.55 s, so 0.6 s leaves the button at rest with its
    // touch target on.
    host.StepSeconds(0.6);
    return button;
  }
  // Calls the receiver directly and bypasses the collider, so a tap reaches the button even while
  // its touch target is off.
  static void Tap(HomeButton* button) { button->homeButtonReceiver->OnReceiverTouchAndRelease({}); }
  static bool ColliderOn(HomeButton* button) { return button->homeButtonReceiver->GetComponent<Collider>()->Enabled(); }
  static float LocalY(HomeButton* button) { return button->buttonTransform->LocalPosition().y; }

  HeadlessHost host{{}, 64.0};
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  int fired = 0;
};

TEST_F(HomeButtonTest, EachSceneShowsItsIcon) {
  struct Case {
    std::string scene;
    HomeButton::BackButtonType icon;
    std::string art;
  };
  for (const Case& c : std::vector<Case>{{"FarmScreen", HomeButton::BackButtonType::Map, "BackButton_Map"},
                                         {"MapScreen", HomeButton::BackButtonType::Home, "BackButton_Home"},
                                         {"Bread", HomeButton::BackButtonType::Back, "BackButton_Back"},
                                         {"Milk", HomeButton::BackButtonType::Back, "BackButton_Back"}}) {
    SCOPED_TRACE(c.scene);
    HomeButton* button = Enter(c.scene);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->buttonType, c.icon);
    // The animator's frame number is the enum's numeric value, so the order of BackButtonType has
    // to match the order of the frames in the art.
    EXPECT_EQ(button->backBtnAnimator->CurrentFrame(), static_cast<int>(c.icon));
    EXPECT_EQ(button->backBtnAnimator->GetComponent<VectorRenderer>()->GetAsset()->FrameName(), c.art);
    EXPECT_EQ(button->GetTransform()->Position(), HomeButton::BackButtonPosition());
    EXPECT_EQ(HomeButton::Instance(), button);  // one per scene
  }
}

// The first tap enlarges the button and opens a window of 3 s, its end included; a second tap
// inside it fires. At 64 frames per second 3 s are exactly 192 frames, which the case on the
// boundary needs.
TEST_F(HomeButtonTest, ASecondTapWithinTheWindowFiresItOnceAndHidesIt) {
  struct Case {
    std::string name;
    double gap;  // seconds between the taps; negative: one tap only
    int fires;
  };
  for (const Case& c : std::vector<Case>{
           {"one tap", -1, 0}, {"one second", 1.0, 1}, {"exactly the window", 3.0, 1}, {"past the window", 3.5, 0}}) {
    SCOPED_TRACE(c.name);
    fired = 0;
    HomeButton* button = Shown();
    Tap(button);
    EXPECT_TRUE(button->AssertDoubleTap());
    host.StepSeconds(0.5);
    EXPECT_NEAR(button->buttonTransform->LocalScale().x, 1.2f, 1e-4);  // a tap only enlarges it
    EXPECT_EQ(fired, 0);
    if (c.gap > 0) {
      // Half a second has already passed since the first tap, so the rest is stepped here: a gap
      // of 3.0 steps 2.5 s more. In the 3.5 case the second tap comes too late and counts as a new
      // first tap.
      host.StepSeconds(c.gap - 0.5);
      Tap(button);
      if (c.fires) Tap(button);  // a fired button takes no more taps
    }
    EXPECT_EQ(fired, c.fires);
    host.StepSeconds(1.0);
    EXPECT_EQ(ColliderOn(button), c.fires == 0);
    EXPECT_EQ(button->IsShown(), c.fires == 0);
    EXPECT_FLOAT_EQ(LocalY(button),
                    c.fires ? button->upPoint->LocalPosition().y : button->downPoint->LocalPosition().y);
    if (!c.fires) {
      host.StepSeconds(4.0);  // back to its size once the window has passed
      EXPECT_NEAR(button->buttonTransform->LocalScale().x, 1.0f, 1e-4);
      EXPECT_FALSE(button->AssertDoubleTap());
    }
    // Removes the button so that the next case starts with a fresh one, with no size or tap time
    // carried over.
    Object::Destroy(button->GetSceneObject());
    host.StepFrames(1);
  }
}

// Firing hides the button, so one press cannot be followed by a second firing until it is shown
// again. In the last part the key comes right after Hide, with no frame between, and is already
// ignored although the button has not yet moved away.
TEST_F(HomeButtonTest, TheBackKeyFiresAShownButtonOnceAndNeverAHiddenOne) {
  HomeButton* button = Enter("MapScreen");
  device->Back();  // not shown yet
  host.StepFrames(2);
  EXPECT_EQ(fired, 0);

  HomeButton::Show();
  host.StepSeconds(0.6);
  device->Back();
  host.StepFrames(2);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(button->IsShown());
  EXPECT_FALSE(ColliderOn(button));
  device->Back();  // hidden by firing
  host.StepFrames(2);
  EXPECT_EQ(fired, 1);

  HomeButton::Show();
  host.StepSeconds(0.6);
  HomeButton::Hide();
  device->Back();
  host.StepFrames(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(HomeButtonTest, TheBackKeyIsLeftToAFrameworkModuleThatCoversTheScreen) {
  // The fake modules keep static state shared between tests, so it is reset both before and after
  // use.
  fakes::Modules::Reset();
  fakes::UseModules(fakes::SystemModules());
  ASSERT_NE(QZ::Base::QZBase::Instance(), nullptr);
  Shown("FarmScreen");
  fakes::Modules::Script("QZMyCenter").onScreen = true;
  ASSERT_TRUE(QZ::Base::QZBase::IsOnScreen());
  device->Back();
  host.StepFrames(2);
  EXPECT_EQ(fired, 0);

  fakes::Modules::Script("QZMyCenter").onScreen = false;
  device->Back();
  host.StepFrames(2);
  EXPECT_EQ(fired, 1);
  fakes::Modules::Reset();
}

// The touch target follows the move in one direction only. After Show it stays off until the
// button has arrived, busy at 0.25 s and done by 0.55 s; Hide turns it off within the call, before
// the button has moved.
TEST_F(HomeButtonTest, ShowEnablesTheTouchTargetWhenTheMoveEndsAndHideAtOnce) {
  HomeButton* button = Enter("Bread");
  EXPECT_FALSE(ColliderOn(button));
  HomeButton::Show();
  host.StepSeconds(0.25);
  EXPECT_TRUE(button->IsBusy());
  EXPECT_FALSE(ColliderOn(button));
  host.StepSeconds(0.3);
  EXPECT_FALSE(button->IsBusy());
  EXPECT_TRUE(ColliderOn(button));
  EXPECT_FLOAT_EQ(LocalY(button), button->downPoint->LocalPosition().y);

  HomeButton::ShowHint();
  EXPECT_TRUE(button->IsBusy());
  host.StepSeconds(0.5);
  HomeButton::Hide();  // ends the hint
  EXPECT_FALSE(ColliderOn(button));
  host.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(LocalY(button), button->upPoint->LocalPosition().y);

  HomeButton::Show();
  host.StepSeconds(0.1);
  // Called directly, 0.1 s into the move, to stand for the loader's signal. The button stops being
  // busy at once.
  button->OnAnimatedIn();  // the loader's page covered the screen: the move stops where it is
  EXPECT_FALSE(button->IsBusy());
}

TEST_F(HomeButtonTest, TheButtonGoesWithItsScene) {
  HomeButton* button = Enter("Bread");
  ASSERT_NE(button, nullptr);
  host.GetWorld().Scenes().LoadScene("MapScreen");
  host.StepFrames(1);
  // ExistingInstance looks without creating. Instance would build a new button for the map scene
  // and could never show that the old one is gone.
  EXPECT_EQ(HomeButton::ExistingInstance(), nullptr);
}

// Stands outside the fixture because it needs a host whose assets directory is empty. The
// directory is declared before the host, so it is removed after the host has shut down.
TEST(HomeButtonTemplate, AMissingTemplateLeavesTheSceneWithoutAButton) {
  RegisterTypes();
  test::TempDir empty;
  WorldConfig config;
  config.assetsDir = empty.Path();
  HeadlessHost host(config);
  test::LogCapture log;
  EXPECT_EQ(HomeButton::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("BackButton could not be found"));
  HomeButton::Show();  // nothing to show, nothing broken
  HomeButton::Hide();
  HomeButton::ShowHint();
  host.StepFrames(2);
}

}  // namespace
