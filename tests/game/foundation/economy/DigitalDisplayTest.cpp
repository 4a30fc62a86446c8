/*
 * Sets numbers on a two-digit display and reads back both the number it keeps and the animation
 * frames its digits show. The two can differ: the shown digits are held between 00 and 99, while
 * Value() keeps what was given. A number is set either at once or as a count over some seconds,
 * which moves on as the host steps frames, and a later call replaces a count that is still
 * running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/DigitalDisplay.h"

using namespace engine;
using farm::DigitalDisplay;
using farm::SvgFrameAnimatorController;

namespace {

// A coin counter: two digit animators of ten frames each under one display.
class Display : public ::testing::Test {
 protected:
  Display() {
    SceneObject* root = SceneObject::Create("Counter");
    tens = Digit(root, "Tens");
    units = Digit(root, "Units");
    display = root->AddComponent<DigitalDisplay>();
    display->firstDigit = tens;
    display->secondDigit = units;
    host.StepFrames(1);
  }
  SvgFrameAnimatorController* Digit(SceneObject* root, const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(root->GetTransform());
    object->AddComponent<VectorRenderer>();
    auto* frames = object->AddComponent<VectorFrameAnimator>();
    std::vector<std::shared_ptr<VectorAsset>> digits;
    // Frame i stands for the digit i, so a digit's current frame number can be read as the digit
    // on show.
    for (int i = 0; i < 10; ++i) digits.push_back(std::make_shared<VectorAsset>(std::to_string(i), Vector2(1, 1)));
    frames->SetFrames(digits);
    auto* controller = object->AddComponent<SvgFrameAnimatorController>();
    controller->frameAnimator = frames;
    return controller;
  }
  // Joins the two frame numbers as text: frames 4 and 2 give "42", and leading zeros stay.
  std::string Shown() {
    return std::to_string(tens->frameAnimator->CurrentFrame()) + std::to_string(units->frameAnimator->CurrentFrame());
  }

  HeadlessHost host{{}, 100.0};
  SvgFrameAnimatorController* tens = nullptr;
  SvgFrameAnimatorController* units = nullptr;
  DigitalDisplay* display = nullptr;
};

TEST_F(Display, ShowsTheTensAndTheUnitsAndClampsOnlyWhatItShows) {
  struct Case {
    int value;
    std::string shown;
  };
  // Values on both sides of each limit: 99 and 100 both show "99", while 0 and -1 both show "00".
  for (const Case& c : std::vector<Case>{{7, "07"}, {42, "42"}, {0, "00"}, {99, "99"}, {100, "99"}, {120, "99"},
                                          {-1, "00"}, {-37, "00"}}) {
    SCOPED_TRACE(c.value);
    display->SetValue(c.value);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(display->Value(), c.value);  // the number given is kept as it is
  }
}

TEST_F(Display, CountingPassesEveryValueOnTheWayAndEndsOnTheTarget) {
  display->SetValue(10);
  display->SetValue(15, 0.7f, Ease::Linear);
  EXPECT_TRUE(display->IsCounting());
  std::vector<int> passed{display->Value()};
  std::vector<std::string> shown{Shown()};
  for (int i = 0; i < 100; ++i) {
    host.StepFrames(1);
    // Looks after every frame but notes a value only when it changes, so a skipped or repeated
    // step in the count would make the list differ.
    if (passed.back() != display->Value()) {
      passed.push_back(display->Value());
      shown.push_back(Shown());
    }
  }
  EXPECT_EQ(passed, (std::vector<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
  EXPECT_FALSE(display->IsCounting());
}

TEST_F(Display, ASetAtOnceDuringACountEndsTheCount) {
  display->SetValue(10);
  display->SetValue(15, 0.7f);
  host.StepSeconds(0.3);
  display->SetValue(20);
  EXPECT_EQ(Shown(), "20");
  // Runs to 1.3 s in all, past the 0.7 s of the first count. If that count were still alive it
  // would have pulled the value back to 15.
  host.StepSeconds(1.0);
  EXPECT_EQ(display->Value(), 20);
  EXPECT_EQ(Shown(), "20");

  display->SetValue(95, 0.5f);  // counts through the clamp and keeps the number
  // No frame runs between the two calls, so the count to 95 is replaced before it moves.
  display->SetValue(140, 0.5f);
  host.StepSeconds(1.0);
  EXPECT_EQ(display->Value(), 140);
  EXPECT_EQ(Shown(), "99");
}

TEST_F(Display, WithoutBothDigitsItDrawsNothing) {
  display->secondDigit = {};
  display->SetValue(42);
  EXPECT_EQ(display->Value(), 42);
  // The tens digit would be at frame 4 if one digit were enough to draw.
  EXPECT_EQ(tens->frameAnimator->CurrentFrame(), 0);
}

}  // namespace
