/*
 * Runs characters in a headless world and checks how voices, gestures, faces, taps and the wave at
 * a scene change depend on one another. A character is spawned, driven directly or by a simulated
 * tap, and time then advances only through the host, so many waits are chosen to fall just before
 * or just after a timed change. Voices and gestures are counted from captured log sentences, which
 * pile up during a test until they are cleared; faces, locks and the current gesture are read from
 * the character itself. The wave is followed through one counter in FarmLoader that the characters
 * share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "game/foundation/animation/AnimalHandAttachPoint.h"
#include "game/farm/characters/AnimalSoundPlayer.h"
#include "game/farm/characters/CharacterWorld.h"
#include "game/foundation/economy/PlainGoodVisualizer.h"
#include "game/foundation/shell/FarmLoader.h"
#include "support/MathExpect.h"
#include "toolkit/input/QZRaycastReceiver.h"

using namespace farm;
using farm::test_support::CharacterWorld;

namespace {

class Characters : public ::testing::Test, public CharacterWorld {
 protected:
  // Calls the receiver's touch handler directly with empty touch data, so no camera, ray or screen
  // position takes part.
  static void Tap(Animal* animal) { animal->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({}); }
  // The closing period keeps a voice name from also matching a longer one that starts with it.
  int Voices(const std::string& name) const { return log.CountContaining("AnimalSoundPlayer plays " + name + "."); }
  // Matches by substring, so "Cat plays Hello." is also found in "LittleCat plays Hello.".
  // Characters whose gestures are counted in one test need names that do not end one another.
  int Gestures(const std::string& who, const std::string& gesture) const {
    return log.CountContaining(who + " plays " + gesture + ".");
  }
  // Static, so a lambda without captures can call it, as the one passed to StepUntil does.
  static int& Waving() { return FarmLoader::NumberOfAnimalsWaving(); }
};

TEST_F(Characters, AVoiceIsTheKindFollowedByTheVoiceAndSoundsOnceAtATime) {
  struct Case {
    AnimalType kind;
    AnimalVoiceType voice;
    std::string name;
  };
  const std::vector<Case> cases = {{AnimalType::Bear, AnimalVoiceType::Hi, "BearHi"},
                                   {AnimalType::Quazo, AnimalVoiceType::Hey1, "QuazoHey1"},
                                   {AnimalType::LittleRaccoon, AnimalVoiceType::WakeUp, "LittleRaccoonWakeUp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animal* animal = Spawn("Speaker", c.kind);
    EXPECT_EQ(animal->SoundName(c.voice), c.name);
    animal->PlaySound(c.voice);
    EXPECT_EQ(Voices(c.name), 1);
    EXPECT_TRUE(AnimalSoundPlayer::GetInstance()->Player()->IsSoundPlaying(c.name));
  }
  // Two bears greeting together: the second finds the first one's voice playing.
  Animal* first = Spawn("Bear 1", AnimalType::Bear);
  Animal* second = Spawn("Bear 2", AnimalType::Bear);
  // Lets the BearHi of the first case above end; were it still sounding, the first bear would be
  // refused too. The count then goes from 1 to 2, with nothing added by the second bear.
  host.StepSeconds(2.0);
  first->PlaySound(AnimalVoiceType::Hi);
  second->PlaySound(AnimalVoiceType::Hi);
  EXPECT_EQ(Voices("BearHi"), 2);
  // Once it has ended the name may sound again.
  host.StepSeconds(2.0);
  second->PlaySound(AnimalVoiceType::Hi);
  EXPECT_EQ(Voices("BearHi"), 3);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Characters, AnInactiveCharacterIsSilentAndKeepsItsFaceButRecordsItsGesture) {
  Animal* bear = Spawn("Bear", AnimalType::Bear);
  bear->GetSceneObject()->SetActive(false);
  bear->PlaySound(AnimalVoiceType::Cheer);
  // No time passes between this call and the check, so an accepted face would still be Sad and
  // could not have run out.
  bear->SetFace(AnimalFaceType::Sad, 1.0f);
  bear->PlayAnimation(AnimalAnimationType::Happy);
  EXPECT_EQ(Voices("BearCheer"), 0);
  EXPECT_EQ(bear->Visual()->GetFaceType(), AnimalFaceType::Normal);
  EXPECT_EQ(bear->currentAnimation, AnimalAnimationType::Happy);
}

TEST_F(Characters, SleepStartsTheSleepParticlesAndAnyOtherGestureStopsThem) {
  Animal* pig = Spawn("Pig", AnimalType::Pig);
  auto particles = pig->sleepingParticles->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
  // Without a particle system the loop below would check nothing and still pass.
  ASSERT_FALSE(particles.empty());
  // Sleep comes twice, so the particles must also start again after having been stopped.
  for (auto gesture : {AnimalAnimationType::Sleep, AnimalAnimationType::WakeUp, AnimalAnimationType::Sleep,
                       AnimalAnimationType::Walk}) {
    SCOPED_TRACE(static_cast<int>(gesture));
    pig->PlayAnimation(gesture);
    for (auto* system : particles) EXPECT_EQ(system->emission.enabled, gesture == AnimalAnimationType::Sleep);
  }
  // Every gesture is the animator trigger of its name.
  pig->PlayAnimation(AnimalAnimationType::Happy);
  // The animator changes state while frames run, so the state is read only after stepping.
  host.StepFrames(2);
  EXPECT_TRUE(pig->animator->GetCurrentAnimatorStateInfo(0).IsName("Happy"));
}

TEST_F(Characters, ATapWakesASleeperGreetsOthersAndIsLockedForTwoSeconds) {
  struct Case {
    AnimalAnimationType before;
    std::string gesture, voice;  // empty: no reaction
  };
  const std::vector<Case> cases = {{AnimalAnimationType::Sleep, "WakeUp", "PigWakeUp"},
                                   {AnimalAnimationType::Idle, "Hello", "PigTapping"},
                                   {AnimalAnimationType::Happy, "Hello", "PigTapping"},
                                   {AnimalAnimationType::Walk, "", ""},
                                   {AnimalAnimationType::Sit, "", ""}};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    const std::string name = "Pig " + std::to_string(round++);
    Animal* pig = Spawn(name, AnimalType::Pig);
    host.StepSeconds(1.5);  // lets the voice of the round before end
    pig->PlayAnimation(c.before);
    Tap(pig);
    // A tap without a reaction must not start the lock either: the gesture stays and canReact
    // remains true.
    if (c.gesture.empty()) {
      EXPECT_EQ(pig->currentAnimation, c.before);
      EXPECT_TRUE(pig->canReact);
      continue;
    }
    EXPECT_EQ(Gestures(name, c.gesture), 1);
    EXPECT_EQ(Voices(c.voice), 1);
    EXPECT_EQ(pig->Visual()->GetFaceType(), AnimalFaceType::Smiling);
    EXPECT_FALSE(pig->canReact);
    // At 1.05 s the smile is over but the lock is not; another 1.0 s brings the time since the tap
    // to 2.05 s, just past the lock.
    host.StepSeconds(1.05);
    EXPECT_EQ(pig->Visual()->GetFaceType(), AnimalFaceType::Normal);
    // Counts this pig's gestures of whatever kind, so either sort of reaction inside the lock
    // would show.
    const int gestures = log.CountContaining(name + " plays ");
    Tap(pig);  // within the lock
    EXPECT_EQ(log.CountContaining(name + " plays "), gestures);
    host.StepSeconds(1.0);
    EXPECT_TRUE(pig->canReact);
    Tap(pig);
    // The first tap woke the sleeper, so its second tap brings its first greeting: WakeUp, then
    // Hello once. The others greeted on both taps, which makes two.
    EXPECT_EQ(Gestures(name, "Hello"), c.gesture == "Hello" ? 2 : 1);
    pig->GetSceneObject()->SetActive(false);
    // The next round may expect the same voice: PigTapping belongs to both Idle and Happy, and its
    // count of 1 holds only from an empty log.
    log.Clear();
  }
}

TEST_F(Characters, ACharacterThatDoesNotReactOnTapIgnoresTaps) {
  Animal* bear = Spawn("Bear", AnimalType::Bear);
  bear->ReactOnTap = false;
  Tap(bear);
  EXPECT_EQ(Gestures("Bear", "Hello"), 0);
  // An ignored tap does not begin the two-second lock.
  EXPECT_TRUE(bear->canReact);
}

TEST_F(Characters, StandingCharactersWaveWhenASceneChangeStartsAndAllAreDoneWithin1_7Seconds) {
  const std::vector<std::string> standing = {"Quazo", "Bear", "LittleCat"};
  Spawn("Quazo", AnimalType::Quazo);
  Spawn("Bear", AnimalType::Bear);
  Spawn("LittleCat", AnimalType::LittleCat, AnimalCostumeType::Baker);
  Spawn("Walker", AnimalType::Dog)->PlayAnimation(AnimalAnimationType::Walk);
  Spawn("Hippo", AnimalType::Hippo);
  Spawn("Mumbo", AnimalType::Elephant, AnimalCostumeType::HandyMan);
  host.StepFrames(1);

  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  // Read before any frame runs, so the waving characters must have been counted during the raise
  // itself.
  EXPECT_EQ(Waving(), 3);
  double waited = 0.0;
  // The 3.0 s bound ends the loop if the count never reaches zero. At 50 frames a second a frame
  // is 0.02 s, so the check below accepts up to 1.72 s.
  while (Waving() > 0 && waited < 3.0) {
    host.StepFrames(1);
    waited += host.FrameTime();
  }
  EXPECT_EQ(Waving(), 0);
  EXPECT_LE(waited, 1.7 + host.FrameTime());
  for (const std::string& name : standing) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Gestures(name, "Hello"), 1);
  }
  // The three voice names differ, so none is held back because another is still sounding.
  EXPECT_EQ(Voices("QuazoCheer") + Voices("BearCheer") + Voices("LittleCatCheer"), 3);
  for (const char* name : {"Walker", "Hippo", "Mumbo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Gestures(name, "Hello"), 0);
  }
}

TEST_F(Characters, ACharacterDestroyedMidWaveStillLetsTheCountReachZeroOnce) {
  Spawn("Quazo", AnimalType::Quazo);
  Animal* bear = Spawn("Bear", AnimalType::Bear);
  Spawn("Cat", AnimalType::Cat);
  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  EXPECT_EQ(Waving(), 3);
  host.StepSeconds(0.5);
  engine::Object::Destroy(bear->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(Waving(), 2);
  // About 0.52 s have passed since the raise, so 1.2 s more keeps the whole wave to the same limit
  // of roughly 1.7 s.
  EXPECT_TRUE(host.StepUntil([] { return Waving() == 0; }, 1.2));
  // Runs past the time at which the bear would have finished; a second decrement on its behalf
  // would take the count to -1.
  host.StepSeconds(2.0);
  EXPECT_EQ(Waving(), 0);
  // Its handler went with it: the next scene change counts only the two left.
  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  EXPECT_EQ(Waving(), 2);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(Characters, TheLongGoodbyeWavesThreeTimesAndIgnoresTapsForThreeSeconds) {
  struct Case {
    AnimalType kind;
    std::string name, voice;
  };
  for (const Case& c : {Case{AnimalType::Quazo, "Quazo", "QuazoHey1"}, Case{AnimalType::Bear, "Bear", "BearCheer"}}) {
    SCOPED_TRACE(c.name);
    Animal* animal = Spawn(c.name, c.kind);
    animal->LongGoodbye();
    EXPECT_EQ(Voices(c.voice), 1);
    EXPECT_EQ(animal->Visual()->GetFaceType(), AnimalFaceType::Smiling);
    EXPECT_EQ(Gestures(c.name, "Hello"), 1);
    // The checks fall just after each full second, at 1.01, 2.01 and 3.01 s: the second and third
    // waves have been made by the first two, and the lock has ended by the last.
    host.StepSeconds(1.01);
    EXPECT_EQ(Gestures(c.name, "Hello"), 2);
    // A tap that got through would greet with one more Hello and spoil the count of three.
    Tap(animal);
    host.StepSeconds(1.0);
    EXPECT_EQ(Gestures(c.name, "Hello"), 3);
    Tap(animal);
    EXPECT_FALSE(animal->canReact);
    EXPECT_EQ(animal->Visual()->GetFaceType(), AnimalFaceType::Smiling);
    host.StepSeconds(1.0);
    EXPECT_TRUE(animal->canReact);
    EXPECT_EQ(animal->Visual()->GetFaceType(), AnimalFaceType::Normal);
    EXPECT_EQ(Gestures(c.name, "Hello"), 3);
    animal->GetSceneObject()->SetActive(false);
  }
}

TEST_F(Characters, ASecondVoicePlayerGoesAwayWithAnError) {
  AnimalSoundPlayer* first = AnimalSoundPlayer::GetInstance();
  auto* other = engine::SceneObject::Create("Another voice player");
  other->AddComponent<AnimalSoundPlayer>();
  host.StepFrames(2);
  EXPECT_TRUE(log.Contains("AnimalSoundPlayer already exists."));
  // The late arrival must not replace the instance that was there first.
  EXPECT_EQ(AnimalSoundPlayer::GetInstance(), first);
  EXPECT_EQ(first->GetSceneObject()->Name(), "AnimalSoundPlayer");
}

TEST_F(Characters, TheHandPullsAGoodInAndSaysWhenItHasArrived) {
  Animal* carrier = Spawn("Carrier", AnimalType::Cow);
  auto* hand = carrier->GetComponentInChildren<AnimalHandAttachPoint>();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->HasAttachedObject());
  auto* good = engine::SceneObject::Create("Bread")->AddComponent<PlainGoodVisualizer>();
  // Starts away from the hand and at double size, so the zero position and unit scale checked at
  // the end have to come from the pull.
  good->GetTransform()->SetPosition({3, 2, 0});
  good->GetTransform()->SetLocalScale({2, 2, 2});
  int attached = 0;
  hand->OnAttached.Add([&attached] { ++attached; });
  hand->Attach(good, 0.5f);
  // The hand counts as occupied and becomes the parent at once; only OnAttached waits for the 0.5
  // s pull, so it has not fired at 0.3 s and has fired once at 0.6 s.
  EXPECT_TRUE(hand->HasAttachedObject());
  EXPECT_EQ(good->GetTransform()->Parent(), hand->GetTransform());
  host.StepSeconds(0.3);
  EXPECT_EQ(attached, 0);
  host.StepSeconds(0.3);
  EXPECT_EQ(attached, 1);
  EXPECT_TRUE(engine::testing::Near(good->GetTransform()->LocalPosition(), engine::Vector3::Zero()));
  EXPECT_TRUE(engine::testing::Near(good->GetTransform()->LocalScale(), engine::Vector3::One()));
  EXPECT_EQ(hand->Detach(), good);
  EXPECT_FALSE(hand->HasAttachedObject());
  // The first Detach emptied the hand, so a second one has nothing to give and returns null.
  EXPECT_EQ(hand->Detach(), nullptr);
}

}  // namespace
