/*
 * Checks that foundation components work when they are built from a JSON template, and how delayed
 * calls and objects kept across scenes behave. The fixture registers the types and writes small
 * image files and a price tag template into a temporary folder that the host uses as its resource
 * overlay. The first test loads that template, makes an instance and follows its references from
 * display to digits and from delayed call to sparkle. The other two build their objects in code
 * and use just the host.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/FrameAnimationHelper.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/shell/DelayCall.h"
#include "game/foundation/shell/DontDestroy.h"
#include "tests/support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A price tag authored as a template: a two-digit display, a waving clip and a sparkle that a
// delayed call starts by name.
class AuthoredFoundation : public ::testing::Test {
 protected:
  // Runs after dir and host are built, so the host already knows the folder while its files are
  // still being written. That is enough here because the template is loaded later, in the test
  // body.
  AuthoredFoundation() {
    RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    for (int i = 0; i < 10; ++i) dir.Write("Svg/Digit" + std::to_string(i) + ".json", R"({"size": [1, 1]})");
    for (int i = 0; i < 3; ++i) dir.Write("Svg/Sparkle" + std::to_string(i) + ".json", R"({"size": [1, 1]})");
    std::string digits;
    // Joins the ten names in counting order, with a comma before each but the first. Frame n
    // therefore shows digit n, which the display check relies on.
    for (int i = 0; i < 10; ++i) digits += (i ? ", " : "") + std::string("\"Svg/Digit") + std::to_string(i) + "\"";
    // Two components without brackets around them, because the text is pasted into the component
    // arrays of both Tens and Units, ahead of their controllers.
    const std::string digit = R"({"type": "VectorRenderer"}, {"type": "VectorFrameAnimator", "frames": [)" + digits + "]}";
    // References are paths that start at the template's root name, plus the component wanted
    // there. Renaming PriceTag or a child means changing each path that runs through it.
    dir.Write("Misc/PriceTag.json", R"({"template": {"name": "PriceTag",
      "components": [
        {"type": "DigitalDisplay", "value": 37,
         "firstDigit": {"ref": "PriceTag/Tens", "component": "SvgFrameAnimatorController"},
         "secondDigit": {"ref": "PriceTag/Units", "component": "SvgFrameAnimatorController"}},
        {"type": "DelayCall", "delayTime": 0.5,
         "finishHandler": [{"target": {"ref": "PriceTag/Sparkle", "component": "SvgAnimator"}, "method": "Play",
                            "mode": 4, "stringArgument": "Shine"}]}
      ],
      "children": [
        {"name": "Tens", "components": [)" + digit + R"(,
          {"type": "SvgFrameAnimatorController", "frameAnimator": {"ref": "PriceTag/Tens", "component": "VectorFrameAnimator"}}]},
        {"name": "Units", "components": [)" + digit + R"(,
          {"type": "SvgFrameAnimatorController", "frameAnimator": {"ref": "PriceTag/Units", "component": "VectorFrameAnimator"}}]},
        {"name": "Sparkle", "components": [{"type": "VectorRenderer"}, {"type": "VectorFrameAnimator"},
          {"type": "SvgAnimator", "clips": [{"ClipName": "Shine", "Frames": ["Svg/Sparkle0", "Svg/Sparkle1", "Svg/Sparkle2"],
                                             "FPS": 25, "AnimationType": 1}]},
          {"type": "FrameAnimationHelper", "animationType": 1, "FPS": 10}]}
      ]}})");
  }
  // Static, as it is called while the members are still being initialised and must not touch the
  // fixture.
  static WorldConfig Config(const test::TempDir& d) {
    WorldConfig config;
    config.resourcesOverlay = d.Path();
    return config;
  }

  // Has to stay above host: members are built in the order of declaration and host reads this
  // folder's path. It also makes the folder outlive the host.
  test::TempDir dir;
  HeadlessHost host{Config(dir), 50.0};
};

TEST_F(AuthoredFoundation, ATemplateBuildsTheDisplayTheClipsAndTheDelayedCall) {
  // Listens from before the load, so that complaints about the template's types, fields or
  // references are counted too.
  test::LogCapture log;
  SceneObject* prototype = Resources::Get().LoadTemplate("Misc/PriceTag");
  ASSERT_NE(prototype, nullptr);
  SceneObject* tag = Instantiate(prototype);
  // The display draws its digits when it starts, which needs a frame after the instance is made.
  host.StepFrames(1);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(log.Count(LogType::Warning), 0);

  auto* display = tag->GetComponent<farm::DigitalDisplay>();
  // The value 37 splits into 3 tens and 7 units, and as the frames are listed in digit order, the
  // frame index equals the digit.
  EXPECT_EQ(display->firstDigit->frameAnimator->CurrentFrame(), 3);  // drawn when it starts
  EXPECT_EQ(display->secondDigit->frameAnimator->CurrentFrame(), 7);

  auto* sparkle = tag->GetTransform()->Find("Sparkle")->GetSceneObject()->GetComponent<farm::SvgAnimator>();
  ASSERT_EQ(sparkle->clips.size(), 1u);
  EXPECT_FLOAT_EQ(sparkle->clips[0].FPS, 25.0f);
  // The template gives this as the number 1, and so it does for the helper below; both enums have
  // to read it as looping.
  EXPECT_EQ(sparkle->clips[0].AnimationType, farm::SvgAnimationClip::AnimationTypes::Looping);
  EXPECT_EQ(sparkle->GetComponent<farm::FrameAnimationHelper>()->animationType,
            farm::FrameAnimationHelper::AnimationType::Looping);

  tag->GetComponent<farm::DelayCall>()->Play();
  // 0.4 s is short of the 0.5 s delay, and 0.2 s more makes 0.6 s. The clip's name arrives through
  // the handler's string argument, so the right clip proves that the argument was passed on.
  host.StepSeconds(0.4);
  EXPECT_FALSE(sparkle->IsPlaying());
  host.StepSeconds(0.2);
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_EQ(sparkle->CurrentClip()->ClipName, "Shine");
}

TEST_F(AuthoredFoundation, ADelayCallWithoutADelayRaisesAtOnce) {
  SceneObject* object = SceneObject::Create("Sign");
  auto* call = object->AddComponent<farm::DelayCall>();
  int raised = 0;
  call->finishHandler.AddListener([&] { ++raised; });
  call->Play();
  // No frame has run since Play, so the handler was called inside Play itself.
  EXPECT_EQ(raised, 1);
  call->delayTime = 0.3f;
  call->Play();
  // 0.28 s is 14 frames, one short of the 0.3 s delay; two more frames bring it to 0.32 s.
  host.StepSeconds(0.28);
  EXPECT_EQ(raised, 1);
  host.StepSeconds(0.04);
  EXPECT_EQ(raised, 2);
  // Bound to its object: gone with it.
  call->Play();
  // The third call is still waiting out its 0.3 s here. The full second that follows is long
  // enough for it to have fired if it had survived.
  Object::Destroy(object);
  host.StepSeconds(1.0);
  EXPECT_EQ(raised, 2);
}

TEST_F(AuthoredFoundation, DontDestroyKeepsItsObjectAcrossSceneLoadsFromItsFirstFrame) {
  SceneManager& scenes = host.GetWorld().Scenes();
  // Both scenes are empty, so what is left after the second load can be told from the two objects
  // made here.
  scenes.RegisterScene("MapScreen", [](Scene) {});
  scenes.RegisterScene("FarmScreen", [](Scene) {});
  scenes.LoadScene("MapScreen");
  SceneObject* music = SceneObject::Create("MusicPlayer");
  music->AddComponent<farm::DontDestroy>();
  // References, not raw pointers, because they can be asked after the load whether their object
  // still exists. The hut is the comparison: without it, a load that destroyed nothing would pass
  // as well.
  Ref<SceneObject> kept(music);
  Ref<SceneObject> local(SceneObject::Create("Hut"));
  // Gives the component its first frame, which it needs to mark its object as kept before the next
  // load.
  host.StepFrames(1);
  scenes.LoadScene("FarmScreen");
  host.StepFrames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(local);
}

}  // namespace
