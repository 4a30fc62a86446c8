/*
 * Drives the static calls of the minigame sound service in a headless world, then checks which
 * good goes with each minigame number. The fixture gives every test its own host, and MakeService
 * assembles a sound player, its sound list and the service under one scene object. The static
 * functions act on the service that Instance() returns, so a test needs no pointer to play or stop
 * a sound. Time moves when the host is stepped, which is why stops, fades and destruction are
 * followed by a step before their result is read.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MinigameTypesToGoodTypesConverter.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"
#include "support/LogCapture.h"

using farm::GoodTypes;
using farm::MinigameSoundPlayer;
using farm::MinigameTypes;
using QZCommon::SoundPlayer;

namespace {

// A scene's sound service over the shipped sounds "water" (fade-out 0.5 s) and "laugh".
class SceneSounds : public ::testing::Test {
 protected:
  // The fixture is constructed anew for every test, so the three registrations run repeatedly in
  // one process and have to tolerate that.
  SceneSounds() : host(engine::WorldConfig{}, 50.0) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
  }
  // Wires list, player and service together before build.End(), so the references are set when the
  // bracket closes. The caller gets a plain pointer and does not delete it; a test that wants the
  // service gone destroys its scene object.
  MinigameSoundPlayer* MakeService(const std::string& name) {
    engine::World& world = host.GetWorld();
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create(name);
    auto* player = object->AddComponent<SoundPlayer>();
    auto* list = engine::SceneObject::Create("List", object->GetTransform())->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    list->sounds = {QZCommon::SoundInfoRef("Sounds/water"), QZCommon::SoundInfoRef("Sounds/laugh")};
    player->soundLists = {list};
    auto* service = object->AddComponent<MinigameSoundPlayer>();
    service->soundsPlayer = player;
    build.End();
    return service;
  }
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(SceneSounds, WithoutAServiceNothingPlays) {
  EXPECT_EQ(MinigameSoundPlayer::Instance(), nullptr);
  EXPECT_EQ(MinigameSoundPlayer::Play("water"), -1);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("water"));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(1));
  // These calls return nothing, so the error and exception count at the end is what shows that
  // they pass quietly without a service.
  MinigameSoundPlayer::Stop(1);
  MinigameSoundPlayer::Stop("water");
  MinigameSoundPlayer::SetVolume(1, 0.5f, true);
  MinigameSoundPlayer::SetPitch(1, 2.0f);
  host.StepFrames(1);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(SceneSounds, PlayAndStopByNameAndById) {
  MinigameSoundPlayer* service = MakeService("Sounds");
  EXPECT_EQ(MinigameSoundPlayer::Instance(), service);
  const int first = MinigameSoundPlayer::Play("water");
  // A second play of the same name gets its own id, so the stop by name below has two sounds to
  // end.
  const int second = MinigameSoundPlayer::Play("water");
  const int laugh = MinigameSoundPlayer::Play("laugh");
  EXPECT_EQ(MinigameSoundPlayer::Play("NoSuchSound"), -1);
  ASSERT_NE(first, -1);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(first));
  EXPECT_TRUE(service->Player()->IsSoundPlaying(laugh));

  // The fade of 0 takes the place of the 0.5 s that water has by default, so two frames are enough
  // to see both plays gone while laugh goes on.
  MinigameSoundPlayer::Stop("water", 0.0f);
  host.StepFrames(2);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(first));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(second));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("water"));
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(laugh));

  MinigameSoundPlayer::Stop(laugh, 0.0f);
  host.StepFrames(2);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("laugh"));
}

TEST_F(SceneSounds, ThePageCoveringTheScreenStopsEverySoundWithItsOwnFade) {
  MinigameSoundPlayer* service = MakeService("Sounds");
  const int water = MinigameSoundPlayer::Play("water");  // 1.6 s, fades out in 0.5 s
  const int laugh = MinigameSoundPlayer::Play("laugh");  // about 1 s, no fade
  // After 0.4 s laugh has about 0.6 s left and water 1.2 s. Laugh ending within two frames is
  // therefore due to the call, and water being silent after another 0.6 s, at about 1.0 s of its
  // 1.6 s, is due to the fade.
  host.StepSeconds(0.4);
  ASSERT_TRUE(MinigameSoundPlayer::IsSoundPlaying(laugh));
  service->OnLoadAnimationInComplete();
  host.StepFrames(2);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(laugh));
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(water));
  host.StepSeconds(0.6);
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying(water));
}

TEST_F(SceneSounds, TheNewestServiceStaysWhenTheOldSceneGoes) {
  MinigameSoundPlayer* old = MakeService("Old");
  MinigameSoundPlayer* fresh = MakeService("Fresh");
  EXPECT_EQ(MinigameSoundPlayer::Instance(), fresh);
  // The old service goes after the new one has taken over the shared instance, so its teardown
  // must leave that instance alone.
  engine::Object::Destroy(old->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(MinigameSoundPlayer::Instance(), fresh);
  EXPECT_NE(MinigameSoundPlayer::Play("laugh"), -1);

  engine::Object::Destroy(fresh->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(MinigameSoundPlayer::Instance(), nullptr);
  EXPECT_EQ(MinigameSoundPlayer::Play("laugh"), -1);
}

TEST(MinigameTypesToGoodTypesConverter, EachMinigameGivesItsGood) {
  // Bread is the answer for four of the nine inputs: -1, 0, 1 and 7. A number below the range
  // still gives a good.
  const std::pair<int, GoodTypes> cases[] = {
      {0, GoodTypes::Bread}, {1, GoodTypes::Bread}, {2, GoodTypes::Jam},   {3, GoodTypes::Honey},
      {4, GoodTypes::Eggs},  {5, GoodTypes::Salad}, {6, GoodTypes::Milk},  {7, GoodTypes::Bread},
      {-1, GoodTypes::Bread}};
  for (const auto& [minigame, good] : cases) {
    SCOPED_TRACE(minigame);
    EXPECT_EQ(farm::MinigameTypesToGoodTypesConverter::MinigameTypeToGoodTypes(static_cast<MinigameTypes>(minigame)),
              good);
  }
}

}  // namespace
