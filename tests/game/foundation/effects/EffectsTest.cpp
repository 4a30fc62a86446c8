/*
 * Checks the visual effect components on a headless host, where time moves only as far as a test
 * steps it. EffectController makes a particle effect from a template and starts it after a delay,
 * AnimatedFlow runs a show and hide pulse with a scrolling texture, and the others bend a shader,
 * loop a glitter or fix the colour of the light. Components that act on becoming active are set up
 * on an inactive object, which is switched on once its fields are filled. Results are read from
 * the components, materials and lights themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/effects/AnimatedFlow.h"
#include "game/foundation/effects/DirectionalLightManager.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/effects/EffectData.h"
#include "game/foundation/effects/HardEdgeShaderManager.h"
#include "game/foundation/effects/WaterGlitter.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

using namespace farm;

namespace {

// Called as the argument that builds the host, so the types are registered before the host exists.
// The configuration it returns is the default one.
engine::WorldConfig Registered() {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  return {};
}

class Effects : public ::testing::Test {
 protected:
  // A frame lasts 1/64 s, which binary floating point holds exactly, so stepped times do not
  // gather rounding errors.
  static constexpr double kFps = 64.0;
  engine::HeadlessHost host{Registered(), kFps};
  test::LogCapture log;
};

// A controller on the shipped sparkle template, under an attach point away from the origin.
class Sparkles : public Effects {
 protected:
  Sparkles() {
    auto* machine = engine::SceneObject::Create("Collector");
    // The machine is moved, and its point is both moved and doubled in scale. An instance placed
    // in world space or with the template's own offset would then differ from the zero position
    // and unit scale expected under the point.
    machine->GetTransform()->SetPosition({4, 1, 0});
    point = engine::SceneObject::Create("FX point", machine->GetTransform())->GetTransform();
    point->SetLocalPosition({0, 2, 0});
    point->SetLocalScale({2, 2, 2});
    controller = machine->AddComponent<EffectController>();
    controller->effectTemplate = engine::TemplateRef("Effects/Sparkles");
    controller->attachFXpoint = engine::Ref<engine::Transform>(point);
    host.StepFrames(1);
  }
  // Counts the systems that are playing now. Empty references count as not playing, and so does an
  // effect that has not been made yet, as its list has no systems to count.
  int Playing() const {
    int playing = 0;
    for (const auto& particles : controller->fx.particles) playing += particles && particles->IsPlaying() ? 1 : 0;
    return playing;
  }
  engine::Transform* point = nullptr;
  EffectController* controller = nullptr;
};

TEST_F(Sparkles, TheEffectIsMadeOnceAtTheAttachPointWithItsOwnParticles) {
  EXPECT_FALSE(controller->newEffectInstance) << "made only when first needed";
  const FX* effect = controller->Effect();
  ASSERT_NE(effect, nullptr);
  engine::SceneObject* instance = controller->newEffectInstance.Get();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform()->Parent(), point);
  EXPECT_EQ(instance->GetTransform()->LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(instance->GetTransform()->LocalScale(), engine::Vector3::One());
  ASSERT_EQ(effect->particles.size(), 2u);
  for (const auto& particles : effect->particles) {
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->GetSceneObject()->GetTransform()->Parent(), instance->GetTransform())
        << "the instance's own systems, not the template's";
    EXPECT_FALSE(particles->IsPlaying());
  }
  // Asking again returns the same effect, and the Play below must use the existing instance too
  // and not create another.
  EXPECT_EQ(controller->Effect(), effect);
  controller->Play(0.0f);
  EXPECT_EQ(controller->newEffectInstance.Get(), instance) << "one instance per controller";
}

TEST_F(Sparkles, ASecondPlayReplacesThePendingStart) {
  controller->Play(1.0f);
  host.StepSeconds(0.5);
  const float secondCall = engine::Time::time();
  // The first start was due at 1.0 s and this one is due at 1.5 s. Stepping 0.9 s leads to 1.4 s,
  // past the first and short of the second, so nothing may be playing there.
  controller->Play(1.0f);
  host.StepSeconds(0.9);
  EXPECT_EQ(Playing(), 0) << "the first call's start was cancelled";
  ASSERT_TRUE(host.StepUntil([&] { return Playing() == 2; }, 0.5));
  // The start can only fall on a frame, so the delay may miss one second by up to one and a half
  // frames, about 0.023 s.
  EXPECT_NEAR(engine::Time::time() - secondCall, 1.0f, 1.5f / kFps);
}

TEST_F(Sparkles, StopBeforeTheStartLeavesTheStartPendingAndStopAfterEndsTheEmission) {
  controller->Play(0.5f);
  // Nothing is playing yet, so this Stop has nothing to end, and it does not cancel the delayed
  // start: both systems play at 0.6 s.
  controller->Stop();
  host.StepSeconds(0.6);
  EXPECT_EQ(Playing(), 2);
  controller->Stop();
  // Asks about emission and not about playing, since particles already released may live on after
  // the stop.
  for (const auto& particles : controller->fx.particles) EXPECT_FALSE(particles->IsEmitting());
}

TEST_F(Effects, AControllerWithoutATemplateHasNoEffect) {
  auto* controller = engine::SceneObject::Create("Bare")->AddComponent<EffectController>();
  controller->playOnAwake = true;
  host.StepFrames(2);
  // With no template there is nothing to make, so Effect() gives null, and Play and Stop must cope
  // with that.
  EXPECT_EQ(controller->Effect(), nullptr);
  controller->Play(0.0f);
  controller->Stop();
  host.StepFrames(2);
  EXPECT_FALSE(controller->newEffectInstance);
}

TEST_F(Effects, PlayOnAwakeStartsTheLoopingNotesOfTheRadio) {
  auto* radio = engine::SceneObject::Create("Radio");
  // Kept inactive while the template and playOnAwake are set; otherwise the component could wake
  // before it has them.
  radio->SetActive(false);
  auto* controller = radio->AddComponent<EffectController>();
  controller->effectTemplate = engine::TemplateRef("Effects/MusicNotes");
  controller->playOnAwake = true;
  radio->SetActive(true);
  host.StepSeconds(1.0);
  ASSERT_NE(controller->Effect(), nullptr);
  ASSERT_EQ(controller->fx.particles.size(), 1u);
  EXPECT_TRUE(controller->fx.particles[0]->IsEmitting());
  EXPECT_EQ(controller->newEffectInstance->GetTransform()->Parent(), nullptr) << "no attach point: at the top";
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A flow with two meshes and no animators: the clips' ends are sent by hand.
class Flow : public Effects {
 protected:
  Flow() {
    auto* object = engine::SceneObject::Create("JamFlow");
    flow = object->AddComponent<AnimatedFlow>();
    for (int i = 0; i < 2; ++i) {
      auto* mesh = engine::SceneObject::Create("Stream", object->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
      mesh->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Jam"));
      flow->flowMeshes.emplace_back(mesh);
    }
    flow->OnJamAppeared.Add([this] { ++appeared; });
    host.StepFrames(1);
  }
  // Reads the offset from the material the renderer gives out, which is where the flow's scrolling
  // has to show up.
  engine::Vector2 Offset(int mesh) { return flow->flowMeshes[static_cast<size_t>(mesh)]->GetMaterial()->GetTextureOffset("_MainTex"); }
  AnimatedFlow* flow = nullptr;
  int appeared = 0;
};

TEST_F(Flow, OneStartIsOnePulse) {
  using S = AnimatedFlow::JamStates;
  EXPECT_TRUE(flow->StartToAnimate());
  EXPECT_EQ(flow->currentState, S::ShowingAnimated);
  EXPECT_FALSE(flow->StartToAnimate()) << "a pulse is running";
  // Stands in for the end of the appearing clip. The flow reports the jam and goes straight on to
  // hiding, so the second call ends the hiding and a third, in Hidden, changes nothing.
  flow->AnimationFinishedCallback();
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(flow->currentState, S::HiddenAnimated) << "it disappears as soon as it has appeared";
  EXPECT_FALSE(flow->StartToAnimate());
  flow->AnimationFinishedCallback();
  EXPECT_EQ(flow->currentState, S::Hidden);
  flow->AnimationFinishedCallback();
  EXPECT_EQ(flow->currentState, S::Hidden);
  EXPECT_EQ(appeared, 1);
  // A new pulse is accepted only now that the state is Hidden again; both attempts made during the
  // pulse were refused.
  EXPECT_TRUE(flow->StartToAnimate());
}

TEST_F(Flow, TheStreamScrollsOnlyWhileShown) {
  host.StepSeconds(1.0);
  EXPECT_EQ(Offset(0), engine::Vector2(0, 0));
  flow->StartToAnimate();
  // The clip's end is not sent, so the flow stays in its showing state for the whole second. The
  // time is taken from the clock because stepping moves in whole frames.
  const float from = engine::Time::time();
  host.StepSeconds(1.0);
  const float shown = engine::Time::time() - from;
  for (int mesh = 0; mesh < 2; ++mesh) {
    // The stream moves 0.5 texture widths per second along x only, so one second shown gives an
    // offset of about 0.5.
    EXPECT_NEAR(Offset(mesh).x, 0.5f * shown, 1e-4f);
    EXPECT_FLOAT_EQ(Offset(mesh).y, 0.0f);
  }
  flow->HideJam();
  flow->AnimationFinishedCallback();
  // Hiding freezes the offset where it was and does not set it back to zero.
  const engine::Vector2 stopped = Offset(0);
  host.StepSeconds(0.5);
  EXPECT_EQ(Offset(0), stopped);
  flow->SetJamColor(engine::Color(0.6f, 0.1f, 0.2f, 1.0f));
  EXPECT_EQ(flow->flowMeshes[1]->GetMaterial()->GetColor(), engine::Color(0.6f, 0.1f, 0.2f, 1.0f));
}

TEST_F(Effects, TheBendingAngleOvershootsTheMaximumByHalfTheRange) {
  auto* bender = engine::SceneObject::Create("Cutter")->AddComponent<HardEdgeShaderManager>();
  bender->minimumDegrees = 0.0f;
  bender->maximumDegrees = 10.0f;
  bender->speedMultiplier = 2.0f;
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    float time;
    float angle;
  };
  // The cases fit |5 + 10 sin(2t)|, with 5 the middle of the range and 10 its width. At pi/4 the
  // sine is 1 and gives 15; at 7pi/12 it is -0.5 and gives 0; at 3pi/4 it is -1, and -5 is folded
  // to 5.
  for (const Case& c : {Case{pi / 4, 15.0f}, Case{7 * pi / 12, 0.0f}, Case{0.0f, 5.0f}, Case{3 * pi / 4, 5.0f}}) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(bender->BendingAngle(c.time), c.angle, 1e-3f);
  }
}

TEST_F(Effects, TheBendingShaderGetsThePlaneEveryFrame) {
  auto* object = engine::SceneObject::Create("Cucumber");
  object->SetActive(false);
  auto shared = std::make_shared<engine::Material>("Custom/HardEdge");
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
  auto* bender = object->AddComponent<HardEdgeShaderManager>();
  auto* plane = engine::SceneObject::Create("Plane")->GetTransform();
  plane->SetPosition({0, 1.5f, 0});
  plane->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // up is world -x
  bender->hardEdgePlane = engine::Ref<engine::Transform>(plane);
  bender->minimumDegrees = 90.0f;  // a fixed angle, whatever the time
  bender->maximumDegrees = 90.0f;
  bender->speedMultiplier = 1.0f;
  bender->bendingColorMultiplier = 0.7f;
  object->SetActive(true);
  host.StepFrames(2);
  ASSERT_NE(bender->myMaterial, nullptr);
  EXPECT_NE(bender->myMaterial, shared)
      << "the renderer's own copy, so other cucumbers keep their swing";
  const engine::Material& material = *bender->myMaterial;
  const engine::Vector4 dir = material.GetVector("_LineDir");
  EXPECT_NEAR(dir.x, -1.0f, 1e-5f);
  EXPECT_NEAR(dir.y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(dir.w, 0.0f);
  // The line's height is the plane's world y, and its direction above is the plane's up vector,
  // with w left at 0.
  EXPECT_FLOAT_EQ(material.GetFloat("_LineHeight"), 1.5f);
  EXPECT_FLOAT_EQ(material.GetFloat("_BendingColorMultiplier"), 0.7f);
  const engine::Matrix4x4 rotation = material.GetMatrix("_RotationMatrix");
  // A rotation leaves its own axis unchanged, so getting (-1, 0, 0) back shows that the matrix
  // turns about the plane's up.
  const engine::Vector3 axis = rotation.MultiplyVector({-1, 0, 0});
  EXPECT_NEAR(axis.x, -1.0f, 1e-5f) << "the plane's up is the axis";
  const engine::Vector3 turned = rotation.MultiplyVector({0, 1, 0});
  // Turning the y axis by 90 degrees about x lands on z. The absolute value leaves open which way
  // it turns.
  EXPECT_NEAR(std::fabs(turned.z), 1.0f, 1e-5f) << "a quarter turn about it";
  EXPECT_NEAR(rotation.MultiplyPoint({0, 0, 0}).y, 0.0f, 1e-6f) << "no translation";
}

TEST_F(Effects, AGlitterLoopsItsThreeFramesFromARandomMoment) {
  auto* object = engine::SceneObject::Create("Glitter");
  object->SetActive(false);
  object->AddComponent<engine::VectorRenderer>();
  auto* animator = object->AddComponent<engine::VectorFrameAnimator>();
  std::vector<std::shared_ptr<engine::VectorAsset>> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<engine::VectorAsset>("G" + std::to_string(i), engine::Vector2(1, 1)));
  animator->SetFrames(frames);
  auto* controller = object->AddComponent<SvgFrameAnimatorController>();
  controller->frameAnimator = engine::Ref<engine::VectorFrameAnimator>(animator);
  object->AddComponent<WaterGlitter>();
  std::vector<int> shown;
  controller->OnFrameIndexChanged.Add([&](int frame) { shown.push_back(frame); });
  object->SetActive(true);
  host.StepFrames(1);
  // The start is delayed by a random time: not yet playing after the first frame, but playing at
  // the latest 0.55 s later.
  EXPECT_FALSE(controller->IsPlaying());
  host.StepSeconds(0.55);
  ASSERT_TRUE(controller->IsPlaying());
  // Drops the frames reported so far, so the set below comes from the two seconds of looping
  // alone. A set ignores order and repeats, which the random start would make hard to predict.
  shown.clear();
  host.StepSeconds(2.0);
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(controller->IsPlaying()) << "it loops for good";
}

TEST_F(Effects, TheFirstLightFixesTheColourOfTheWholeRun) {
  auto makeLight = [](const std::string& name, engine::Color color) {
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    auto* light = object->AddComponent<engine::Light>();
    light->color = color;
    light->shadowStrength = 1.0f;
    object->AddComponent<DirectionalLightManager>();
    object->SetActive(true);
    return light;
  };
  const engine::Color warm(1.0f, 0.9f, 0.7f, 1.0f);
  engine::Light* first = makeLight("Farm sun", warm);
  EXPECT_EQ(DirectionalLightManager::GetLightColor(), warm);
  // The light was given a strength of 1; the manager overwrites it with its own value when the
  // object becomes active.
  EXPECT_FLOAT_EQ(first->shadowStrength, 5.0f);
  // The first light is gone before the second appears, so the colour has to be remembered outside
  // any living light.
  engine::Object::Destroy(first->GetSceneObject());
  host.StepFrames(1);
  engine::Light* second = makeLight("Map sun", engine::Color(0.2f, 0.3f, 1.0f, 1.0f));
  // The second light was created blue and is recoloured to the warm tone of the first.
  EXPECT_EQ(second->color, warm);
  EXPECT_EQ(DirectionalLightManager::GetLightColor(), warm);
  auto* manager = second->GetComponent<DirectionalLightManager>();
  manager->shadowStrength = 2.0f;
  // A strength changed on the manager reaches the light through this call.
  manager->OnValidate();
  EXPECT_FLOAT_EQ(second->shadowStrength, 2.0f);
}

TEST(DirectionalLight, AFreshRunStartsWithoutAColour) {
  // Each pass builds and destroys its own host. If the colour outlived the host, the second pass
  // would report the red of the first and not its own green.
  for (const engine::Color color : {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)}) {
    engine::HeadlessHost host(Registered());
    auto* object = engine::SceneObject::Create("Sun");
    object->SetActive(false);
    object->AddComponent<engine::Light>()->color = color;
    object->AddComponent<DirectionalLightManager>();
    object->SetActive(true);
    EXPECT_EQ(DirectionalLightManager::GetLightColor(), color);
  }
}

}  // namespace
