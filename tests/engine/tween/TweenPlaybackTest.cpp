/*
 * Checks how tweens made through the Tweens functions behave over time: callback order, loops,
 * delays, control by handle, target or id, and what happens when callbacks throw, kill or destroy.
 * A test starts tweens, steps a headless host at 60 frames per second, then reads positions,
 * handle state or the recorded events. Handles can outlast their tweens and even the world, so
 * several tests probe stale ones. The pool tests kill a tween along different paths and then start
 * two new ones to show that slots were returned properly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class TweenPlayback : public ::testing::Test {
 protected:
  // Records callbacks, folding runs of updates into one entry.
  Tween Record(Tween tween, const std::string& tag = "") {
    // The tag is put in front of the event names, so that two recorded tweens can share one list.
    // The handle is returned to let a caller go on chaining, for example with SetAutoKill or
    // SetTarget.
    return tween.OnStart([this, tag] { Log(tag + "start"); })
        .OnUpdate([this, tag] { Log(tag + "update"); })
        .OnStepComplete([this, tag] { Log(tag + "step"); })
        .OnComplete([this, tag] { Log(tag + "complete"); })
        .OnKill([this, tag] { Log(tag + "kill"); });
  }
  void Log(const std::string& event) {
    // Folds only when the last entry is the same text, so updates of differently tagged tweens
    // that alternate stay separate. Without the folding, expected lists would depend on the number
    // of frames stepped.
    if (event.ends_with("update") && !events.empty() && events.back() == event) return;
    events.push_back(event);
  }
  float X() const { return object->Position().x; }

  // Declared before object because members are initialised in order, and SceneObject::Create needs
  // the host's world to exist.
  HeadlessHost host;  // 60 frames per second
  Transform* object = SceneObject::Create("object")->GetTransform();
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TweenPlayback, CallbacksFireInTheDocumentedOrder) {
  // The delay is 15 frames and each loop 30, 75 in total. Frame 14 is still in the delay, frame 74
  // is the last one before the end, and frame 75 brings the final step, the completion and the
  // automatic kill.
  Record(Tweens::MoveX(object, 1.0f, 0.5f).SetLoops(2).SetDelay(0.25f));
  host.StepFrames(14);
  EXPECT_TRUE(events.empty()) << "nothing fires during the delay";
  host.StepFrames(60);
  EXPECT_EQ(events.back(), "update");
  host.StepFrames(1);
  EXPECT_EQ(events, (Events{"start", "update", "step", "update", "step", "complete", "kill"}));
}

// Checks a 2 unit move at the end of loop one, halfway through loop two and at the very end.
// Incremental starts each loop where the last one ended, so its second loop runs from 2 to 4, with
// 3 at its middle, and the third ends at 6.
TEST_F(TweenPlayback, LoopTypesRestartReturnOrAccumulate) {
  struct Case {
    LoopType type;
    int loops;
    float midway;  // halfway through the second loop, linear
    float end;
  };
  const Case cases[] = {
      {LoopType::Restart, 3, 1.0f, 2.0f},
      {LoopType::Yoyo, 2, 1.0f, 0.0f},
      {LoopType::Yoyo, 3, 1.0f, 2.0f},
      {LoopType::Incremental, 3, 3.0f, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    // The move starts from the current position, so the place where the previous case ended has to
    // be cleared first.
    object->SetPosition(Vector3::Zero());
    Tween tween = Tweens::MoveX(object, 2.0f, 0.5f).SetLoops(c.loops, c.type).SetEase(Ease::Linear);
    host.StepFrames(30);
    // On the boundary frame a restarting tween already shows the start of its second loop, 0,
    // while the other types read 2 there.
    EXPECT_EQ(X(), c.type == LoopType::Restart ? 0.0f : 2.0f) << "the first loop's end";
    EXPECT_EQ(tween.CompletedLoops(), 1);
    host.StepFrames(15);
    EXPECT_NEAR(X(), c.midway, 1e-4f);
    // 45 frames have passed by now, so this steps exactly the rest: 15 frames for two loops, 45
    // for three.
    host.StepFrames(30 * c.loops - 45);
    EXPECT_EQ(X(), c.end);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenPlayback, EndlessLoopsRunUntilKilled) {
  int steps = 0;
  Tween tween = Tweens::MoveX(object, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // 10 seconds hold 20 loops of 0.5 seconds, and each one reports a step although the tween never
  // completes.
  host.StepSeconds(10.0);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(std::isinf(tween.Duration()));
  tween.Complete();  // an endless tween has no end to jump to
  EXPECT_TRUE(tween.IsActive());
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPlayback, ElapsedCountsWithAndWithoutLoops) {
  Tween tween = Tweens::MoveX(object, 1.0f, 0.5f).SetLoops(2).SetDelay(1.0f);
  host.StepSeconds(1.0);
  EXPECT_NEAR(tween.Elapsed(), 0.0f, 1e-9f) << "the delay is not elapsed time";
  // 45 frames are 0.75 seconds of play. Over both loops that is 0.75 of 1 second; passing false
  // looks at the current loop alone, which is 0.25 seconds into its 0.5.
  host.StepFrames(45);
  EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-5f);
  EXPECT_NEAR(tween.Elapsed(false), 0.25f, 1e-5f);
  EXPECT_NEAR(tween.ElapsedPercentage(), 0.75f, 1e-5f);
  EXPECT_NEAR(tween.ElapsedPercentage(false), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
}

TEST_F(TweenPlayback, KillWithCompleteLandsAndFiresKillWithoutDoesNeither) {
  Record(Tweens::MoveX(object, 1.0f, 1.0f), "a.");
  Transform* other = SceneObject::Create("other")->GetTransform();
  Record(Tweens::MoveX(other, 1.0f, 1.0f), "b.");
  host.StepSeconds(0.5);
  events.clear();
  // The position is recorded instead of assumed to be 0.5, since no ease was set on this tween.
  const float halfway = other->Position().x;

  // Passing true moves the target to its end value and fires the remaining callbacks before the
  // kill. The plain Kill below leaves the target where it is and fires only the kill callback.
  Tweens::Kill(object, true);
  EXPECT_EQ(X(), 1.0f);
  EXPECT_EQ(events, (Events{"a.update", "a.step", "a.complete", "a.kill"}));

  events.clear();
  EXPECT_EQ(Tweens::Kill(other), 1);
  EXPECT_EQ(events, (Events{"b.kill"}));
  host.StepSeconds(1.0);
  EXPECT_EQ(other->Position().x, halfway);
}

TEST_F(TweenPlayback, PausePlayRestartRewindAndGoto) {
  Tween tween = Record(Tweens::MoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false));
  // One second covers the 0.5 second delay and half of the linear move, hence x = 0.5.
  host.StepSeconds(1.0);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);

  tween.Pause();
  host.StepSeconds(1.0);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  host.StepSeconds(0.25);
  EXPECT_NEAR(X(), 0.75f, 1e-4f);

  events.clear();
  // The time given to Goto does not include the delay: 0.25 lands on x = 0.25. It also leaves the
  // tween paused.
  tween.Goto(0.25f);
  EXPECT_NEAR(X(), 0.25f, 1e-6f);
  EXPECT_TRUE(events.empty()) << "Goto fires nothing";
  EXPECT_FALSE(tween.IsPlaying());

  tween.Restart();
  EXPECT_EQ(X(), 0.0f);
  host.StepSeconds(0.5);
  EXPECT_EQ(X(), 0.0f) << "the delay runs again";
  host.StepSeconds(0.5);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);

  // Passing false skips the delay, so 0.5 seconds are enough to reach 0.5, where the restart above
  // needed a full second.
  tween.Restart(false);
  host.StepSeconds(0.5);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);

  tween.Rewind();
  EXPECT_EQ(X(), 0.0f);
  host.StepSeconds(2.0);
  EXPECT_EQ(X(), 0.0f) << "rewound tweens wait to be played";
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenPlayback, CompleteJumpsToTheEndAndPlayBackwardsReturns) {
  Tween tween = Record(Tweens::MoveX(object, 1.0f, 1.0f).SetAutoKill(false));
  // One frame gets the start event out of the way, so that the list after clear holds only what
  // Complete itself fires. There is no kill in it because auto-kill is off.
  host.StepFrames(1);
  events.clear();
  tween.Complete();
  EXPECT_EQ(X(), 1.0f);
  EXPECT_EQ(events, (Events{"update", "step", "complete"}));
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive());

  tween.PlayBackwards();
  host.StepSeconds(0.5);
  EXPECT_GT(X(), 0.0f);
  EXPECT_LT(X(), 1.0f);
  // Having played back to its start the tween stops but stays active, so PlayForward can run it
  // again from there.
  host.StepSeconds(0.5);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.PlayForward();
  host.StepSeconds(1.0);
  EXPECT_EQ(X(), 1.0f);

  // Starts from x = 1, where the first tween ended, and keeps auto-kill on. Complete(false) still
  // moves the target to its end value.
  Tween quiet = Record(Tweens::MoveX(object, 3.0f, 1.0f), "q.");
  events.clear();
  quiet.Complete(false);
  EXPECT_EQ(X(), 3.0f);
  EXPECT_EQ(events, (Events{"q.kill"})) << "no callbacks but the auto-kill";
}

TEST_F(TweenPlayback, ControlByTargetAndId) {
  Transform* other = SceneObject::Create("other")->GetTransform();
  Tweens::MoveX(object, 1.0f, 1.0f).SetId("hint");
  Tweens::MoveY(object, 1.0f, 1.0f);
  Tweens::MoveX(other, 1.0f, 1.0f).SetId("hint");
  EXPECT_TRUE(Tweens::IsTweening(object));
  EXPECT_TRUE(Tweens::IsTweening("hint"));
  EXPECT_FALSE(Tweens::IsTweening("other"));

  // Two of the three tweens carry the id, so only MoveY keeps playing. A paused tween still counts
  // as tweening unless the second argument asks for playing ones.
  EXPECT_EQ(Tweens::Pause("hint"), 2);
  EXPECT_TRUE(Tweens::IsTweening(other));
  EXPECT_FALSE(Tweens::IsTweening(other, true));
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  EXPECT_EQ(Tweens::Play(other), 1);
  EXPECT_EQ(Tweens::PlayingCount(), 2);

  host.StepSeconds(0.5);
  // Restart also sets the paused MoveX going again. Complete(object) then finishes both tweens of
  // that object, and auto-kill removes them, leaving just the one on other for KillAll.
  EXPECT_EQ(Tweens::Restart("hint"), 2);
  EXPECT_EQ(other->Position().x, 0.0f);
  EXPECT_EQ(Tweens::Complete(object), 2);
  EXPECT_EQ(object->Position().x, 1.0f);
  EXPECT_EQ(object->Position().y, 1.0f);
  EXPECT_FALSE(Tweens::IsTweening(object));
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenPlayback, DestroyedTargetKillsTheTweenSilently) {
  SceneObject* doomed = SceneObject::Create("doomed");
  float value = 0.0f;
  Tween move = Record(Tweens::MoveX(doomed->GetTransform(), 1.0f, 1.0f));
  // This tween has no transform to tie it to an object, just a getter and a setter. SetTarget is
  // what binds its lifetime to doomed.
  Tween custom = Record(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f), "c.")
                     .SetTarget(doomed);
  host.StepSeconds(0.25);
  events.clear();
  test::LogCapture log;
  // Destroy takes effect while the host steps, unlike DestroyImmediate in the next test, so frames
  // are run before the handles are checked.
  Object::Destroy(doomed);
  host.StepFrames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(custom.IsActive());
  const float stopped = value;
  host.StepSeconds(1.0);
  EXPECT_EQ(value, stopped);
  EXPECT_TRUE(events.empty()) << "no completion, no kill callback";
  EXPECT_TRUE(log.Lines().empty());
}

// A step checks its targets once; a callback inside the step may destroy them at once, after
// which nothing of theirs is read or written (the sanitizer build catches any such use).
TEST_F(TweenPlayback, ACallbackThatDestroysTheTargetAtOnceEndsTheTween) {
  for (const char* when : {"start", "update"}) {
    SCOPED_TRACE(when);
    SceneObject* doomed = SceneObject::Create("doomed");
    Transform* bystander = SceneObject::Create("bystander")->GetTransform();
    // The lambda holds a plain pointer and may run only once. A second call would use a destroyed
    // object, so the tween must end as soon as the first call returns.
    const auto destroy = [doomed] { Object::DestroyImmediate(doomed); };
    Tween move = Tweens::MoveX(doomed->GetTransform(), 1.0f, 1.0f).SetLoops(2);
    if (std::string(when) == "start") move.OnStart(destroy);
    else move.OnUpdate(destroy);
    // Started after the doomed tween, it shows that the rest of the update carries on when one
    // tween's target vanishes in the middle of it.
    Tweens::MoveX(bystander, 1.0f, 1.0f);
    test::LogCapture log;
    host.StepFrames(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_GT(bystander->Position().x, 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // The bystander's tween is still running and would otherwise continue into the next round.
    Tweens::KillAll();
  }
}

TEST_F(TweenPlayback, HandlesOutliveTheirTweensSafely) {
  Tween first = Tweens::MoveX(object, 1.0f, 0.1f);
  host.StepSeconds(0.2);
  EXPECT_FALSE(first.IsActive());
  // The recycled slot now holds another tween; the old handle must not reach it.
  Tween second = Tweens::MoveY(object, 1.0f, 1.0f);
  EXPECT_TRUE(second.IsActive());
  first.Kill();
  first.Pause();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(first == second);
}

// Uses TEST without the fixture, because the fixture would keep a host alive for the whole test.
// The inner scope ends the first world, so the handle is checked with no world and then against a
// new one, where its Kill must not touch the new tween.
TEST(TweenHandles, FromAnEarlierWorldAreInactive) {
  Tween fromAnotherWorld;
  {
    HeadlessHost other;
    fromAnotherWorld = Tweens::MoveX(SceneObject::Create("x")->GetTransform(), 1.0f, 1.0f);
    EXPECT_TRUE(fromAnotherWorld.IsActive());
  }
  EXPECT_FALSE(fromAnotherWorld.IsActive()) << "no world at all";
  HeadlessHost fresh;
  Tweens::MoveX(SceneObject::Create("y")->GetTransform(), 1.0f, 1.0f);
  EXPECT_FALSE(fromAnotherWorld.IsActive()) << "same slot, other world";
  fromAnotherWorld.Kill();
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenPlayback, CallbacksMayThrowKillOrStartTweens) {
  test::LogCapture log;
  int updates = 0;
  Tweens::MoveX(object, 1.0f, 0.5f).OnUpdate([&] {
    ++updates;
    throw std::runtime_error("boom");
  });
  host.StepSeconds(0.5);
  EXPECT_EQ(X(), 1.0f) << "a throwing callback does not stop its tween";
  // 30 frames give 30 calls: a throw in one frame does not cancel the callback in later ones.
  EXPECT_EQ(updates, 30);
  EXPECT_TRUE(log.Contains("Tween callback threw: boom"));

  // A chain: each completion starts the next tween, which moves from the next frame on.
  Transform* button = SceneObject::Create("button")->GetTransform();
  Tweens::Scale(button, 0.7f, 0.5f).OnComplete([&] { Tweens::Scale(button, 1.0f, 0.5f); });
  host.StepFrames(30);
  EXPECT_EQ(button->LocalScale().x, 0.7f);
  // The second tween is made in the frame that completes the first and does not advance in it.
  // After 29 more frames it is therefore just short of 1, and the 30th finishes it.
  host.StepFrames(29);
  EXPECT_LT(button->LocalScale().x, 1.0f);
  host.StepFrames(1);
  EXPECT_EQ(button->LocalScale().x, 1.0f);

  // The handle is declared before the tween because the callback captures it by reference; it is
  // assigned before the first step can call it. Killing a tween from its own update must end it
  // without disturbing the step.
  Tween self;
  self = Tweens::MoveY(object, 5.0f, 1.0f).OnUpdate([&] { self.Kill(); });
  host.StepFrames(2);
  EXPECT_FALSE(self.IsActive());
  EXPECT_LT(object->Position().y, 1.0f);
}

TEST_F(TweenPlayback, ThrowingSetterKillsItsTween) {
  test::LogCapture log;
  Tween tween = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
  // Three frames but a single log entry, as the first throw kills the tween and the setter is not
  // called again.
  host.StepFrames(3);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(log.CountContaining("Tween update threw"), 1);

  Tween completed = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
  EXPECT_NO_THROW(completed.Complete());  // nothing throws back into game code
  EXPECT_FALSE(completed.IsActive());
  EXPECT_EQ(log.CountContaining("Tween update threw"), 2);
}

TEST_F(TweenPlayback, TweensMadeInUpdateMoveInTheSameFrame) {
  class Starter : public Component {
   public:
    Tween made;
    void Update() override {
      // Once the tween completes and is killed, the handle turns inactive and the first condition
      // holds again. The done flag set by the completion callback keeps a second tween from being
      // made.
      if (!made.IsActive() && !done) made = Tweens::MoveX(GetTransform(), 1.0f, 0.5f).OnComplete([this] { done = true; });
    }
    bool done = false;
  };
  Starter* starter = SceneObject::Create("starter")->AddComponent<Starter>();
  // A single frame is enough to move the object, so tweens are stepped after component updates.
  // The 0.5 second tween then completes within 30 frames, counting the one that created it.
  host.StepFrames(1);
  EXPECT_GT(starter->GetTransform()->Position().x, 0.0f);
  host.StepFrames(29);
  EXPECT_TRUE(starter->done);
}

// Two fresh tweens after a kill must each get a slot of their own and play at their own pace.
void ExpectFreshTweensPlayAtTheirOwnPace(HeadlessHost& host) {
  Transform* a = SceneObject::Create("a")->GetTransform();
  Transform* b = SceneObject::Create("b")->GetTransform();
  Tween first = Tweens::MoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tween second = Tweens::MoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear);
  // If a slot had been handed back twice, both tweens could end up sharing it. That would show as
  // equal handles, a tween that does not move, or one that advances twice per frame and is past
  // 0.5 after 30 frames.
  EXPECT_FALSE(first == second);
  host.StepFrames(30);
  EXPECT_NEAR(a->Position().x, 0.5f, 1e-4f) << "the first new tween plays";
  EXPECT_NEAR(b->Position().x, 0.5f, 1e-4f) << "the second new tween plays once per frame";
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  // 30 + 31 frames go one beyond the 60 that the tweens need.
  host.StepFrames(31);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenPool, AKilledTweenReturnsItsSlotExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&)> kill;  // called one frame after the tween started
  };
  // Lives outside the cases because the getter and setter built by makeFloat hold a reference to
  // it.
  float value = 0.0f;
  const auto makeFloat = [&value] {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
  };
  const Case cases[] = {
      {"Kill between frames",
       [&](HeadlessHost& host) {
         Tween t = makeFloat();
         host.StepFrames(1);
         t.Kill();
       }},
      {"Complete with auto-kill",
       [&](HeadlessHost& host) {
         Tween t = makeFloat();
         host.StepFrames(1);
         t.Complete();
       }},
      {"Kill by target",
       [&](HeadlessHost& host) {
         Transform* moved = SceneObject::Create("moved")->GetTransform();
         Tweens::MoveX(moved, 1.0f, 1.0f);
         host.StepFrames(1);
         Tweens::Kill(moved);
       }},
      {"a sequence and its items",
       [&](HeadlessHost& host) {
         // Appended tweens belong to the sequence, so killing it has to release the slots of both
         // items as well as its own.
         Sequence s = Tweens::NewSequence();
         s.Append(makeFloat()).Append(makeFloat());
         host.StepFrames(1);
         s.Kill();
       }},
      {"an authored tween destroyed with its scene",
       [&](HeadlessHost& host) {
         SceneManager& scenes = host.GetWorld().Scenes();
         scenes.RegisterScene("Meadow", [](Scene) {
           auto* bounce = SceneObject::Create("bee")->AddComponent<TweenAnimation>();
           bounce->animationType = TweenAnimationType::UniformScale;
           bounce->endValueFloat = 2.0f;
         });
         scenes.RegisterScene("Empty", [](Scene) {});
         scenes.LoadScene("Meadow");
         host.StepFrames(2);
         // A failed ASSERT here returns from this lambda only, not from the test. It makes sure
         // the authored tween is running before the scene change is expected to remove it.
         ASSERT_EQ(Tweens::ActiveCount(), 1);
         scenes.LoadScene("Empty");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host per case means that slots freed in one case cannot hide a mistake in another.
    HeadlessHost host;
    c.kill(host);
    // Gives removals that wait for the next step, such as the scene change, a frame to happen
    // before the count is checked.
    host.StepFrames(1);
    ASSERT_EQ(Tweens::ActiveCount(), 0);
    ExpectFreshTweensPlayAtTheirOwnPace(host);
  }
}

TEST_F(TweenPlayback, ALifetimeTargetLeavesTheTweenedTransformInPlace) {
  class Keeper : public Component {};
  SceneObject* owner = SceneObject::Create("owner");
  Component* keeper = owner->AddComponent<Keeper>();
  // SetTarget changes whose lifetime the tween follows and which object finds it in lookups. The
  // transform being moved stays the same.
  Tween move = Tweens::MoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetTarget(keeper);
  EXPECT_EQ(move.Target(), keeper);
  host.StepFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f) << "still moves its transform";
  EXPECT_TRUE(Tweens::IsTweening(keeper));

  // Destroys just the component; its owner and the moved object live on, so the tween can only
  // have ended because of its target.
  Object::Destroy(keeper);
  host.StepFrames(2);
  EXPECT_FALSE(move.IsActive()) << "dies with its lifetime target";

  // Without a target of its own the tween goes back to its transform.
  Tween again = Tweens::MoveX(object, 0.0f, 1.0f).SetTarget(owner).SetTarget(nullptr);
  EXPECT_EQ(again.Target(), object);
  host.StepFrames(1);
  EXPECT_LT(X(), 0.5f);
  // The count of 1 shows that lookups by transform find this tween again and that the earlier one
  // is gone.
  EXPECT_EQ(Tweens::Kill(object), 1);

  // The transform still bounds a tween that lives by another object.
  Transform* doomed = SceneObject::Create("doomed")->GetTransform();
  Tween orphan = Tweens::MoveX(doomed, 1.0f, 1.0f).SetTarget(owner);
  // The owner named as target is still alive here, yet the tween must end because the transform it
  // writes to is destroyed.
  Object::Destroy(doomed->GetSceneObject());
  host.StepFrames(2);
  EXPECT_FALSE(orphan.IsActive());
}

// Checks that target calls treat a scene object and its transform alike, in both directions. Each
// row makes a tween bound to one of the two, calls with the other, and compares the tween's state
// afterwards.
TEST_F(TweenPlayback, ASceneObjectAndItsTransformAreOneTarget) {
  SceneObject* sceneObject = object->GetSceneObject();
  Transform* bystander = SceneObject::Create("bystander")->GetTransform();
  struct Case {
    const char* name;
    bool byObject;  // ask by the scene object of a move, else by the transform of a tween targeting the object
    std::function<bool(const Object*)> call;
    bool active;  // the tween afterwards
    bool playing;
  };
  const Case cases[] = {
      {"kill", true, [](const Object* t) { return Tweens::Kill(t) == 1; }, false, false},
      {"kill", false, [](const Object* t) { return Tweens::Kill(t) == 1; }, false, false},
      {"complete", true, [](const Object* t) { return Tweens::Complete(t) == 1; }, false, false},
      {"pause", true, [](const Object* t) { return Tweens::Pause(t) == 1; }, true, false},
      {"pause", false, [](const Object* t) { return Tweens::Pause(t) == 1; }, true, false},
      {"rewind", true, [](const Object* t) { return Tweens::Rewind(t) == 1; }, true, false},
      {"restart", true, [](const Object* t) { return Tweens::Restart(t) == 1; }, true, true},
      {"is tweening", true, [](const Object* t) { return Tweens::IsTweening(t, true); }, true, true},
      {"is tweening", false, [](const Object* t) { return Tweens::IsTweening(t); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.byObject ? " by object" : " by transform"));
    // Rows such as pause and rewind leave their tween active, so leftovers are removed before they
    // can add to the next row's count.
    Tweens::KillAll();
    object->SetPosition(Vector3::Zero());
    Tween tween = Tweens::MoveX(object, 1.0f, 1.0f);
    if (!c.byObject) tween.SetTarget(sceneObject);
    Tween other = Tweens::MoveX(bystander, 1.0f, 1.0f);
    // Six frames of a 1 second move put the tween well under way, so completing, rewinding or
    // restarting it has something to change.
    host.StepFrames(6);
    EXPECT_TRUE(c.call(c.byObject ? static_cast<const Object*>(sceneObject) : object));
    EXPECT_EQ(tween.IsActive(), c.active);
    EXPECT_EQ(tween.IsPlaying(), c.playing);
    EXPECT_TRUE(other.IsPlaying()) << "another object's tween is left alone";
  }
  Tweens::KillAll();
  // Play is tested apart from the table, whose tweens are already playing when the call is made;
  // here one is paused first.
  Tween paused = Tweens::MoveX(object, 1.0f, 1.0f);
  paused.Pause();
  EXPECT_EQ(Tweens::Play(sceneObject), 1);
  EXPECT_TRUE(paused.IsPlaying());
}

}  // namespace
