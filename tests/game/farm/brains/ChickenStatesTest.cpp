/*
 * Drives single chicken states by hand, without a brain, against a small test plane. A test builds
 * a chicken, steps one frame, then initializes a state with it, subscribes to OnComplete and calls
 * Start. The states meet in ChickenResourceBank, a static store of waiting grains and reserved end
 * points that outlives a test, which is why the tests that use it reset it first. Progress is read
 * from that store, from the animation state and from the chicken's position.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/farm/brains/AiChickenStateJump.h"
#include "game/farm/brains/AiChickenStateMoveToRandomPoint.h"
#include "game/farm/brains/AiChickenStateWalkAndEat.h"
#include "game/farm/brains/ChickenAnimation.h"
#include "game/farm/brains/ChickenFood.h"
#include "game/farm/brains/ChickenMovement.h"
#include "game/farm/brains/ChickenResourceBank.h"
#include "game/farm/brains/BrainWorld.h"

namespace farm {
namespace {

// The fixture has the same name as the enum of animation states, so inside the tests the enum has
// to be written farm::ChickenStates.
class ChickenStates : public test::BrainWorld {
 protected:
  // The plane may be null, for a chicken that has nowhere to walk. Callers step one frame before
  // they use the chicken.
  engine::SceneObject* MakeChicken(engine::Vector3 at, AStarPlane* plane) {
    auto* chicken = engine::SceneObject::Create("Chicken");
    chicken->GetTransform()->SetPosition(at);
    chicken->AddComponent<ChickenAnimation>();
    chicken->AddComponent<ChickenMovement>();
    auto* path = chicken->AddComponent<Pathfinding>();
    path->SetNewAStarPlane(plane);
    return chicken;
  }
  // Registers the grain with the bank itself and returns a plain pointer, which must not be read
  // after the grain is destroyed; tests that outlast the grain hold a Ref instead.
  ChickenFood* DropGrain(engine::Vector3 at) {
    auto* grain = engine::SceneObject::Create("Grain");
    grain->GetTransform()->SetPosition(at);
    auto* food = grain->AddComponent<ChickenFood>();
    ChickenResourceBank::AddFood(food);
    return food;
  }
};

TEST_F(ChickenStates, ARandomWalkWaitsWhileItsPointIsReservedOrItsOwnNodeAndWithoutAPlane) {
  AStarPlane* plane = MakePlane();
  struct Case {
    const char* name;
    bool reserveEverything;
    bool withPlane;
  };
  for (const Case& c : {Case{"reserved", true, true}, Case{"no plane", false, false}}) {
    SCOPED_TRACE(c.name);
    ChickenResourceBank::Reset();
    auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, c.withPlane ? plane : nullptr);
    host.StepFrames(1);
    if (c.reserveEverything) {
      // With every node taken, it doesn't matter which one the random choice hits, so the outcome
      // is the same on each run.
      for (const Korvo::Node& node : plane->gridToUse->GetNodes()) ChickenResourceBank::AddEndPoint(plane->GetNodeToWorldPosition(node));
    }
    const size_t reserved = ChickenResourceBank::TakenEndPoints().size();
    AiChickenStateMoveToRandomPoint walk(1.6f, AiChickenStateMoveToRandomPoint::MovementStates::Walking);
    walk.Initialize(chicken);
    int completions = 0;
    walk.OnComplete.Add([&](AiBaseState*, bool) { ++completions; });
    walk.Start();
    // Start neither failed nor completed: it left a retry pending, which this flag shows.
    EXPECT_TRUE(walk.activateInvoke);
    host.StepSeconds(1.0);
    // Still retrying, standing, and nothing more reserved.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(chicken->GetTransform()->Position(), engine::Vector3::Zero());
    EXPECT_EQ(ChickenResourceBank::TakenEndPoints().size(), reserved);
    // This walk never got a reservation of its own, so the count must be the same before and after
    // the cancel.
    walk.Cancel();
    // Cancelling a retrying walk frees nobody else's reservation.
    EXPECT_EQ(ChickenResourceBank::TakenEndPoints().size(), reserved);
    engine::Object::Destroy(chicken);
    host.StepFrames(1);
  }
}

TEST_F(ChickenStates, AFreeRandomWalkReservesItsNodeAndReleasesItOnArrival) {
  AStarPlane* plane = MakePlane();
  ChickenResourceBank::Reset();
  auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, plane);
  host.StepFrames(1);
  AiChickenStateMoveToRandomPoint walk(3.5f, AiChickenStateMoveToRandomPoint::MovementStates::Running);
  walk.Initialize(chicken);
  bool done = false;
  walk.OnComplete.Add([&](AiBaseState*, bool canceled) { done = !canceled; });
  walk.Start();
  host.StepUntil([&] { return ChickenResourceBank::TakenEndPoints().size() == 1; }, 5.0);
  // Copied while the chicken is still on its way, because arrival removes the entry from the bank.
  const engine::Vector3 end = ChickenResourceBank::TakenEndPoints()[0];
  EXPECT_EQ(chicken->GetComponent<ChickenAnimation>()->chickenState, farm::ChickenStates::Running);
  ASSERT_TRUE(host.StepUntil([&] { return done; }, 10.0));
  EXPECT_EQ(chicken->GetTransform()->Position(), end);
  EXPECT_TRUE(ChickenResourceBank::TakenEndPoints().empty());
}

TEST_F(ChickenStates, WalkAndEatEatsForTwoAndAHalfSecondsAndACancelPutsTheGrainLast) {
  AStarPlane* plane = MakePlane();
  ChickenResourceBank::Reset();
  auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, plane);
  ChickenFood* first = DropGrain({3.0f, 0.0f, 0.0f});
  const engine::Ref<ChickenFood> firstGrain(first);  // read after the grain may be gone
  host.StepFrames(1);
  AiChickenStateWalkAndEat eat(1.6f, AiChickenStateWalkAndEat::MovementStates::Walking, ChickenTypes::Chicken);
  eat.Initialize(chicken);
  int completions = 0;
  eat.OnComplete.Add([&](AiBaseState*, bool) { ++completions; });
  eat.Start();
  EXPECT_EQ(eat.chickenFood.Get(), first);
  ChickenFood* later = DropGrain({-3.0f, 0.0f, 0.0f});
  eat.Cancel();
  // GetFood hands out the front grain and removes it. The cancelled grain was first in line, yet
  // comes out after the one dropped later, so a cancel puts it back at the end.
  EXPECT_EQ(ChickenResourceBank::GetFood(), later);
  EXPECT_EQ(ChickenResourceBank::GetFood(), first);

  // Both grains were taken out by the checks above. Putting back just this one makes sure that the
  // second run goes for it.
  ChickenResourceBank::AddFood(first);
  eat.Start();
  auto* animation = chicken->GetComponent<ChickenAnimation>();
  ASSERT_TRUE(host.StepUntil([&] { return animation->chickenState == farm::ChickenStates::IntroEating; }, 5.0));
  // The two waits enclose the eating time: nothing at 2.4 seconds, finished by 2.6. The count
  // starts at the switch to IntroEating, so the walk isn't included.
  host.StepSeconds(2.4);
  EXPECT_EQ(completions, 1);  // the cancel
  host.StepSeconds(0.2);
  EXPECT_EQ(completions, 2);
  host.StepFrames(1);
  EXPECT_FALSE(firstGrain) << "an eaten grain is gone";
}

TEST_F(ChickenStates, AGrainOnTheChickensOwnNodeIsClearedAndGrainsOfAClosedSceneAreNotServed) {
  AStarPlane* plane = MakePlane();
  ChickenResourceBank::Reset();
  auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, plane);
  // Nodes are one unit apart, so (0.2, 0.1) belongs to the node at the origin, where the chicken
  // stands. There is no path to walk, and the state completes inside Start.
  engine::Ref<ChickenFood> underfoot(DropGrain({0.2f, 0.0f, 0.1f}));
  host.StepFrames(1);
  AiChickenStateWalkAndEat eat(1.6f, AiChickenStateWalkAndEat::MovementStates::Walking, ChickenTypes::Chicken);
  eat.Initialize(chicken);
  bool done = false;
  eat.OnComplete.Add([&](AiBaseState*, bool canceled) { done = !canceled; });
  eat.Start();
  EXPECT_TRUE(done);
  host.StepFrames(1);
  EXPECT_FALSE(underfoot);

  // A grain whose object is gone is skipped.
  ChickenFood* gone = DropGrain({1.0f, 0.0f, 0.0f});
  ChickenFood* kept = DropGrain({2.0f, 0.0f, 0.0f});
  // The destroyed grain was added first and would be next in line, so getting the other one proves
  // that it was passed over.
  engine::Object::Destroy(gone->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(ChickenResourceBank::GetFood(), kept);

  // Unloading a scene empties the blackboard.
  DropGrain({2.0f, 0.0f, 0.0f});
  // The food check above emptied the list, so a fresh grain and an end point go in; otherwise the
  // bank would be empty before the scene change.
  ChickenResourceBank::AddEndPoint({1.0f, 0.0f, 1.0f});
  engine::World::Current().Scenes().RegisterScene("Other", [](engine::Scene) {});
  engine::World::Current().Scenes().LoadScene("Other");
  host.StepFrames(2);
  EXPECT_FALSE(ChickenResourceBank::HasAvailableFood());
  EXPECT_TRUE(ChickenResourceBank::TakenEndPoints().empty());
}

TEST_F(ChickenStates, OnlyAHenHopsAndTheJumpEndsWhenTheClipRunsOn) {
  for (ChickenTypes type : {ChickenTypes::Chicken, ChickenTypes::Rooster}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, nullptr);
    host.StepFrames(1);
    AiChickenStateJump jump(type);
    jump.Initialize(chicken);
    bool done = false;
    jump.OnComplete.Add([&](AiBaseState*, bool canceled) { done = !canceled; });
    jump.Start();
    auto* animation = chicken->GetComponent<ChickenAnimation>();
    EXPECT_EQ(animation->chickenState, farm::ChickenStates::IntroRunning);
    // The hen is at the top of her hop, 1.5 units up, while the rooster stays on the ground.
    // Neither has completed, so the height doesn't decide when the jump ends.
    host.StepSeconds(0.2);
    const float height = chicken->GetTransform()->Position().y;
    if (type == ChickenTypes::Chicken) EXPECT_NEAR(height, 1.5f, 1e-3f);
    else EXPECT_EQ(height, 0.0f);
    EXPECT_FALSE(done);
    // Stands in for the intro clip running on into the next state. The jump reacts inside this
    // call, so done is true without another frame.
    animation->SwitchState(farm::ChickenStates::Running);
    EXPECT_TRUE(done);
    engine::Object::Destroy(chicken);
    host.StepFrames(1);
  }
}

TEST_F(ChickenStates, FacingFlipsBySignOfXAndKeepsItForStraightUpOrDown) {
  auto* chicken = MakeChicken({0.0f, 0.0f, 0.0f}, nullptr);
  host.StepFrames(1);
  auto* movement = chicken->GetComponent<ChickenMovement>();
  struct Step {
    engine::Vector3 to;
    MoveDirections facing;
    float scaleX;
  };
  // Each position is absolute and the facing follows the change from the row before. From (0, 0,
  // 1) to (-1, 0, 1) x falls by 1, so Left; the next two rows change z alone and keep Left; the
  // last raises x by 3, so Right.
  for (const Step& s : {Step{{0, 0, 1}, MoveDirections::Right, 1.0f}, Step{{-1, 0, 1}, MoveDirections::Left, -1.0f},
                        Step{{-1, 0, 3}, MoveDirections::Left, -1.0f}, Step{{-1, 0, 0}, MoveDirections::Left, -1.0f},
                        Step{{2, 0, 0}, MoveDirections::Right, 1.0f}}) {
    chicken->GetTransform()->SetPosition(s.to);
    // The movement is noticed once per frame, so each row needs its own step.
    host.StepFrames(1);
    EXPECT_EQ(movement->currentDirection, s.facing);
    EXPECT_EQ(chicken->GetTransform()->LocalScale().x, s.scaleX);
  }
}

}  // namespace
}  // namespace farm
