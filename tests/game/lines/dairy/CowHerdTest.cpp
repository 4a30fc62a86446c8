/*
 * Drives cows, their hub and the grid selector in a headless world whose objects are built in
 * code, not loaded from a scene. The Make functions assemble a plane, cows and a hub, and a first
 * frame step lets them start before a test switches states, taps or advances the clock. The hub
 * holds what the cows share: the reserved milking spot, the taken end points and the count of dung
 * heaps. Several tests check just before and just after a moment of change, so altering the frame
 * rate or a delay means working out those steps again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/farm/brains/CowMovement.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/MilkSceneGridSelector.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {
namespace {

// A herd on a flat plane at 8 frames a second, so that game times add up exactly.
class CowHerd : public ::testing::Test {
 protected:
  // A frame lasts 0.125 s, a power of two, so sixteen of them add up to 2.0 in floating point
  // without any rounding.
  CowHerd() : host({}, 8.0) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    RegisterLineTypes();
  }

  AStarPlane* MakePlane(const std::string& name = "Plane") {
    // The bracket lives until the function returns, so the components and the fields set below are
    // in place when it closes.
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition({-10.0f, 0.0f, -10.0f});
    object->AddComponent<Korvo::AStar>();
    object->AddComponent<AStarStaticCollisionManager>();
    auto* plane = object->AddComponent<AStarPlane>();
    plane->sizeX = 21;
    plane->sizeY = 21;
    plane->gridSize = {21.0f, 21.0f};
    return plane;
  }
  // The plane may be null: the grid test passes none and leaves it to the selector to assign one.
  // The brain is added last, after the components it shares the object with.
  AiCowBrain* MakeCow(const std::string& name, engine::Vector3 at, AStarPlane* plane) {
    engine::BuildBracket build;
    auto* cow = engine::SceneObject::Create(name);
    cow->GetTransform()->SetPosition(at);
    cow->AddComponent<QZCommon::QZRaycastReceiver>();
    cow->AddComponent<CowAnimation>();
    cow->AddComponent<CowMovement>();
    cow->AddComponent<Pathfinding>()->SetNewAStarPlane(plane);
    return cow->AddComponent<AiCowBrain>();
  }
  // The herd is filled in after the hub is created, so call this before the first frame step.
  CowMinigame* MakeHub(std::vector<AiCowBrain*> cows) {
    auto* hub = engine::SceneObject::Create("CowMinigame")->AddComponent<CowMinigame>();
    for (AiCowBrain* cow : cows) hub->cowBrains.emplace_back(cow);
    return hub;
  }
  // Hands the touch straight to the receiver, so no screen position or raycast is involved but the
  // brain still decides whether to accept the tap.
  static void Tap(AiCowBrain* cow) { cow->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({}); }

  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(CowHerd, TheHubHoldsTheSpotForItsCowAndMatchesEndPointsLooselyButRemovesThemExactly) {
  AStarPlane* plane = MakePlane();
  AiCowBrain* a = MakeCow("A", {0, 0, 0}, plane);
  AiCowBrain* b = MakeCow("B", {2, 0, 0}, plane);
  CowMinigame* hub = MakeHub({a, b});
  host.StepFrames(1);
  ASSERT_EQ(CowMinigame::Instance(), hub);

  hub->ReserveMilkingSpot(a);
  // B does not hold the spot, so its report must leave A's reservation standing; only A's own
  // report frees it.
  hub->CowMilkingDone(b);
  EXPECT_EQ(hub->cowReservedMilkingSpot.Get(), a);
  hub->CowMilkingDone(a);
  EXPECT_FALSE(hub->IsMilkSpotReserved());

  const engine::Vector3 p{1.0f, 0.0f, 2.0f};
  hub->AddEndPoint(p);
  // In float this is about eight representable steps above 1.0, so it is truly another value:
  // close enough for IsEndPointUsed, yet no match for RemoveEndPoint.
  const engine::Vector3 near{1.0f + 1e-6f, 0.0f, 2.0f};
  EXPECT_TRUE(hub->IsEndPointUsed(near));
  hub->RemoveEndPoint(near);
  EXPECT_EQ(hub->takenEndPoints.size(), 1u);
  hub->RemoveEndPoint(p);
  EXPECT_TRUE(hub->takenEndPoints.empty());

  // Five heaps already block another one, while four still leave room for the fifth.
  hub->SetNoOfPoops(5);
  EXPECT_FALSE(hub->CanSpawnPoop());
  hub->SetNoOfPoops(4);
  EXPECT_TRUE(hub->CanSpawnPoop());

  // Every cow busy: none after ten picks; no cows: none at all.
  a->SwitchCowState(CowAIStates::Brush);
  b->SwitchCowState(CowAIStates::Moo);
  EXPECT_EQ(hub->GetIdleOrWalkingCow(), nullptr);
  hub->cowBrains.clear();
  EXPECT_EQ(hub->GetIdleOrWalkingCow(), nullptr);
}

TEST_F(CowHerd, ATapExactlyTwoSecondsAfterTheLastAcceptedOneIsAccepted) {
  AiCowBrain* cow = MakeCow("A", {0, 0, 0}, MakePlane());
  host.StepFrames(1);
  Tap(cow);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Moo);
  // No frame has passed since the tap, so this is the very time at which it was accepted.
  const float accepted = engine::Time::time();
  host.StepSeconds(1.625);  // the moo is over, she stands or walks again
  ASSERT_TRUE(cow->CurrentAIState() == CowAIStates::Idle || cow->CurrentAIState() == CowAIStates::Walking);
  Tap(cow);
  // A refused tap must not restart the wait. If it did, the tap at 2.0 s would come only 0.375 s
  // after this one and be refused too.
  EXPECT_EQ(cow->lastCowTap, accepted);
  host.StepUntil([&] { return engine::Time::time() - accepted >= 2.0f; }, 1.0);
  // Exact equality is intended: it proves that the next tap falls on the limit itself, which must
  // count as long enough.
  ASSERT_EQ(engine::Time::time() - accepted, 2.0f);
  // She may have wandered into another state during the wait, so she is put back to Idle to leave
  // time as the only condition tested.
  cow->SwitchCowState(CowAIStates::Idle);
  Tap(cow);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Moo);
}

TEST_F(CowHerd, AtFiveDungHeapsAWalkNeverEndsInPooButMayStillMooAndElseIdlesThenWalks) {
  AiCowBrain* cow = MakeCow("A", {0, 0, 0}, MakePlane());
  CowMinigame* hub = MakeHub({cow});
  host.StepFrames(1);
  for (int poops : {5, 4}) {
    SCOPED_TRACE(poops);
    std::map<CowAIStates, int> next;
    for (int i = 0; i < 400; ++i) {
      // Set again in each round, so that a heap from an earlier round cannot shift the count being
      // tested.
      hub->SetNoOfPoops(poops);
      // Reports the walk as finished without stepping the clock, so 400 choices of the next state
      // are sampled at one moment of game time.
      cow->StateComplete(cow->GetState(CowAIStates::Walking));
      ++next[cow->CurrentAIState()];
      cow->SwitchCowState(CowAIStates::Idle);
    }
    // With four heaps at least one of the 400 walks must end in Poo, with five not a single one.
    EXPECT_EQ(next[CowAIStates::Poo] > 0, poops == 4);
    EXPECT_GT(next[CowAIStates::Moo], 0);
    // Idling has to be the usual outcome: more than 250 of 400, or over 62 percent.
    EXPECT_GT(next[CowAIStates::Idle], 250);
  }
  // The idle after a walk turns into a walk within 0.5 to 3 seconds.
  do {
    cow->StateComplete(cow->GetState(CowAIStates::Walking));
  } while (cow->CurrentAIState() != CowAIStates::Idle && (cow->SwitchCowState(CowAIStates::Idle), true));
  // Three frames end at 0.375 s, still short of the minimum of 0.5; the 2.75 s after that reach
  // 3.125, one frame past the maximum of 3.
  host.StepSeconds(0.375);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Idle);
  host.StepSeconds(2.75);
  EXPECT_NE(cow->CurrentAIState(), CowAIStates::Idle);
}

TEST_F(CowHerd, TheFirstCowFedWalksStraightToTheSpotAndTheSecondWandersOn) {
  AStarPlane* plane = MakePlane();
  AiCowBrain* a = MakeCow("A", {0, 0, 0}, plane);
  AiCowBrain* b = MakeCow("B", {4, 0, 0}, plane);
  CowMinigame* hub = MakeHub({a, b});
  AiCowBrain* ready = nullptr;
  hub->OnCowReadyToBeMilked.Add([&](AiCowBrain* cow) { ready = cow; });
  host.StepFrames(1);
  a->SwitchCowState(CowAIStates::Eating);
  // Eating lasts two seconds: after fifteen frames she still eats, and the sixteenth sends her
  // off.
  host.StepSeconds(1.875);
  EXPECT_EQ(a->CurrentAIState(), CowAIStates::Eating);
  host.StepSeconds(0.125);
  EXPECT_EQ(a->CurrentAIState(), CowAIStates::WalkToMilkingSpot);
  EXPECT_EQ(hub->cowReservedMilkingSpot.Get(), a);
  // B starts eating only now that A holds the spot, so B must find it taken when it has finished.
  b->SwitchCowState(CowAIStates::Eating);

  // 7.6 units at 2 units a second.
  const float distance = engine::Vector3::Distance({0, 0, 0}, {-4.0f, 0.0f, 6.5f});
  // The straight walk takes about 3.82 s, so A is checked roughly a quarter second before arrival
  // and again a quarter second after. A detour would leave her still walking at the second check.
  host.StepSeconds(distance / 2.0f - 0.25f);
  EXPECT_EQ(a->CurrentAIState(), CowAIStates::WalkToMilkingSpot);
  EXPECT_NE(b->CurrentAIState(), CowAIStates::WalkToMilkingSpot);
  EXPECT_NE(b->CurrentAIState(), CowAIStates::Eating);
  host.StepSeconds(0.5);
  EXPECT_EQ(a->CurrentAIState(), CowAIStates::Milked);
  EXPECT_EQ(ready, a);
  EXPECT_EQ(a->GetTransform()->Position(), (engine::Vector3{-4.0f, 0.0f, 6.5f}));
  EXPECT_GT(a->GetTransform()->LocalScale().x, 0.0f) << "a milked cow faces left";
  EXPECT_EQ(a->GetComponent<CowAnimation>()->cowState, CowAnimationStates::Full);
}

TEST_F(CowHerd, ABeamedUpCowSinksBackWithASquashAndWalksAfterMilkingFinished) {
  AiCowBrain* cow = MakeCow("A", {0, 0, 0}, MakePlane());
  host.StepFrames(1);
  cow->SwitchCowState(CowAIStates::GettingBeamedUp);
  host.StepSeconds(2.0);
  EXPECT_NEAR(cow->GetTransform()->Position().y, 2.1f, 1e-4f);
  cow->SwitchCowState(CowAIStates::DoneWithMilking);
  EXPECT_EQ(cow->GetComponent<CowAnimation>()->cowState, CowAnimationStates::MilkingFinished);
  // The squash is over again by the end, so the smallest height is gathered frame by frame through
  // the one second of sinking.
  float lowest = 1.0f;
  for (int frame = 0; frame < 8; ++frame) {
    host.StepFrames(1);
    lowest = std::min(lowest, cow->GetTransform()->LocalScale().y);
  }
  EXPECT_NEAR(cow->GetTransform()->Position().y, 0.0f, 1e-4f);
  EXPECT_LT(lowest, 0.999f) << "squashed";
  // This makes 1.375 s since the state began and the next step 1.625 s, so the change to Walking
  // must fall between the two.
  host.StepSeconds(0.375);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::DoneWithMilking);
  host.StepSeconds(0.25);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::Walking);
  EXPECT_NEAR(cow->GetTransform()->LocalScale().y, 1.0f, 1e-4f);
}

TEST_F(CowHerd, NarrowScreensGetTheSmallGridAndWideOnesTheBigOneForEveryAgent) {
  struct Case {
    int width, height;
    bool small;
  };
  // Width to height, these are about 1.33, 1.4 and 1.78; the change to the big grid must fall
  // between the last two.
  for (const Case& c : {Case{1024, 768, true}, Case{1400, 1000, true}, Case{1920, 1080, false}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetSize(c.width, c.height);
    AStarPlane* big = MakePlane("Big");
    AStarPlane* small = MakePlane("Small");
    // The cows start without a plane, so the one found later can only have come from the selector.
    AiCowBrain* a = MakeCow("A", {0, 0, 0}, nullptr);
    AiCowBrain* b = MakeCow("B", {0, 0, 0}, nullptr);
    auto* selector = engine::SceneObject::Create("Selector")->AddComponent<MilkSceneGridSelector>();
    selector->bigGrid = engine::Ref<engine::SceneObject>(big->GetSceneObject());
    selector->smallGrid = engine::Ref<engine::SceneObject>(small->GetSceneObject());
    selector->pathfindingAgents = {engine::Ref<Pathfinding>(a->GetComponent<Pathfinding>()),
                                   engine::Ref<Pathfinding>(b->GetComponent<Pathfinding>())};
    host.StepFrames(1);
    AStarPlane* chosen = c.small ? small : big;
    EXPECT_EQ(a->GetComponent<Pathfinding>()->astarPlane.Get(), chosen);
    EXPECT_EQ(b->GetComponent<Pathfinding>()->astarPlane.Get(), chosen);
    EXPECT_EQ(small->GetSceneObject()->ActiveSelf(), c.small);
    EXPECT_EQ(big->GetSceneObject()->ActiveSelf(), !c.small);
    for (engine::Component* gone : {static_cast<engine::Component*>(big), static_cast<engine::Component*>(small),
                                    static_cast<engine::Component*>(a), static_cast<engine::Component*>(b),
                                    static_cast<engine::Component*>(selector)}) {
      engine::Object::Destroy(gone->GetSceneObject());
    }
    // A frame is stepped after the Destroy calls, so that the next case does not begin among the
    // objects of this one.
    host.StepFrames(1);
  }
}

}  // namespace
}  // namespace farm
