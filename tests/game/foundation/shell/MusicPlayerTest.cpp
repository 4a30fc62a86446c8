/*
 * Checks the background music on a headless host: start, switch with fade, volume, survival of a
 * scene load, refusal of a second player, and silence when the template is missing. The static
 * calls share one MusicPlayer, whose child SoundPlayer runs the music and the ambient sound side
 * by side. Sounds are followed by id, and since ids count up by one per play, the tests work out
 * the ambient id from the music id and notice extra plays. Fades and scene changes are observed by
 * stepping the host.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundPlayer.h"
#include "support/LogCapture.h"

using farm::MusicPlayer;
using farm::MusicType;
using QZCommon::SoundPlayer;

namespace {

void RegisterTypes() {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  farm::RegisterFoundationTypes();
}

// On the shipped music template "BackgroundMusicPlayers/BGM".
class Music : public ::testing::Test {
 protected:
  Music() : host(engine::WorldConfig{}, 50.0) { RegisterTypes(); }
  // Goes from a play id through the tracked event to the audio source, to read the volume actually
  // set there. An id without a tracked event gives null, so ask for sounds that are still playing.
  engine::AudioSource* SourceOf(SoundPlayer* player, int id) {
    auto* soundEvent = player->TrackedEvent(id);
    return soundEvent ? soundEvent->GetSound().audioSource.Get() : nullptr;
  }
  // Members are built in this order and destroyed in reverse, so the log capture starts after the
  // host exists and ends before it goes.
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(Music, TheFirstMusicBringsTheAmbientSoundAndASwitchFadesTheOldMusicOut) {
  // An id of -1 stands for no current music.
  EXPECT_EQ(MusicPlayer::CurrentMusic(), -1);
  MusicPlayer::PlayMusic(MusicType::Map);
  MusicPlayer* music = MusicPlayer::Instance();
  SoundPlayer* player = music->Player();
  ASSERT_NE(player, nullptr);
  const int map = MusicPlayer::CurrentMusic();
  ASSERT_NE(map, -1);
  EXPECT_TRUE(player->IsSoundPlaying(map));
  EXPECT_TRUE(player->IsSoundPlaying("Map"));
  EXPECT_TRUE(player->IsSoundPlaying("Ambient"));
  EXPECT_TRUE(music->IsAmbientPlaying());
  EXPECT_EQ(music->CurrentMusicType(), MusicType::Map);
  // Ids count up per play: the ambient sound took the next one.
  const int ambient = map + 1;
  EXPECT_TRUE(player->IsSoundPlaying(ambient));

  // The same music again plays nothing at all, the ambient sound included.
  host.StepSeconds(2.0);
  MusicPlayer::PlayMusic(MusicType::Map);
  EXPECT_EQ(MusicPlayer::CurrentMusic(), map);
  MusicPlayer::PlayMusic(MusicType::Farm);
  const int farm = MusicPlayer::CurrentMusic();
  // If map is n, ambient is n + 1 and farm must be n + 2. Had the repeated Map call played
  // something, farm would have a higher id.
  EXPECT_EQ(farm, ambient + 1);
  EXPECT_TRUE(player->IsSoundPlaying("Farm"));

  // The map music fades out with its own fade-out time (1 s).
  host.StepSeconds(0.5);
  // Half a second into the 1 s fade the old music still counts as playing; at 1.5 s it is gone.
  EXPECT_TRUE(player->IsSoundPlaying(map));
  host.StepSeconds(1.0);
  EXPECT_FALSE(player->IsSoundPlaying(map));

  MusicPlayer::PlayMusic(MusicType::Minigame);
  // The id right after farm shows that a switch does not start the ambient sound again.
  EXPECT_EQ(MusicPlayer::CurrentMusic(), farm + 1);
  host.StepSeconds(120.0);
  EXPECT_TRUE(player->IsSoundPlaying(ambient));
  EXPECT_TRUE(player->IsSoundPlaying("Minigame"));
  EXPECT_FALSE(player->IsSoundPlaying("Farm"));
  EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);
}

TEST_F(Music, ThePlayerIsOnePersistentObjectWithTheMusicUnderIt) {
  // The first Instance() call in a new host creates the player even though no music was asked for;
  // later calls return the same one.
  MusicPlayer* music = MusicPlayer::Instance();
  EXPECT_EQ(MusicPlayer::Instance(), music);
  EXPECT_EQ(music->GetSceneObject()->Name(), "MusicPlayer");
  SoundPlayer* player = music->Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(music->Player(), player);
  EXPECT_TRUE(player->playMusic);
  EXPECT_EQ(player->GetSceneObject()->Parent(), music->GetSceneObject());
  EXPECT_EQ(player->GetTransform()->LocalPosition(), engine::Vector3::Zero());

  MusicPlayer::PlayMusic(MusicType::Map);
  const int map = MusicPlayer::CurrentMusic();
  // The unchanged pointer and the id that is still playing show that the scene change neither
  // replaced the player nor restarted its music.
  ASSERT_TRUE(host.GetWorld().Scenes().LoadScene("TouchDemo"));
  host.StepFrames(2);
  EXPECT_EQ(MusicPlayer::Instance(), music);
  EXPECT_TRUE(player->IsSoundPlaying(map));
}

TEST_F(Music, SetVolumeReachesOnlyThePlayingMusic) {
  // Before any music there is nothing to turn down, and no player is made for it.
  MusicPlayer::SetVolume(0.1f);
  EXPECT_EQ(engine::ObjectFinder::Find("MusicPlayer"), nullptr);

  MusicPlayer::PlayMusic(MusicType::Farm);
  host.StepSeconds(2.0);
  SoundPlayer* player = MusicPlayer::Instance()->Player();
  const int farm = MusicPlayer::CurrentMusic();
  const int ambient = farm + 1;
  // Read before the volume call, so that the last check can prove the ambient source was not
  // touched.
  const float ambientVolume = SourceOf(player, ambient)->volume;
  MusicPlayer::SetVolume(0.25f);
  // The source carries the requested volume times the relative volume: with a relative volume of
  // 0.8, asking for 0.25 would give 0.2.
  EXPECT_FLOAT_EQ(SourceOf(player, farm)->volume, 0.25f * SoundPlayer::RelativeVolume());
  EXPECT_FLOAT_EQ(SourceOf(player, ambient)->volume, ambientVolume);
}

TEST_F(Music, ASecondPlayerDestroysItselfWithAnError) {
  // The first player has to exist before the second is built, because the later one is the one
  // that gives way.
  MusicPlayer* music = MusicPlayer::Instance();
  engine::BuildBracket build;
  engine::SceneObject* other = engine::SceneObject::Create("AnotherMusicPlayer");
  other->AddComponent<MusicPlayer>();
  build.End();
  host.StepFrames(2);
  // The lookup is by object name, so it shows that the whole scene object went, not just the
  // component.
  EXPECT_EQ(engine::ObjectFinder::Find("AnotherMusicPlayer"), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_EQ(MusicPlayer::Instance(), music);
}

TEST(MusicWithoutTemplate, IsAWarningAndSilence) {
  RegisterTypes();
  test::TempDir empty;
  engine::WorldConfig config;
  // The empty folder must be in the config before the host is built from it, which is why this
  // test makes its own host instead of using the fixture.
  config.assetsDir = empty.Path();
  engine::HeadlessHost host(config);
  test::LogCapture log;
  MusicPlayer::PlayMusic(MusicType::Map);
  host.StepFrames(2);
  MusicPlayer::SetVolume(0.5f);
  EXPECT_EQ(MusicPlayer::CurrentMusic(), -1);
  EXPECT_FALSE(MusicPlayer::Instance()->IsAmbientPlaying());
  // A failed load leaves the type at None, not at the Map that was asked for, so the state does
  // not claim music that nobody hears.
  EXPECT_EQ(MusicPlayer::Instance()->CurrentMusicType(), MusicType::None);
  // At least one warning is asked for, which leaves open how often the load is tried again.
  EXPECT_GE(log.CountContaining("BackgroundMusicPlayers/BGM could not be loaded, no music plays"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

}  // namespace
