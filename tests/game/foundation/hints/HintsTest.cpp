/*
 * Runs hints in a simulated world and checks when they show, when they stop and what state they
 * leave behind. A test builds a machine with a hint machine, hangs a hint under it, then steps the
 * clock. Making the machine visible lets the hint's timer chain start showing it, and raising the
 * machine's progress event cancels it. The first tests use a recording hint to measure the timing
 * itself; the later ones take the concrete hints and look at tweens, poses and animator flags.
 * Time advances only when a test steps the host, so waits are bracketed to within a frame or a
 * small margin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/loop/Clock.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/RecordingAnimal.h"
#include "game/foundation/economy/PlainGoodVisualizer.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/hints/AnimationHintDisabler.h"
#include "game/foundation/hints/HintBounceObject.h"
#include "game/foundation/hints/HintAnimation.h"
#include "game/foundation/hints/HintBaseObject.h"
#include "game/foundation/hints/HintJumpingAnimal.h"
#include "game/foundation/hints/HintMachine.h"
#include "game/foundation/hints/HintManager.h"
#include "game/foundation/hints/HintShakeScaleObject.h"
#include "game/foundation/hints/HintTweenObject.h"
#include "game/foundation/hints/StorageHintManager.h"
#include "game/foundation/machines/LineFixture.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

// A hint that notes when it is shown and when it is cancelled.
class RecordingHint : public HintBaseObject {
  ENGINE_TYPE(RecordingHint, HintBaseObject)
 public:
  // Replaces the inherited Cancel without calling it, so the list tells that a cancel arrived and
  // at what time, and nothing else happens here.
  void Cancel() override { cancels.push_back(engine::Time::time()); }
  std::vector<float> plays;
  std::vector<float> cancels;
  int stops = 0;

 protected:
  // Notes the time on the engine clock, which Gaps later turns into waits between showings.
  void PlayHintAnimation() override { plays.push_back(engine::Time::time()); }
  void StopHintAnimation() override { ++stops; }
};

class Hints : public ::testing::Test, public LineWorld {
 protected:
  // The LineWorld base is built before this body runs, so there is already a world to hold the
  // manager. It is made ahead of the machines that the tests add.
  Hints() { engine::SceneObject::Create("Hints")->AddComponent<HintManager>(); }

  // A machine with a hint machine; visible unless told otherwise.
  HintMachine* HintingMachine(const std::string& name, bool visible = true) {
    // No import or export storage is needed, since the tests set the state and raise the events
    // themselves.
    GoodsMachine* machine = Machine(name, {0, 0, 0}, false, nullptr, nullptr);
    // Leaving this call out is what keeps the machine invisible; a test can make the same call
    // later to let it show.
    if (visible) machine->UpdateMachineState(MachineStates::NotFilled);
    return machine->GetSceneObject()->AddComponent<HintMachine>();
  }

  // Builds a hint of type T as a child of the machine's object and hands it back already active,
  // but before any frame has run. Fields set right after the call are therefore in place for the
  // first frame.
  template <class T = RecordingHint>
  T* Hint(HintMachine* owner, bool delayFirst = false) {
    auto* object = engine::SceneObject::Create("Hint", owner->GetTransform());
    // The object stays inactive while the owner and the delay flag are set, so both are known when
    // the hint wakes. Activating first would start it without a machine.
    object->SetActive(false);
    T* hint = object->AddComponent<T>();
    hint->hintMachine = engine::Ref<HintMachine>(owner);
    hint->delayFirstHint = delayFirst;
    object->SetActive(true);
    return hint;
  }

  // Turns n times into n - 1 waits: {1.0, 2.5, 4.5} gives {1.5, 2.0}. With no times or just one
  // the loop never runs and the result is empty.
  static std::vector<float> Gaps(const std::vector<float>& times) {
    std::vector<float> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }

  // Must match the 64 frames a second that LineWorld gives its host. A timer can fire only on a
  // frame, so this is the tolerance on measured waits.
  static constexpr float kFrame = 1.0f / 64.0f;
};

TEST_F(Hints, AnIdleVisibleMachineHintsEveryOneAndAHalfToTwoAndAHalfSeconds) {
  HintMachine* machine = HintingMachine("Oven");
  RecordingHint* hint = Hint(machine);
  host.StepFrames(1);
  ASSERT_EQ(hint->plays.size(), 1u) << "the first showing comes in the first frame";
  host.StepSeconds(30.0);
  // At the longest wait, 30 / 2.5 gives 12 further showings; at the shortest, 30 / 1.5 gives 20,
  // and the first one makes 21.
  ASSERT_GE(hint->plays.size(), 12u);
  ASSERT_LE(hint->plays.size(), 21u);
  // Both start outside the allowed range, so the first gap replaces them.
  float shortest = 10.0f, longest = 0.0f;
  for (float gap : Gaps(hint->plays)) {
    EXPECT_GE(gap, 1.5f - kFrame);
    EXPECT_LE(gap, 2.5f + kFrame);
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
  }
  // A fixed wait would spread by no more than frame rounding, far below 0.2 s.
  EXPECT_GT(longest - shortest, 0.2f) << "the extra wait is drawn afresh each time";
}

TEST_F(Hints, AnInvisibleMachineKeepsItsChainAndPlaysOnceItShows) {
  HintMachine* machine = HintingMachine("Oven", false);
  RecordingHint* hint = Hint(machine);
  // Six seconds is more than two of the longest waits, so the chain has come round repeatedly
  // without showing anything.
  host.StepSeconds(6.0);
  EXPECT_TRUE(hint->plays.empty());
  machine->GetGoodsMachine()->UpdateMachineState(MachineStates::NotFilled);
  // The longest wait is 2.5 s, so the round that was pending when the machine appeared must fall
  // due within this time.
  host.StepSeconds(2.6);
  EXPECT_EQ(hint->plays.size(), 1u);
}

TEST_F(Hints, AHintWithoutAMachineRunsItsChainAndPlaysNothing) {
  auto* object = engine::SceneObject::Create("Loose hint");
  RecordingHint* hint = object->AddComponent<RecordingHint>();
  host.StepSeconds(5.0);
  EXPECT_TRUE(hint->plays.empty());
  // A timer is still listed, which proves that the chain goes on and did not simply end for want
  // of a machine.
  EXPECT_FALSE(Helper::Invokes().empty());
}

TEST_F(Hints, ProgressQuietsTheWorkedMachineAndHurriesTheOthers) {
  HintMachine* worked = HintingMachine("Oven");
  HintMachine* other = HintingMachine("Mixer");
  RecordingHint* workedHint = Hint(worked);
  RecordingHint* otherHint = Hint(other);
  // Shorter than the smallest wait of 1.5 s, so both hints have had their first showing and not
  // yet a second.
  host.StepSeconds(0.5);
  ASSERT_EQ(workedHint->plays.size(), 1u);
  ASSERT_EQ(otherHint->plays.size(), 1u);
  const float otherFirst = otherHint->plays[0];

  const float progressAt = engine::Time::time();
  // Raises the event directly, with no work done on the machine. The checks that follow run
  // without a frame in between, so the cancel and the speed-up must happen inside the event.
  worked->GetGoodsMachine()->OnMachineProgress.Raise(0, 0.5f, MachineStates::IsFilling);
  ASSERT_EQ(workedHint->cancels.size(), 1u);
  EXPECT_FLOAT_EQ(workedHint->cancels[0], progressAt);
  EXPECT_TRUE(otherHint->cancels.empty());
  EXPECT_FALSE(workedHint->isSpedUp);
  EXPECT_TRUE(otherHint->isSpedUp);

  // Long enough for both hints. The worked one is due at most 2.5 s after the progress; the other
  // needs at most 2.5 + 1.0 s from its first showing, which already lies about half a second back.
  host.StepSeconds(4.0);
  ASSERT_GE(workedHint->plays.size(), 2u);
  // Measured from the progress and not from the previous showing, because progress starts the
  // worked machine's wait over.
  const float workedNext = workedHint->plays[1] - progressAt;
  EXPECT_GE(workedNext, 1.5f - kFrame);
  EXPECT_LE(workedNext, 2.5f + kFrame);

  // The other machine's pending showing keeps its time; only the wait after it is the short one.
  ASSERT_GE(otherHint->plays.size(), 3u);
  const float otherSecond = otherHint->plays[1] - otherFirst;
  EXPECT_GE(otherSecond, 1.5f - kFrame);
  EXPECT_LE(otherSecond, 2.5f + kFrame);
  EXPECT_NEAR(otherHint->plays[2] - otherHint->plays[1], 1.0f, kFrame);
  // The speed-up is used up by one wait, so the flag is off again after the short one.
  EXPECT_FALSE(otherHint->isSpedUp);
}

TEST_F(Hints, ADelayedFirstHintPlaysThreeAndAHalfSecondsAfterThePopUp) {
  HintMachine* machine = HintingMachine("Oven", false);
  RecordingHint* hint = Hint(machine, true);
  host.StepSeconds(5.0);
  EXPECT_TRUE(hint->plays.empty()) << "no chain before the pop-up";
  // An undelayed hint would have a timer listed even on an invisible machine; here none exists
  // until the pop-up event.
  EXPECT_TRUE(Helper::Invokes().empty());
  GoodsMachine* goods = machine->GetGoodsMachine();
  // The machine has to be visible before the delay runs out, or the hint would fall due and show
  // nothing.
  goods->UpdateMachineState(MachineStates::NotFilled);
  const float poppedAt = engine::Time::time();
  goods->OnMachinePoppedUp.Raise();
  // Steps to 3.4 s and then to 3.6 s, which closes in on the expected 3.5 s from both sides.
  host.StepSeconds(3.4);
  EXPECT_TRUE(hint->plays.empty());
  host.StepSeconds(0.2);
  ASSERT_EQ(hint->plays.size(), 1u);
  EXPECT_NEAR(hint->plays[0] - poppedAt, 3.5f, kFrame);
}

TEST_F(Hints, ADestroyedHintCancelsItsTimerAndStops) {
  HintMachine* machine = HintingMachine("Oven");
  RecordingHint* hint = Hint(machine);
  host.StepFrames(1);
  ASSERT_EQ(hint->plays.size(), 1u);
  // A copy of the handle, because the hint that holds it is about to be destroyed.
  const Helper::InvokeHandle pending = hint->showHintMethod;
  auto listed = [&] {
    const auto& invokes = Helper::Invokes();
    return std::find(invokes.begin(), invokes.end(), pending) != invokes.end();
  };
  ASSERT_TRUE(pending);
  // Shows that the timer really was listed, so its absence after the destruction means something.
  ASSERT_TRUE(listed());
  engine::Object::Destroy(hint->GetSceneObject());
  // Gives the destruction a frame to take effect before the list is looked at again.
  host.StepFrames(1);
  EXPECT_FALSE(listed());
  // Progress on the machine after the hint has gone reaches nothing.
  machine->GetGoodsMachine()->OnMachineProgress.Raise(0, 1.0f, MachineStates::Filled);
  // Longer than the longest wait of 2.5 s, so a timer left behind by the hint would come due in
  // this stretch.
  host.StepSeconds(3.0);
}

TEST_F(Hints, AShakeScaleHintLeavesATweeningPartAlone) {
  // Starts invisible, so the lid can be set moving before the hint gets a chance to shake it.
  HintMachine* machine = HintingMachine("Oven", false);
  auto* hint = Hint<HintShakeScaleObject>(machine);
  hint->shakePower = {0.2f, 0.2f, 0.2f};
  engine::Transform* part = LineWorld::Point("Lid", {0, 1, 0});
  hint->objectsToShake.emplace_back(part);
  host.StepFrames(1);

  // The move lasts 10 s and so covers the whole 5 s below, in which at least one showing falls
  // due.
  engine::Tweens::Move(part, {0, 3, 0}, 10.0f);
  machine->GetGoodsMachine()->UpdateMachineState(MachineStates::NotFilled);
  host.StepSeconds(5.0);
  EXPECT_FALSE(hint->animationTween.IsActive()) << "a part that is moving is never shaken";

  engine::Tweens::Kill(part);
  // The chain kept running while the lid was busy, so once the move is killed the next round
  // shakes it within the longest wait of 2.5 s.
  ASSERT_TRUE(host.StepUntil([&] { return hint->animationTween.IsActive(); }, 2.6));
  EXPECT_TRUE(engine::Tweens::IsTweening(part));

  // Progress ends the shake at its end state: the part's own scale.
  machine->GetGoodsMachine()->OnMachineProgress.Raise(0, 0.1f, MachineStates::IsFilling);
  EXPECT_FALSE(hint->animationTween.IsActive());
  EXPECT_EQ(part->LocalScale(), engine::Vector3::One());
}

TEST_F(Hints, AStorageHintNeverShakesItsLastGood) {
  struct Case {
    int goods;
    std::set<int> shakable;
  };
  // A single good is also the last one, so nothing may shake. With three goods the last is index
  // 2, which leaves 0 and 1.
  for (const Case& c : {Case{1, {}}, Case{3, {0, 1}}}) {
    SCOPED_TRACE(c.goods);
    HintMachine* machine = HintingMachine("Oven " + std::to_string(c.goods));
    // Four slots for at most three goods, so the last good is never in the last slot. The hint has
    // to find it by what is stored, not by the number of slots.
    MachineGoodsStorage* storage = Storage("Shelf " + std::to_string(c.goods), {0, -2, 0}, 4);
    std::vector<engine::Transform*> goods;
    for (int i = 0; i < c.goods; ++i) {
      auto* good = engine::SceneObject::Create("Good")->AddComponent<PlainGoodVisualizer>();
      // Writes straight into an existing slot. Indexing does not grow the list, so the storage
      // must have been made with enough points.
      storage->GetGoodsInStorage()[static_cast<size_t>(i)] = engine::Ref<GoodVisualizer>(good);
      goods.push_back(good->GetTransform());
    }
    // Storage() returns an active object, so it is switched off again while the hint is added and
    // filled in.
    storage->GetSceneObject()->SetActive(false);
    auto* hint = storage->GetSceneObject()->AddComponent<StorageHintManager>();
    hint->hintMachine = engine::Ref<HintMachine>(machine);
    hint->shakePower = {0.3f, 0.3f, 0.3f};
    storage->GetSceneObject()->SetActive(true);

    std::set<int> shaken;
    // One minute of single frames. Looking after each frame catches a shake however short it is,
    // which one long step could miss.
    for (int frame = 0; frame < 64 * 60; ++frame) {
      host.StepFrames(1);
      for (int i = 0; i < c.goods; ++i) {
        if (engine::Tweens::IsTweening(goods[static_cast<size_t>(i)])) shaken.insert(i);
      }
    }
    EXPECT_EQ(shaken, c.shakable);
    // Both objects go before the next case, so its hints run without those of this one.
    engine::Object::Destroy(storage->GetSceneObject());
    engine::Object::Destroy(machine->GetSceneObject());
    host.StepFrames(1);
  }
}

TEST_F(Hints, ATweenHintReplaysAndPausesTheTweensOfItsOwnObject) {
  HintMachine* machine = HintingMachine("Oven", false);
  auto* object = engine::SceneObject::Create("Flag", machine->GetTransform());
  object->SetActive(false);
  auto* wave = object->AddComponent<engine::TweenAnimation>();
  wave->animationType = engine::TweenAnimationType::LocalMove;
  wave->endValueV3 = {0, 2, 0};
  wave->duration = 1.0f;
  wave->delay = 0.25f;
  // Without auto-play the tween stands still until the hint starts it, so the movement seen below
  // is the hint's doing.
  wave->autoPlay = false;
  auto* hint = object->AddComponent<HintTweenObject>();
  hint->hintMachine = engine::Ref<HintMachine>(machine);
  // A second tween on an unrelated object; the hint must neither collect nor start it.
  auto* elsewhere = engine::SceneObject::Create("Elsewhere")->AddComponent<engine::TweenAnimation>();
  elsewhere->animationType = engine::TweenAnimationType::LocalMove;
  elsewhere->endValueV3 = {5, 0, 0};
  elsewhere->autoPlay = false;
  object->SetActive(true);
  host.StepFrames(1);
  ASSERT_EQ(hint->tweens.size(), 1u);

  machine->GetGoodsMachine()->UpdateMachineState(MachineStates::NotFilled);
  ASSERT_TRUE(host.StepUntil([&] { return wave->GetTween().IsPlaying(); }, 3.0));
  EXPECT_FALSE(elsewhere->GetTween().IsPlaying()) << "only tweens of the hint's own object";
  // Playing already counts during the delay. At 0.2 s of the 0.25 s delay the object has not
  // moved.
  host.StepSeconds(0.2);
  EXPECT_EQ(object->GetTransform()->LocalPosition(), engine::Vector3::Zero()) << "the delay is waited again";
  // Now 0.5 s in, a quarter of a second into the one-second move. The test asks just for some
  // height, so it does not depend on the easing.
  host.StepSeconds(0.3);
  const float raised = object->GetTransform()->LocalPosition().y;
  EXPECT_GT(raised, 0.0f);

  machine->GetGoodsMachine()->OnMachineProgress.Raise(0, 0.1f, MachineStates::IsFilling);
  EXPECT_FALSE(wave->GetTween().IsPlaying());
  // Half a second more would carry a running tween visibly higher, so an unchanged height proves
  // the pause.
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, raised) << "paused where it was";
}

TEST_F(Hints, AJumpingAnimalHopsSmilesAndSettles) {
  HintMachine* machine = HintingMachine("Oven", false);
  auto* animalObject = engine::SceneObject::Create("Hen");
  animalObject->GetTransform()->SetPosition({2, 0, 0});
  auto* animal = animalObject->AddComponent<test_support::RecordingAnimal>();
  auto* hint = Hint<HintJumpingAnimal>(machine);
  hint->jumpingAnimal = engine::Ref<AnimalGestures>(animal);
  host.StepFrames(1);
  // The test sets only the animal; the hint has looked up the transform by itself by the end of
  // the first frame.
  ASSERT_EQ(hint->animalTransform.Get(), animalObject->GetTransform());

  machine->GetGoodsMachine()->UpdateMachineState(MachineStates::NotFilled);
  ASSERT_TRUE(host.StepUntil([&] { return hint->isPlaying; }, 3.0));
  EXPECT_EQ(animal->currentAnimation, AnimalAnimationType::Happy);
  EXPECT_EQ(animal->currentFace, AnimalFaceType::Smiling);
  // Longer than the hop but shorter than the smallest wait of 1.5 s, so the animal is seen at rest
  // between two hops.
  host.StepSeconds(0.8);
  EXPECT_FALSE(hint->isPlaying);
  EXPECT_EQ(animal->currentAnimation, AnimalAnimationType::Idle);
  EXPECT_EQ(animal->currentFace, AnimalFaceType::Normal);
  EXPECT_EQ(animalObject->GetTransform()->Position(), engine::Vector3(2, 0, 0));

  // Cancelled mid-hop: back on the ground at once.
  ASSERT_TRUE(host.StepUntil([&] { return hint->isPlaying; }, 3.0));
  host.StepSeconds(0.2);
  // No frame is stepped between the event and the checks, so the cancel itself must end the tween
  // and put back the face and the position.
  machine->GetGoodsMachine()->OnMachineProgress.Raise(0, 0.1f, MachineStates::IsFilling);
  EXPECT_FALSE(hint->isPlaying);
  EXPECT_FALSE(hint->animationTween.IsActive());
  EXPECT_EQ(animal->currentFace, AnimalFaceType::Normal);
  EXPECT_EQ(animalObject->GetTransform()->Position(), engine::Vector3(2, 0, 0));
}

TEST_F(Hints, AnAnimatorHintIsSetByTheHintAndClearedByItsLastState) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The parameter has to exist as a Bool before the first frame, in which the hint sets it.
  controller->AddParameter(HintAnimation::kPlayingParameter, engine::AnimatorControllerParameterType::Bool);
  controller->AddState("Idle");
  // The behaviour sits on the state, and reaching that state is what clears the parameter; the
  // hint does not do it.
  controller->AddState("HintDone").AddBehaviour<AnimationHintDisabler>();
  HintMachine* machine = HintingMachine("Oven");
  auto* animator = machine->GetSceneObject()->AddComponent<engine::Animator>();
  animator->SetController(controller);
  auto* hint = Hint<HintAnimation>(machine);
  // Has to be set before the first frame, since the first showing comes in it.
  hint->animator = engine::Ref<engine::Animator>(animator);
  host.StepFrames(1);
  EXPECT_TRUE(animator->GetBool(HintAnimation::kPlayingParameter));
  // The controller has no transitions, so the test jumps to the last state by hand.
  animator->Play("HintDone");
  host.StepFrames(2);
  EXPECT_FALSE(animator->GetBool(HintAnimation::kPlayingParameter));
}

// The shipped bread line: the oven's lid bounces once the oven has popped up.
TEST_F(Hints, TheShippedOvenBouncesItsLidAfterItPopsUp) {
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("MachineLineTest"));
  host.StepFrames(2);
  engine::SceneObject* oven = engine::ObjectFinder::Find("Oven");
  ASSERT_NE(oven, nullptr);
  auto* hint = oven->GetComponentInChildren<HintBounceObject>();
  ASSERT_NE(hint, nullptr);
  ASSERT_EQ(hint->hintMachine.Get(), oven->GetComponent<HintMachine>());
  ASSERT_EQ(hint->objectsToBounce.size(), 1u);
  engine::Transform* lid = hint->objectsToBounce[0].Get();
  ASSERT_NE(lid, nullptr);
  ASSERT_EQ(lid->GetSceneObject()->Name(), "Lid");
  // The manager knows one hint machine, the oven's, so no other machine's progress can disturb the
  // timing below.
  ASSERT_EQ(HintManager::Instance()->hintMachines.size(), 1u);

  GoodsMachine* goods = oven->GetComponent<GoodsMachine>();
  host.StepSeconds(5.0);
  EXPECT_FALSE(hint->animationTween.IsActive()) << "nothing before the oven shows";
  goods->ActivateMachine();
  ASSERT_TRUE(host.StepUntil([&] { return !goods->IsInvisible(); }, 2.0));
  // Half a second short of the 3.5 s delay even if the pop-up event came the moment the oven
  // became visible.
  host.StepSeconds(3.0);
  EXPECT_FALSE(hint->animationTween.IsActive());
  // Allows up to 4.5 s in all from the moment the oven shows, so the pop-up event may come up to
  // about a second after that and the 3.5 s delay still fits.
  EXPECT_TRUE(host.StepUntil([&] { return hint->animationTween.IsActive(); }, 1.5));
}

}  // namespace
