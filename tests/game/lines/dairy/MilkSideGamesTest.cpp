/*
 * Checks the side games around the herd in the Milk scene: hay, brush, UFO, dung and the cows'
 * effects. The tests raise trigger, drag and touch events directly on the scene's objects, or
 * switch a cow's state, and then read what the cows and objects do as time is stepped. The step
 * times are whole frames of 0.125 s, so a check can sit a frame or two either side of a delay. The
 * cows are reached through the hub, which SetUp fetches once the scene has booted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/farm/brains/CowEffectManager.h"
#include "game/farm/brains/PoopScript.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/LineTypes.h"
#include "game/lines/dairy/AlienMinigame.h"
#include "game/lines/dairy/CowMinigame.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/ColliderEventListener.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {
namespace {

// The shipped "Milk" scene at 8 frames a second, so that its times add up exactly; the herd stands
// until a test starts or switches it.
class MilkSideGames : public ::testing::Test {
 protected:
  // The types are registered in the body, after the host exists but before SetUp boots the scene
  // that is built from them.
  MilkSideGames() : host(Config(), 8.0) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    RegisterLineTypes();
  }
  // The assert on three cows covers the fixed indexes 0 to 2 that the tests pass to Cow, which
  // does no range check of its own.
  void SetUp() override {
    ASSERT_TRUE(host.GetWorld().Boot("Milk"));
    host.StepFrames(1);
    hub = CowMinigame::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->cowBrains.size(), 3u);
  }
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = data.Path();
    return config;
  }
  AiCowBrain* Cow(int i) { return hub->cowBrains[i].Get(); }
  static engine::Collider* ColliderOf(AiCowBrain* cow) { return cow->GetComponent<engine::Collider>(); }
  // The named object must exist in the scene, as the result of the search is used straight away.
  static QZCommon::ColliderEventListener* Listener(const char* name) {
    return engine::ObjectFinder::Find(name)->GetComponent<QZCommon::ColliderEventListener>();
  }
  static DragOnPlane* Drag(const char* name) { return engine::ObjectFinder::Find(name)->GetComponent<DragOnPlane>(); }

  // Must stay above host: members are built in this order, and Config() reads the directory's path
  // while host is being constructed.
  test::TempDir data;
  engine::HeadlessHost host;
  test::LogCapture log;
  CowMinigame* hub = nullptr;
};

TEST_F(MilkSideGames, HayFeedsOnlyAnIdleOrWalkingCowAndComesBackWithABounce) {
  auto* hay = Listener("Hay");
  engine::Transform* hayTransform = hay->GetTransform();
  const engine::Vector3 start = hayTransform->Position();
  struct Case {
    CowAIStates before;
    bool eats;
  };
  // All cases use the same cow and the same hay, so the refusals come first and the accepted case,
  // which takes the hay away, comes last.
  for (const Case& c : {Case{CowAIStates::Eating, false}, Case{CowAIStates::Milked, false}, Case{CowAIStates::Idle, true}}) {
    SCOPED_TRACE(std::string(CowAIStateName(c.before)));
    AiCowBrain* cow = Cow(0);
    cow->SwitchCowState(c.before);
    // Moved off its starting place so that the later position check proves the hay was put back.
    hayTransform->SetPosition({1.0f, 0.8f, 1.0f});
    hay->OnTriggerEnterEvent.Raise(ColliderOf(cow));
    EXPECT_EQ(cow->CurrentAIState(), c.eats ? CowAIStates::Eating : c.before);
    EXPECT_EQ(hay->GetSceneObject()->ActiveSelf(), !c.eats);
    if (!c.eats) continue;
    // Still hidden at 0.875 s and back at 1.125 s, so the hay returns about one second after it is
    // eaten. It comes back below full size and has reached it half a second later.
    host.StepSeconds(0.875);
    EXPECT_FALSE(hay->GetSceneObject()->ActiveSelf());
    host.StepSeconds(0.25);
    EXPECT_TRUE(hay->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hayTransform->Position(), start);
    EXPECT_LT(hayTransform->LocalScale().x, 1.0f);
    host.StepSeconds(0.5);
    EXPECT_EQ(hayTransform->LocalScale(), engine::Vector3::One());
  }
  // A collider without a cow is ignored.
  hay->OnTriggerEnterEvent.Raise(engine::ObjectFinder::Find("Brush")->GetComponent<engine::Collider>());
  EXPECT_TRUE(hay->GetSceneObject()->ActiveSelf());
}

TEST_F(MilkSideGames, TheBrushKeepsACowTouchedAgainSoonAndStopsHalfASecondAfterLeavingOrAtOnceOnRelease) {
  auto* brush = Listener("Brush");
  DragOnPlane* drag = Drag("Brush");
  AiCowBrain* cow = Cow(1);
  AiCowBrain* other = Cow(2);

  // Not dragged: nothing.
  brush->OnTriggerEnterEvent.Raise(ColliderOf(cow));
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Idle);

  // The drag has to be announced before the touch; the same touch was ignored a moment ago without
  // it.
  drag->OnDragStart.Raise(drag);
  brush->OnTriggerEnterEvent.Raise(ColliderOf(cow));
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Brush);
  brush->OnTriggerEnterEvent.Raise(ColliderOf(other));
  EXPECT_EQ(other->CurrentAIState(), CowAIStates::Idle) << "one cow at a time";

  brush->OnTriggerExitEvent.Raise(ColliderOf(cow));
  // 0.375 s is within the half second of grace. Coming back must cancel the pending stop, which
  // would otherwise have ended the brushing during the 1 s that follows.
  host.StepSeconds(0.375);
  brush->OnTriggerEnterEvent.Raise(ColliderOf(cow));
  host.StepSeconds(1.0);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Brush) << "came back within half a second";

  brush->OnTriggerExitEvent.Raise(ColliderOf(cow));
  host.StepSeconds(0.375);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Brush);
  // 0.375 s plus 0.25 s makes 0.625 s without contact, past the half second, so the brushing is
  // over.
  host.StepSeconds(0.25);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::DoneWithMilking);

  // The drag is still on, so once the first cow is let go the same drag can take the next one.
  brush->OnTriggerEnterEvent.Raise(ColliderOf(other));
  EXPECT_EQ(other->CurrentAIState(), CowAIStates::Brush);
  drag->OnDragStop.Raise(drag);
  // No time is stepped between the release and this check: the grace period applies to leaving a
  // cow, not to letting go of the brush.
  EXPECT_EQ(other->CurrentAIState(), CowAIStates::DoneWithMilking) << "released";
  host.StepSeconds(1.5);
  EXPECT_EQ(other->CurrentAIState(), CowAIStates::Walking);
}

TEST_F(MilkSideGames, TheUfoComesOnceAfterSixtyToNinetySecondsLiftsACowAndFliesHomeWithoutHer) {
  hub->StartAIs();
  auto* ufo = engine::ObjectFinder::Find("UFO")->GetComponent<AlienMinigame>();
  engine::SceneObject* beam = ufo->lightBeamObj.Get();
  ASSERT_NE(beam, nullptr);
  EXPECT_FALSE(beam->ActiveSelf());
  // With the herd started, 59.875 s stops one frame short of a minute. The further 30.25 s reaches
  // 90.125 s, one frame past the longest wait.
  host.StepSeconds(59.875);
  EXPECT_FALSE(log.Contains("The UFO comes for"));
  ASSERT_TRUE(host.StepUntil([&] { return log.Contains("The UFO comes for"); }, 30.25));
  AiCowBrain* cow = ufo->selectedCow.Get();
  ASSERT_NE(cow, nullptr);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::WaitToGetBeamedUp);

  // Straight over her at 2.5 units a second, at its own height.
  const engine::Vector3 from = ufo->GetTransform()->Position();
  const engine::Vector3 over{cow->GetTransform()->Position().x, from.y, cow->GetTransform()->Position().z};
  // The distance is level because over keeps the UFO's own height. At 2.5 units a second, 5 units
  // would take 2 s; the wait below adds a second of slack.
  const float flight = engine::Vector3::Distance(from, over) / AlienMinigame::_movementSpeed;
  ASSERT_TRUE(host.StepUntil([&] { return cow->CurrentAIState() == CowAIStates::GettingBeamedUp; }, flight + 1.0));
  EXPECT_NEAR(ufo->GetTransform()->Position().x, over.x, 1e-3f);
  EXPECT_TRUE(beam->ActiveSelf());

  // Counted from the start of the lift, the beam is off by 2.125 s and the cow is free again by
  // 3.5 s.
  host.StepSeconds(2.125);
  EXPECT_FALSE(beam->ActiveSelf()) << "stuck";
  host.StepSeconds(1.375);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::DoneWithMilking);
  EXPECT_EQ(cow->GetTransform()->Parent(), nullptr) << "she is back with her old parent";
  ASSERT_TRUE(host.StepUntil([&] { return ufo->GetTransform()->Position() == AlienMinigame::_startPosition; }, 20.0));

  // More than twice the longest wait of 90 s, so a second visit would show in the log count.
  host.StepSeconds(200.0);
  EXPECT_EQ(log.CountContaining("The UFO comes for"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MilkSideGames, APooSweatsThenDropsDungThatFallsForASecondAndIsCleanedByATapOnceItLies) {
  AiCowBrain* cow = Cow(0);
  // The pooping animation and the sweat must start within this call, as both are checked before
  // any time is stepped.
  cow->SwitchCowState(CowAIStates::Poo);
  EXPECT_EQ(cow->GetComponent<CowAnimation>()->cowState, CowAnimationStates::Pooping);
  EXPECT_NE(engine::ObjectFinder::Find("CowSweat(Clone)"), nullptr);
  // No dung at 1.375 s, but it is there one frame later, at 1.5 s.
  host.StepSeconds(1.375);
  EXPECT_EQ(engine::ObjectFinder::Find("CowPoop(Clone)"), nullptr);
  host.StepSeconds(0.125);
  engine::SceneObject* dung = engine::ObjectFinder::Find("CowPoop(Clone)");
  ASSERT_NE(dung, nullptr);
  EXPECT_EQ(dung->GetTransform()->Parent(), nullptr) << "dung stays where it fell";
  auto* poop = dung->GetComponent<PoopScript>();
  auto* receiver = dung->GetComponent<QZCommon::QZRaycastReceiver>();
  // Set by hand so that one cleaning shows as a drop from 3 to 2, whatever the counter held
  // before.
  hub->SetNoOfPoops(3);

  // The tap comes 0.5 s into the one-second fall. At 0.875 s the size is unchanged, and by 1.625 s
  // the dung has landed and the cow has left the Poo state.
  host.StepSeconds(0.5);
  receiver->OnReceiverTouch({});
  host.StepSeconds(0.375);
  EXPECT_EQ(dung->GetTransform()->LocalScale(), engine::Vector3::One()) << "still falling: the tap is ignored";
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Poo);
  host.StepSeconds(0.75);
  EXPECT_NE(cow->CurrentAIState(), CowAIStates::Poo);
  EXPECT_TRUE(poop->HasLanded());
  EXPECT_NEAR(dung->GetTransform()->Position().y, 0.0f, 1e-4f);

  // The reference tests false once its object is destroyed, so it can still be asked when the raw
  // pointer may no longer be used.
  engine::Ref<engine::SceneObject> alive(dung);
  receiver->OnReceiverTouch({});
  // Partway through the cleaning the dung has grown to 1.3, its graphics are hidden and the sound
  // plays, but the counter still reads 3. It drops, and the object goes, within the next second.
  host.StepSeconds(0.375);
  EXPECT_NEAR(dung->GetTransform()->LocalScale().x, 1.3f, 1e-4f);
  EXPECT_FALSE(poop->graphicsObj->ActiveSelf());
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("CleanPoo"));
  EXPECT_EQ(hub->NoOfPoops(), 3);
  host.StepSeconds(1.0);
  EXPECT_EQ(hub->NoOfPoops(), 2);
  EXPECT_FALSE(alive);
}

TEST_F(MilkSideGames, AMirroredCowTurnsItsRotatingEffectsHalfRound) {
  AiCowBrain* cow = Cow(0);
  auto* effects = cow->GetComponent<CowEffectManager>();
  // Played before the flip, so it gives the unmirrored rotation to compare with. The negative x
  // scale set below is what makes the cow mirrored.
  engine::SceneObject* plain = effects->PlayEffect(CowEffectTypes::Sweat);
  engine::Vector3 scale = cow->GetTransform()->LocalScale();
  scale.x = -scale.x;
  cow->GetTransform()->SetLocalScale(scale);
  engine::SceneObject* mirrored = effects->PlayEffect(CowEffectTypes::Sweat);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_EQ(mirrored->GetTransform()->Parent(), effects->cowEffects[1].EffectPoint.Get());
  // The angle gives the size of the turn between the two rotations, not its axis.
  const float turn = engine::Quaternion::Angle(plain->GetTransform()->Rotation(), mirrored->GetTransform()->Rotation());
  EXPECT_NEAR(turn, 180.0f, 1e-2f);
  // Dung does not turn.
  engine::SceneObject* dung = effects->PlayEffect(CowEffectTypes::Poop);
  ASSERT_NE(dung, nullptr);
  // The cow is still mirrored here, so an angle of 0 to the effect point shows that the half turn
  // is left out for dung.
  EXPECT_NEAR(engine::Quaternion::Angle(dung->GetTransform()->Rotation(),
                                        effects->cowEffects[0].EffectPoint->Rotation()), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace farm
