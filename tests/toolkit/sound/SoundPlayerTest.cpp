/*
 * Plays sounds authored as JSON through a SoundPlayer and follows each one from its id to its
 * AudioSource, then tests the id generator, the fade and the source pool on their own and the
 * shipped example scene as a whole. SoundData writes the files, the Sounds fixture builds a host
 * on them, and MakePlayer builds a player with one list. A sound that ends or is stopped stays
 * tracked until the clean-up after a frame's updates, so tests step frames before they expect it
 * gone. In the fixture a frame lasts 0.02 s, and the frame counts are chosen to fall just short of
 * or just past a delay or fade.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "support/TempDir.h"
#include "engine/EngineTypes.h"
#include "engine/imgui/GuiService.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/AudioSourcePool.h"
#include "toolkit/sound/SoundManagerExample.h"
#include "toolkit/sound/SoundEventIDGenerator.h"
#include "toolkit/sound/SoundFade.h"
#include "toolkit/sound/SoundInfo.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"
#include "support/LogCapture.h"

using namespace QZCommon;
using engine::AudioSource;
using engine::ObjectFinder;
using engine::SceneObject;

namespace {

// Authored sound data in a resource overlay: three one-second clips, a source template and infos.
class SoundData {
 public:
  // The files have to exist before a host is given the folder, so the constructor writes them all.
  // The last part of the path is the name a sound is played by: "Sounds/water" is played as
  // "water".
  SoundData() {
    for (const char* clip : {"one", "two", "three"}) dir.Write(std::string("Sounds/Clips/") + clip + ".json", R"({"length": 1.0})");
    // At 0.02 s a frame this clip runs out in about five frames, short enough to wait for its
    // natural end.
    dir.Write("Sounds/Clips/blip.json", R"({"length": 0.1})");
    // With playOnAwake off a source stays silent until the player starts it, which the delay tests
    // depend on.
    dir.Write("Sounds/Source.json", R"({"template": {"name": "Source", "components": [
        {"type": "AudioSource", "playOnAwake": false}]}})");
    Info("water", R"({"audioClips": ["Sounds/Clips/one"]})");
    Info("three", R"({"audioClips": ["Sounds/Clips/one", "Sounds/Clips/two", "Sounds/Clips/three"]})");
    Info("blip", R"({"audioClips": ["Sounds/Clips/blip"]})");
    // A looping sound does not end by itself, so its end comes from the test's own Stop.
    Info("loop", R"({"audioClips": ["Sounds/Clips/one"], "looping": true})");
    Info("late", R"({"audioClips": ["Sounds/Clips/one"], "looping": true, "delayAtStart": 0.5})");
    Info("soft", R"({"audioClips": ["Sounds/Clips/one"], "looping": true, "fading": true, "fadeInTime": 1.0,
                     "fadeOutTime": 0.5, "customVolume": true, "volume": 0.5})");
    Info("wobble", R"({"audioClips": ["Sounds/Clips/one"], "randomPitch": true, "minPitch": 0.5, "maxPitch": 2.0})");
    Info("silent", R"({"audioClips": []})");
    // Same sound name as Sounds/water but another clip, so the clip shows which of two lists was
    // used.
    dir.Write("Other/water.json", R"({"audioClips": ["Sounds/Clips/two"]})");
  }
  void Info(const std::string& name, const std::string& json) { dir.Write("Sounds/" + name + ".json", json); }
  engine::WorldConfig Config() const {
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    config.seed = 21;
    return config;
  }
  // Owns the folder the config points to, so it has to outlive the host that reads from it.
  test::TempDir dir;
};

// Records, in its own update after the player's, whether the watched id is still tracked.
class Watcher : public engine::Component {
 public:
  void Update() override {
    // Nothing is recorded until a player and an id from Play are set; -1 is both the start value
    // and what a failed Play returns.
    if (player && id >= 0) seen.push_back(player->IsSoundPlaying(id));
  }
  SoundPlayer* player = nullptr;
  int id = -1;
  std::vector<bool> seen;
};

class Sounds : public ::testing::Test {
 protected:
  // The types are registered before a test loads the source template, whose components are given
  // by type name.
  Sounds() : host(data.Config(), 50.0) { engine::RegisterEngineTypes(); }

  // The list is a child of the player's object, so the player uses it as it is and does not copy
  // it.
  SoundPlayer* MakePlayer(bool music, const std::vector<std::string>& sounds, const std::string& name = "Player",
                         int poolSize = 10) {
    engine::World& world = host.GetWorld();
    // Holds back waking until End(), so the player finds its fields and its list filled in.
    // Setting them after End() would be too late for the set-up it does on waking.
    engine::BuildBracket build;
    auto* object = SceneObject::Create(name);
    auto* player = object->AddComponent<SoundPlayer>();
    player->playMusic = music;
    player->soundEventPoolSize = poolSize;
    auto* list = SceneObject::Create("List", object->GetTransform())->AddComponent<SoundList>();
    list->standardAudioSource = AudioSourceTemplateRef("Sounds/Source");
    for (const auto& sound : sounds) list->sounds.emplace_back(sound);
    player->soundLists = {list};
    build.End();
    return player;
  }
  // Gives null once the id is no longer tracked. Tests that use the result directly must therefore
  // ask before the frame that cleans the sound up.
  AudioSource* SourceOf(SoundPlayer* player, int id) {
    auto* soundEvent = player->TrackedEvent(id);
    return soundEvent ? soundEvent->GetSound().audioSource.Get() : nullptr;
  }

  // Declared before the host because members are built in this order and the host's initializer
  // calls data.Config(). Destruction runs the other way, so the files go after the host.
  SoundData data;
  engine::HeadlessHost host;
  // The templates are in use: no source falls back to a plain one.
  test::LogCapture log;
  void TearDown() override { EXPECT_EQ(log.CountContaining("no audio source template"), 0); }
};

// Names are case sensitive, and a failed Play uses up no id: after 1, 2 and the failed "Water" the
// next sound gets 3.
TEST_F(Sounds, IdsCountUpFromOneAndAnUnknownNameGivesMinusOne) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/water", "Sounds/loop"});
  EXPECT_EQ(player->Play("water"), 1);
  EXPECT_EQ(player->Play("loop"), 2);
  EXPECT_EQ(player->Play("Water"), -1);
  EXPECT_EQ(player->Play("water"), 3);
  EXPECT_TRUE(player->IsSoundPlaying(3));
  EXPECT_TRUE(player->IsSoundPlaying("loop"));
  EXPECT_FALSE(player->IsSoundPlaying(4));
}

TEST(SoundEventIDGenerator, WrapsToZeroWithItsErrorLine) {
  engine::HeadlessHost host;
  SoundInternal::SoundEventIDGenerator generator;
  // The field holds the last number handed out, so the next two calls give INT_MAX - 1 and then
  // the wrap. INT_MAX itself is not returned: the step that would reach it logs the error and
  // gives 0.
  generator.curInUseNumber = INT_MAX - 2;
  test::LogCapture log;
  EXPECT_EQ(generator.GetID(), INT_MAX - 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(generator.GetID(), 0);
  EXPECT_EQ(log.CountContaining("Current in use id is out of range, force to start at 0!"), 1);
  EXPECT_EQ(generator.GetID(), 1);
  EXPECT_EQ(generator.GetID(), 2);
}

// The random choice may not repeat a clip until all three have had their turn. A repeat within a
// round would leave fewer than three entries in the set.
TEST_F(Sounds, ThreeClipsEachPlayOncePerRound) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/three"});
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::multiset<float> unused;
    std::set<const engine::AudioClip*> clips;
    for (int i = 0; i < 3; ++i) {
      const int id = player->Play("three");
      // Read before the Stop below, while the event still has its source.
      clips.insert(SourceOf(player, id)->clip.get());
      player->Stop(id, 0.0f);
    }
    EXPECT_EQ(clips.size(), 3u);
    // The stops are completed in this frame, so the next round starts with the three sounds
    // released.
    host.StepFrames(1);
  }
}

// The delay of 0.5 s is 25 frames of real time. After 24 frames, 0.48 s, the source is silent;
// after 26, 0.52 s, it plays. Counted in game time at a tenth of the speed it would need about 250
// frames.
TEST_F(Sounds, AStartDelayRunsInRealTime) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/late"});
  engine::Time::SetTimeScale(0.1f);
  const int id = player->Play("late");
  // A delayed sound counts as playing from the moment of Play, though its source has not started.
  EXPECT_TRUE(player->IsSoundPlaying(id));
  AudioSource* source = SourceOf(player, id);
  EXPECT_FALSE(source->IsPlaying());
  host.StepFrames(24);  // 0.48 s real, 0.048 s of game time
  EXPECT_FALSE(source->IsPlaying());
  host.StepFrames(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(player->TrackedEvent(id)->IsDelaying());
}

// A stop without fade drops the rest of the delay and completes in the next frame. A stop with a
// fade waits the delay out first, so it ends about 0.5 + 0.2 = 0.7 s after the play; the 37 frames
// stepped here make 0.74 s.
TEST_F(Sounds, AStopDuringTheDelayCompletesAtOnceOrAfterTheDelayWithItsFade) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/late"});
  std::vector<int> completed;
  player->OnSoundComplete.Add([&completed](int id) { completed.push_back(id); });
  const int quick = player->Play("late");
  const int faded = player->Play("late");
  host.StepFrames(1);
  player->Stop(quick, 0.0f);
  player->Stop(faded, 0.2f);
  // Stop does not remove the event itself; the id stays tracked until the next frame's clean-up.
  EXPECT_TRUE(player->IsSoundPlaying(quick));
  host.StepFrames(1);
  EXPECT_EQ(completed, (std::vector<int>{quick}));
  host.StepFrames(20);  // 0.44 s since the play: still waiting
  EXPECT_TRUE(player->IsSoundPlaying(faded));
  host.StepFrames(15);  // the delay passed and the 0.2 s fade ran out
  EXPECT_EQ(completed, (std::vector<int>{quick, faded}));
}

// Drives the fade by hand: each world step sets the frame time and the Update after it applies
// that time once. At speed 1 the steps bring the volume from 1 to 0.5, 0.25, 0.0015 and 0.0009.
TEST(SoundFade, EndsOnceAThousandthOrLessIsLeft) {
  engine::HeadlessHost host;
  engine::World& world = host.GetWorld();
  auto* source = SceneObject::Create("source")->AddComponent<AudioSource>();
  source->volume = 1.0f;
  SoundInternal::SoundFade fade;
  std::vector<SoundInternal::SoundFade::FadeState> completions;
  fade.onFadeComplete.Add([&completions](SoundInternal::SoundFade::FadeState state) { completions.push_back(state); });
  fade.targetAudioSource = source;
  fade.FadeOut(1.0f);
  EXPECT_TRUE(fade.doFade);
  EXPECT_FLOAT_EQ(fade.fadeSpeed, 1.0f);
  // Steps stay below the clock's largest frame time.
  for (int i = 0; i < 2; ++i) {
    world.Step(0.25);
    fade.Update();
  }
  EXPECT_NEAR(source->volume, 0.5f, 1e-5);
  world.Step(0.25);
  fade.Update();
  world.Step(0.2485);
  fade.Update();
  // At 0.0015 the rest is still above a thousandth, so the fade has to go on.
  EXPECT_TRUE(completions.empty());
  EXPECT_NEAR(source->volume, 0.0015f, 1e-5);
  world.Step(0.0006);  // 0.0009 left
  fade.Update();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0], SoundInternal::SoundFade::FadeState::FadeOut);
  // An exact comparison: finishing sets the target volume and does not leave the last 0.0009
  // behind.
  EXPECT_EQ(source->volume, 0.0f);
  EXPECT_FALSE(fade.doFade);

  // A fade of a thousandth of a second or less sets the volume at once.
  fade.FadeIn(source, 0.8f, 0.001f);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  // The completion was raised inside FadeIn, with no Update in between, so handlers must be added
  // before such a call.
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_EQ(completions[1], SoundInternal::SoundFade::FadeState::FadeIn);
}

// The relative volume multiplies the sound's own: 25 frames are half of the 1 s fade-in towards
// 0.5, which gives 0.25, and the source shows 0.125.
TEST_F(Sounds, FadesRunOnScaledTimeAndAFadeOutCompletesTheSound) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/soft"});
  SoundPlayer::SetRelativeVolume(0.5f);
  const int id = player->Play("soft");
  AudioSource* source = SourceOf(player, id);
  EXPECT_EQ(source->volume, 0.0f);
  host.StepFrames(25);  // half the 1 s fade-in towards 0.5
  EXPECT_NEAR(source->volume, 0.25f * 0.5f, 1e-3);
  engine::Time::SetTimeScale(0.0f);
  // With the time scale at 0 the fade stands still, unlike the start delay, which runs in real
  // time.
  host.StepFrames(10);
  EXPECT_NEAR(source->volume, 0.25f * 0.5f, 1e-3);
  engine::Time::SetTimeScale(1.0f);
  // The remaining half second of fade-in takes 25 frames; 30 leave some room.
  host.StepFrames(30);
  EXPECT_NEAR(source->volume, 0.5f * 0.5f, 1e-4);
  // Its own fade-out time: 0.5 s.
  player->Stop(id, -1.0f);
  host.StepFrames(20);
  EXPECT_TRUE(player->IsSoundPlaying(id));
  host.StepFrames(6);
  EXPECT_FALSE(player->IsSoundPlaying(id));
}

// The mute is shared by the players of a group, chosen by playMusic. It has to reach sources
// already playing, sounds started later and players created later, without touching the other
// group.
TEST_F(Sounds, TheSoundMuteLeavesMusicPlayingAndTheReverse) {
  SoundPlayer* sounds = MakePlayer(false, {"Sounds/loop"}, "Sfx");
  SoundPlayer* music = MakePlayer(true, {"Sounds/loop"}, "Music");
  const int sfx = sounds->Play("loop");
  const int tune = music->Play("loop");
  std::vector<bool> raised;
  SoundPlayer::onSoundsMute().Add([&raised](bool mute) { raised.push_back(mute); });

  SoundPlayer::ToggleSoundsMute(true);
  EXPECT_EQ(raised, (std::vector<bool>{true}));
  EXPECT_TRUE(SourceOf(sounds, sfx)->mute);
  EXPECT_FALSE(SourceOf(music, tune)->mute);
  const int later = sounds->Play("loop");
  EXPECT_TRUE(SourceOf(sounds, later)->mute);
  EXPECT_FALSE(SourceOf(music, music->Play("loop"))->mute);

  SoundPlayer::ToggleSoundsMute(false);
  SoundPlayer::ToggleMusicMute(true);
  EXPECT_FALSE(SourceOf(sounds, sfx)->mute);
  // A sound started during the mute has to come back with the others when the mute is lifted.
  EXPECT_FALSE(SourceOf(sounds, later)->mute);
  EXPECT_TRUE(SourceOf(music, tune)->mute);
  EXPECT_TRUE(music->IsMuted());
  // A player made while its group is muted starts muted.
  SoundPlayer* second = MakePlayer(true, {"Sounds/loop"}, "Music 2");
  EXPECT_TRUE(second->IsMuted());
  EXPECT_TRUE(SourceOf(second, second->Play("loop"))->mute);
}

// The watcher is created after the player and so updates after it in the same frame. In the frame
// the clip ends it still sees the id as tracked, yet once the frame is over the id is gone: the
// release comes after the updates, not in the middle of them.
TEST_F(Sounds, AnIdIsReleasedOnlyAfterAllUpdatesOfTheFrameItsSoundEnded) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/blip"});
  auto* watcher = SceneObject::Create("Watcher")->AddComponent<Watcher>();
  watcher->player = player;
  std::vector<int> completed;
  player->OnSoundComplete.Add([&completed](int id) { completed.push_back(id); });
  watcher->id = player->Play("blip");
  // Natural end of a 0.1 s clip.
  ASSERT_TRUE(host.StepUntil([&] { return !completed.empty(); }, 1.0));
  EXPECT_EQ(completed, (std::vector<int>{watcher->id}));
  ASSERT_FALSE(watcher->seen.empty());
  for (bool tracked : watcher->seen) EXPECT_TRUE(tracked);
  EXPECT_FALSE(player->IsSoundPlaying(watcher->id));
  host.StepFrames(1);
  // The next frame is the first in which the watcher finds the id missing.
  EXPECT_FALSE(watcher->seen.back());

  // A stop without fade completes at once and waits for the same frame's clean-up.
  const int looped = player->Play("blip");
  player->Stop(looped, 0.0f);
  EXPECT_TRUE(player->IsSoundPlaying(looped));
  EXPECT_EQ(player->PendingStops(), (std::vector<int>{looped}));
  player->Stop(looped, 0.0f);
  // Stopping the same id twice must not queue it twice, or its completion would be reported twice.
  EXPECT_EQ(player->PendingStops().size(), 1u);
  host.StepFrames(1);
  EXPECT_FALSE(player->IsSoundPlaying(looped));
  EXPECT_EQ(completed.back(), looped);
}

// The handler for a stops b while the pending stops are being worked through. That pass must still
// reach c, and b waits for the next frame, which gives the order a, c, b.
TEST_F(Sounds, StoppingFromACompletionHandlerSkipsNothing) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/loop"});
  const int a = player->Play("loop");
  const int b = player->Play("loop");
  const int c = player->Play("loop");
  std::vector<int> completed;
  player->OnSoundComplete.Add([&](int id) {
    completed.push_back(id);
    if (id == a) player->Stop(b, 0.0f);
  });
  player->Stop(a, 0.0f);
  player->Stop(c, 0.0f);
  host.StepFrames(1);
  EXPECT_EQ(completed, (std::vector<int>{a, c}));
  // The stop made inside the handler has been queued but not yet carried out.
  EXPECT_TRUE(player->IsSoundPlaying(b));
  host.StepFrames(1);
  EXPECT_EQ(completed, (std::vector<int>{a, c, b}));
  EXPECT_FALSE(player->IsSoundPlaying("loop"));
}

TEST_F(Sounds, ASoundWithoutClipsLogsAnErrorAndGivesMinusOne) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/silent", "Sounds/water"});
  // Hides the fixture's capture of the same name; TearDown still checks the fixture's own.
  test::LogCapture log;
  EXPECT_EQ(player->Play("silent"), -1);
  EXPECT_EQ(log.CountContaining("the sound 'silent' has no audio clips"), 1);
  EXPECT_FALSE(player->IsSoundPlaying("silent"));
  // Id 1 shows that the failed play took no number.
  EXPECT_EQ(player->Play("water"), 1);
}

// Both lists know a sound called "water". The first list's entry must win, and because that list
// lives outside the player's object, the player works with a copy of it.
TEST_F(Sounds, TheEarlierListWinsAndListsElsewhereAreCopiedUnderThePlayer) {
  engine::World& world = host.GetWorld();
  engine::BuildBracket build2;
  auto* elsewhere = SceneObject::Create("Shared lists");
  auto* first = SceneObject::Create("First", elsewhere->GetTransform())->AddComponent<SoundList>();
  first->standardAudioSource = AudioSourceTemplateRef("Sounds/Source");
  first->sounds = {SoundInfoRef("Other/water")};
  auto* object = SceneObject::Create("Player");
  // Away from the origin, so a copy that took over the player's position would show in the check
  // below.
  object->GetTransform()->SetPosition({5, 0, 0});
  auto* second = SceneObject::Create("Second", object->GetTransform())->AddComponent<SoundList>();
  second->standardAudioSource = AudioSourceTemplateRef("Sounds/Source");
  second->sounds = {SoundInfoRef("Sounds/water")};
  auto* player = object->AddComponent<SoundPlayer>();
  player->soundLists = {first, second};
  build2.End();

  SoundList* used = player->soundLists[0].Get();
  ASSERT_NE(used, nullptr);
  // The player replaced its own reference with the copy; code that still holds the original list
  // holds one the player no longer uses.
  EXPECT_NE(used, first);
  EXPECT_EQ(used->GetTransform()->Parent(), object->GetTransform());
  // The copy keeps the original's world position although it now hangs under a parent at x = 5.
  EXPECT_EQ(used->GetTransform()->Position(), engine::Vector3::Zero());
  EXPECT_EQ(player->soundLists[1].Get(), second);
  // The original list stays where it was and the copy was not added beside it.
  EXPECT_EQ(elsewhere->GetTransform()->ChildCount(), 1u);
  EXPECT_EQ(used->poolSize, 10);
  const int id = player->Play("water");
  EXPECT_EQ(SourceOf(player, id)->clip->Name(), "two");
  EXPECT_EQ(SourceOf(player, id)->GetTransform()->Parent(), used->GetTransform());
}

// Twenty frames are 0.4 s of a 0.5 s fade from volume 1, which leaves 0.2. At 26 frames both loops
// are done, while the other sound plays on.
TEST_F(Sounds, StopByNameFadesEveryEventOfThatName) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/loop", "Sounds/soft"});
  const int a = player->Play("loop");
  const int b = player->Play("loop");
  const int other = player->Play("soft");
  player->Stop("loop", 0.5f);
  host.StepFrames(20);
  EXPECT_TRUE(player->IsSoundPlaying(a));
  EXPECT_NEAR(SourceOf(player, a)->volume, 0.2f, 1e-3);
  host.StepFrames(6);
  EXPECT_FALSE(player->IsSoundPlaying(a));
  EXPECT_FALSE(player->IsSoundPlaying(b));
  EXPECT_TRUE(player->IsSoundPlaying(other));
  player->StopAll();
  // StopAll is given no fade time. The sound's own fade-out of 0.5 s fits into these 30 frames.
  host.StepFrames(30);
  EXPECT_FALSE(player->IsSoundPlaying(other));
}

// Play does not place the source; the position is copied from the parent during each frame, so it
// is still zero right after the call.
TEST_F(Sounds, AttachedSoundsFollowTheirParentFromTheNextFrame) {
  SoundPlayer* player = MakePlayer(false, {"Sounds/loop"});
  auto* hen = SceneObject::Create("Hen");
  hen->GetTransform()->SetPosition({1, 2, 3});
  const int id = player->Play("loop", hen->GetTransform());
  AudioSource* source = SourceOf(player, id);
  EXPECT_EQ(source->GetTransform()->Position(), engine::Vector3::Zero());
  host.StepFrames(1);
  EXPECT_EQ(source->GetTransform()->Position(), engine::Vector3(1, 2, 3));
  hen->GetTransform()->SetPosition({4, 0, 0});
  host.StepFrames(1);
  EXPECT_EQ(source->GetTransform()->Position(), engine::Vector3(4, 0, 0));
  const int placed = player->Play("loop", engine::Vector3(7, 7, 7));
  host.StepFrames(1);
  EXPECT_EQ(SourceOf(player, placed)->GetTransform()->Position(), engine::Vector3(7, 7, 7));
}

// SetPitch changes the pooled source itself, so a reused one must be put back to pitch 1 or the
// next sound would inherit the 0.5.
TEST_F(Sounds, PitchAndVolumeControls) {
  // One idle source, so the next play takes the one just returned.
  SoundPlayer* player = MakePlayer(false, {"Sounds/water", "Sounds/wobble", "Sounds/soft"}, "Player", 1);
  const int first = player->Play("water");
  AudioSource* source = SourceOf(player, first);
  player->SetPitch(first, 0.5f);
  EXPECT_EQ(source->pitch, 0.5f);
  player->Stop(first, 0.0f);
  // The source goes back to the pool in this frame's clean-up; a play before it would get another
  // one.
  host.StepFrames(1);
  // The same pooled source comes back at pitch 1.
  const int second = player->Play("water");
  EXPECT_EQ(SourceOf(player, second), source);
  EXPECT_EQ(source->pitch, 1.0f);
  // The pitch is drawn anew for each play, so several draws are held against the limits, both of
  // which are allowed. None of these sounds is stopped, which makes the pool of one grow.
  for (int i = 0; i < 20; ++i) {
    const float pitch = SourceOf(player, player->Play("wobble"))->pitch;
    EXPECT_GE(pitch, 0.5f);
    EXPECT_LE(pitch, 2.0f);
  }

  // A volume change with stopFade ends the fade-in for good; without it the fade goes on.
  const int held = player->Play("soft");
  const int going = player->Play("soft");
  host.StepFrames(5);
  player->SetVolume(held, 0.9f, true);
  // The fade goes on and overwrites the volume set here, which is why it is below 0.9 a few frames
  // later.
  player->SetVolume(going, 0.9f, false);
  host.StepFrames(5);
  EXPECT_FLOAT_EQ(SourceOf(player, held)->volume, 0.9f);
  EXPECT_LT(SourceOf(player, going)->volume, 0.9f);
  // Stopping still fades the held one out, on its own source.
  player->Stop(held, 0.1f);
  host.StepFrames(7);
  EXPECT_FALSE(player->IsSoundPlaying(held));
  // Calls with an id that was not handed out must simply do nothing; getting to the end of the
  // test is the check.
  player->SetVolume(12345, 1.0f, true);
  player->SetPitch(12345, 1.0f);
  player->Stop(12345, 0.0f);
}

// The size limits how many idle sources are kept, not how many can be in use. With size 2 a third
// request makes a new copy, and when three come back the last one finds the pool full.
TEST(AudioSourcePool, KeepsUpToItsSizeAndGrowsOnDemand) {
  engine::HeadlessHost host;
  auto* parent = SceneObject::Create("parent");
  auto* prototype = SceneObject::Create("prototype")->AddComponent<AudioSource>();
  // Set before the pool copies the prototype, so the copies do not start playing by themselves.
  prototype->playOnAwake = false;
  AudioSourcePool pool(prototype, 2, parent->GetTransform());
  EXPECT_EQ(pool.IdleCount(), 2);
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 2u);
  AudioSource* a = pool.GetInstance();
  AudioSource* b = pool.GetInstance();
  AudioSource* c = pool.GetInstance();  // a new copy
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 3u);
  pool.Recycle(b);
  pool.Recycle(a);
  pool.Recycle(c);  // full: destroyed
  // The surplus source is destroyed in the frame, so the child count falls from 3 to 2 after this
  // step.
  host.StepFrames(1);
  EXPECT_EQ(pool.IdleCount(), 2);
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 2u);
  // The oldest returned first.
  EXPECT_EQ(pool.GetInstance(), b);

  // With size 0 nothing is kept: each request makes a copy and each return destroys it.
  AudioSourcePool none(prototype, 0, parent->GetTransform());
  AudioSource* fresh = none.GetInstance();
  none.Recycle(fresh);
  host.StepFrames(1);
  EXPECT_EQ(none.IdleCount(), 0);
  EXPECT_NE(none.GetInstance(), nullptr);
}

}  // namespace

namespace {

// The shipped example: its scene, list, infos and templates as authored.
TEST(SoundExampleScene, PlaysTheShippedSoundsFromItsButtons) {
  // Both sets of types have to be known before the scene is loaded.
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  engine::HeadlessHost host(engine::WorldConfig{}, 50.0);
  test::LogCapture log;
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("SoundExample"));
  host.StepFrames(1);
  auto* controls = ObjectFinder::Find("Controls")->GetComponent<SoundManagerExample>();
  ASSERT_NE(controls, nullptr);
  SoundPlayer* player = controls->soundPlayer.Get();
  ASSERT_NE(player, nullptr);

  engine::GuiService::Recorder().Press("Play water");
  // A press is recorded and acted on when the next frame runs the GUI, so each press is followed
  // by at least one step.
  host.StepFrames(1);
  EXPECT_EQ(controls->curId, 1);
  EXPECT_TRUE(player->IsSoundPlaying("water"));
  engine::GuiService::Recorder().Press("stop current sound");
  host.StepFrames(30);  // its own 0.5 s fade-out
  EXPECT_FALSE(player->IsSoundPlaying(1));
  EXPECT_EQ(log.CountContaining("Sound 1 finished to play."), 1);

  engine::GuiService::Recorder().Press("Play laugh 2D");
  host.StepFrames(1);
  AudioSource* source = player->TrackedEvent(controls->curId)->GetSound().audioSource.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->spatialBlend, 0.0f);  // the info's own template
  engine::GuiService::Recorder().Press("Play laugh transform");
  // Two frames: the first handles the press and starts the sound, the second moves its source to
  // the object it is attached to.
  host.StepFrames(2);
  AudioSource* attached = player->TrackedEvent(controls->curId)->GetSound().audioSource.Get();
  EXPECT_EQ(attached->spatialBlend, 1.0f);
  EXPECT_EQ(attached->GetTransform()->Position().x, 2.0f);

  engine::GuiService::Recorder().Press("Toggle Mute");
  host.StepFrames(1);
  EXPECT_TRUE(SoundPlayer::SoundsMuted());
  EXPECT_TRUE(SoundPlayer::MusicMuted());
  // The mute reaches a source that is already playing, not just the shared flags.
  EXPECT_TRUE(attached->mute);
  engine::GuiService::Recorder().Press("Stop every sounds");
  host.StepFrames(2);
  EXPECT_FALSE(player->IsSoundPlaying("laugh"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The count above already fails on an error; this loop adds the text of each error line to the
  // report.
  for (const auto& line : log.Lines()) {
    if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
  }
}

}  // namespace
