/*
 * Checks how a Sequence places tweens, intervals and callbacks on one timeline and plays them as a
 * unit. The fixture's Watch and Log write events as "tag@frame", so a test can compare the order
 * and the frame of what happened in one go. Further tests cover when items read their start
 * values, looping, nesting, killing and refused additions. Durations are chosen to fall on whole
 * frames at 60 per second, which lets the tests name exact frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Sequences : public ::testing::Test {
 protected:
  Transform* Make(const std::string& name) { return SceneObject::Create(name)->GetTransform(); }
  // Logs the frame in which the tween starts and completes.
  Tween Watch(Tween tween, const std::string& tag) {
    // Captures the tag by value, since the callbacks run long after Watch has returned.
    return tween.OnStart([this, tag] { Log(tag + ".start"); }).OnComplete([this, tag] { Log(tag + ".complete"); });
  }
  void Log(const std::string& event) {
    events.push_back(event + "@" + std::to_string(host.GetWorld().GetClock().frameCount));
  }

  HeadlessHost host;  // 60 frames per second: 0.25 s is 15 frames
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(Sequences, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  Transform* c = Make("c");
  Transform* d = Make("d");
  // Join starts b together with a, the item appended before it. That places a at 0 to 0.5 s, b at
  // 0 to 0.25, c at 0.5 to 0.75 and d at 0.75 to 1.
  Sequence s = Tweens::NewSequence()
                   .Append(Watch(Tweens::MoveX(a, 1.0f, 0.5f), "a"))
                   .Join(Watch(Tweens::MoveX(b, 1.0f, 0.25f), "b"))
                   .Append(Watch(Tweens::MoveX(c, 1.0f, 0.25f), "c"))
                   .Insert(0.75f, Watch(Tweens::MoveX(d, 1.0f, 0.25f), "d"));
  Watch(s, "s");
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  host.StepSeconds(1.5);
  // Starting at time 0 shows up in frame 1, the first one stepped. Where items meet, the
  // completion comes before the next start, as with a and c in frame 30.
  EXPECT_EQ(events, (Events{"s.start@1", "a.start@1", "b.start@1", "b.complete@15", "a.complete@30", "c.start@30",
                            "c.complete@45", "d.start@45", "d.complete@60", "s.complete@60"}));
  EXPECT_EQ(d->Position().x, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, AnInsertAtThreeQuartersOfASecondStartsThen) {
  Transform* late = Make("late");
  Tween inserted = Tweens::MoveY(late, 2.0f, 0.5f);
  Tweens::NewSequence().Insert(0.75f, inserted);
  host.StepFrames(45);
  EXPECT_EQ(late->Position().y, 0.0f);
  // Frame 45 is exactly 0.75 s: the item has reached its place but no time has passed in it, so
  // movement shows one frame later.
  EXPECT_NEAR(inserted.Elapsed(), 0.0f, 1e-6f);
  host.StepFrames(1);
  EXPECT_GT(late->Position().y, 0.0f);
  // 45 + 1 + 29 = 75 frames, the insert time plus the item's own 30.
  host.StepFrames(29);
  EXPECT_EQ(late->Position().y, 2.0f);
}

TEST_F(Sequences, IntervalsCallbacksAndItemDelays) {
  Transform* a = Make("a");
  // An item's delay counts towards its length. Before the prepend, "first" is at 0.25 s, a waits
  // until 0.5 and ends at 0.75 along with "last"; the prepend then adds 0.25 s or 15 frames to
  // each.
  Sequence s = Tweens::NewSequence()
                   .AppendInterval(0.25f)
                   .AppendCallback([&] { Log("first"); })
                   .Append(Watch(Tweens::MoveX(a, 1.0f, 0.25f).SetDelay(0.25f), "a"))
                   .InsertCallback(0.0f, [&] { Log("zero"); })
                   .AppendCallback([&] { Log("last"); })
                   .PrependInterval(0.25f);  // moves everything, the callback at 0 too
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  host.StepSeconds(1.5);
  EXPECT_EQ(events, (Events{"zero@15", "first@30", "a.start@45", "a.complete@60", "last@60"}));
}

TEST_F(Sequences, ItemsReadTheirStartWhenTheyBegin) {
  Transform* button = Make("button");
  Tweens::NewSequence()
      .Append(Tweens::Scale(button, 0.5f, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(button, 1.5f, 0.5f).SetEase(Ease::Linear));
  host.StepFrames(45);
  // Had the second item read its start when it was created, it would run from 1.0 and stand at
  // 1.25 here.
  EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-5f);  // halfway from 0.5 to 1.5
  host.StepFrames(15);
  EXPECT_EQ(button->LocalScale().x, 1.5f);
}

TEST_F(Sequences, AnEndlessYoyoSequencePulsesBetweenItsEnds) {
  Transform* play = Make("play");
  Sequence pulse = Tweens::NewSequence()
                       .Append(Tweens::Scale(play, 0.9f, 1.2f).SetEase(Ease::InOutQuad))
                       .Append(Tweens::Scale(play, 1.2f, 1.2f).SetEase(Ease::InOutQuad))
                       .SetLoops(-1, LoopType::Yoyo);
  host.StepFrames(72);
  EXPECT_EQ(play->LocalScale().x, 0.9f);
  host.StepFrames(72);
  EXPECT_EQ(play->LocalScale().x, 1.2f);
  host.StepFrames(72);
  EXPECT_EQ(play->LocalScale().x, 0.9f);
  host.StepFrames(72);
  EXPECT_EQ(play->LocalScale().x, 1.0f) << "back at the very start";
  // Frame 432 ends the third loop, a forward one, hence 1.2 and three completed loops.
  host.StepFrames(144);
  EXPECT_EQ(play->LocalScale().x, 1.2f);
  EXPECT_TRUE(pulse.IsPlaying());
  EXPECT_EQ(pulse.CompletedLoops(), 3);
  EXPECT_TRUE(Tweens::IsTweening(play, true));
  Tweens::Kill(play);
  EXPECT_TRUE(pulse.IsActive()) << "killing the items leaves the sequence";
  pulse.Kill();
}

TEST_F(Sequences, RestartingLoopsRewindTheItemsAndFireThemAgain) {
  Transform* a = Make("a");
  int completions = 0;
  Tweens::NewSequence()
      .Append(Tweens::MoveX(a, 1.0f, 0.25f).OnComplete([&] { ++completions; }))
      .Append(Tweens::MoveY(a, 1.0f, 0.25f))
      .SetLoops(2);
  host.StepFrames(29);
  EXPECT_EQ(a->Position().x, 1.0f);
  EXPECT_GT(a->Position().y, 0.9f);
  // Frame 30 ends the first loop and rewinds both items in that same frame, so the end values are
  // not seen here.
  host.StepFrames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(a->Position().x, 0.0f) << "the second loop starts from the start values";
  EXPECT_EQ(a->Position().y, 0.0f);
  host.StepFrames(1);
  EXPECT_GT(a->Position().x, 0.0f);
  host.StepFrames(29);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(a->Position().y, 1.0f);
}

TEST_F(Sequences, CoinFlightNestsSequencesAndRelativeTurns) {
  Transform* coin = Make("coin");
  bool turned = false;
  Sequence grow = Tweens::NewSequence()
                      .Append(Tweens::Scale(coin, 1.0f, 1.0f / 6.0f))
                      .Join(Tweens::LocalRotate(coin, Vector3(0, 720, 0), 1.0f, RotateMode::LocalAxisAdd)
                                .OnComplete([&] { turned = true; }));
  // Set after the scale item was created but before it begins; the item still grows from zero
  // because it reads its start when its turn comes.
  coin->SetLocalScale(Vector3::Zero());
  // Lasts 0.75 + 1 s, since the turn is the longest item of grow. In frames: the move ends at 45,
  // the growth at 55 and the turn at 105.
  Sequence flight = Tweens::NewSequence().Append(Tweens::LocalMoveY(coin, 0.3f, 0.75f)).Append(grow);
  EXPECT_FLOAT_EQ(flight.Duration(), 1.75f);
  host.StepFrames(45);
  EXPECT_EQ(coin->LocalPosition().y, 0.3f);
  EXPECT_EQ(coin->LocalScale().x, 0.0f);
  host.StepFrames(10);
  EXPECT_EQ(coin->LocalScale().x, 1.0f);
  EXPECT_FALSE(turned);
  host.StepFrames(50);
  EXPECT_TRUE(turned);
  // 720 degrees is two full turns, so the coin ends facing as it began.
  EXPECT_NEAR(Quaternion::Angle(coin->LocalRotation(), Quaternion::Identity()), 0.0f, 0.01f);
  EXPECT_FALSE(flight.IsActive());
  EXPECT_FALSE(grow.IsActive()) << "nested sequences go with their parent";
}

TEST_F(Sequences, CompleteAndKillActOnTheWholeSequence) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  Tween first = Tweens::MoveX(a, 2.0f, 1.0f);
  int done = 0;
  Sequence s = Tweens::NewSequence().Append(first).Append(Tweens::MoveX(b, 3.0f, 1.0f)).OnComplete([&] { ++done; });
  host.StepFrames(10);
  EXPECT_TRUE(first.IsInSequence());
  first.Pause();  // items follow their sequence
  // Neither Pause nor Complete takes effect on an item inside a sequence, so a is still short of 2
  // one frame later.
  first.Complete();
  host.StepFrames(1);
  EXPECT_LT(a->Position().x, 2.0f);
  // Completing the sequence brings both items to their end values, even b's, which had not begun,
  // and fires OnComplete once.
  s.Complete();
  EXPECT_EQ(a->Position().x, 2.0f);
  EXPECT_EQ(b->Position().x, 3.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(first.IsActive());

  Tween item = Tweens::MoveX(a, 0.0f, 1.0f);
  Sequence killed = Tweens::NewSequence().Append(item);
  killed.Kill();
  EXPECT_FALSE(item.IsActive());
}

TEST_F(Sequences, ADestroyedItemTargetLeavesTheRestPlaying) {
  SceneObject* doomed = SceneObject::Create("doomed");
  Transform* kept = Make("kept");
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::MoveX(doomed->GetTransform(), 1.0f, 0.5f))
                   .Join(Tweens::MoveX(kept, 1.0f, 0.5f));
  host.StepFrames(5);
  Object::Destroy(doomed);
  // 5 + 25 frames make the full 0.5 s, so losing one target neither stopped nor delayed the other
  // item.
  host.StepFrames(25);
  EXPECT_EQ(kept->Position().x, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ItemsCannotBeAddedTwiceOrLate) {
  test::LogCapture log;
  Transform* a = Make("a");
  Tween move = Tweens::MoveX(a, 1.0f, 1.0f);
  Sequence s = Tweens::NewSequence().Append(move);
  // The tween already belongs to s, so this second sequence refuses it and logs why.
  Tweens::NewSequence().Append(move);
  EXPECT_TRUE(log.Contains("Sequence: a tween can join one sequence once"));
  // Adding a sequence to itself is refused too; the duration check further down would reveal it.
  s.Append(s);
  host.StepFrames(1);
  // One frame has been played, so s has started and its timeline is closed to new items.
  s.Append(Tweens::MoveY(a, 1.0f, 1.0f));
  EXPECT_TRUE(log.Contains("before the sequence and the item start"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

  Sequence endless = Tweens::NewSequence().Append(Tweens::MoveZ(a, 1.0f, 0.5f).SetLoops(-1));
  EXPECT_TRUE(log.Contains("endless loops inside a sequence play once"));
  // An endless item would leave the timeline without an end, so it counts as a single loop of 0.5
  // s.
  EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);
}

}  // namespace
