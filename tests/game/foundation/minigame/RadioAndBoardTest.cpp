/*
 * Drives a radio and a wooden board in a headless world, stepping its clock by hand and reading
 * the results from component fields, sound volumes and tweens. The radio fixture wires a receiver,
 * a note effect and a sound service to one radio and starts the map music; a first tap then starts
 * the song, lowers the music and bounces the radio, and the next tap undoes this. The board tests
 * need no sound or touch and call the board directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/VectorAsset.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/minigame/Radio.h"
#include "game/foundation/minigame/WoodenBoard.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundEvent.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"

using namespace engine;
using farm::GoodTypes;
using farm::MusicPlayer;
using farm::Radio;
using farm::WoodenBoard;

namespace {

// Stands in for the radio's particle effect: it answers the same two messages.
// A scene with the map music playing, a sound service that knows "Radio" and a radio.
class RadioTest : public ::testing::Test {
 protected:
  RadioTest() : host(Config(), 50.0) {
    BuildBracket build;
    auto* sounds = SceneObject::Create("Sounds");
    auto* player = sounds->AddComponent<QZCommon::SoundPlayer>();
    auto* list = SceneObject::Create("List", sounds->GetTransform())->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    list->sounds = {QZCommon::SoundInfoRef("Sounds/Radio")};
    player->soundLists = {list};
    sounds->AddComponent<farm::MinigameSoundPlayer>()->soundsPlayer = player;
    auto* object = SceneObject::Create("Radio");
    object->GetTransform()->SetLocalScale({2, 2, 2});
    receiver = object->AddComponent<QZCommon::QZRaycastReceiver>();
    effect = SceneObject::Create("Notes", object->GetTransform())->AddComponent<farm::EffectController>();
    effect->effectTemplate = TemplateRef("Effects/MusicNotes");
    radio = object->AddComponent<Radio>();
    radio->raycastReceiver = receiver;
    radio->soundEffect = Ref<farm::EffectController>(effect);
    // build lives until the constructor returns, so it is ended by hand once the references are
    // set; the music and the stepping below then run on a fully wired scene.
    build.End();
    MusicPlayer::PlayMusic(farm::MusicType::Map);
    host.StepSeconds(3.0);  // the music has faded in
  }

  WorldConfig Config() {
    RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    // A long song, so it is still playing when the radio is switched off.
    dir.Write("Sounds/Clips/song.json", R"({"length": 60, "frequency": 44100, "channels": 1})");
    dir.Write("Sounds/Radio.json", R"({"audioClips": ["Sounds/Clips/song"], "fading": true, "fadeOutTime": 0.5})");
    WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }

  // Follows the current music to its live audio source. With no tracked event or no source it
  // gives -1, which lies below the volumes the tests expect, so a missing track fails a check
  // instead of dereferencing null.
  static float MusicVolume() {
    QZCommon::SoundPlayer* player = MusicPlayer::Instance()->Player();
    auto* soundEvent = player->TrackedEvent(MusicPlayer::CurrentMusic());
    AudioSource* source = soundEvent ? soundEvent->GetSound().audioSource.Get() : nullptr;
    return source ? source->volume : -1.0f;
  }
  // Calls the receiver directly with an empty touch, so no camera, collider or raycast takes part.
  void Tap() { receiver->OnReceiverTouch({}); }

  // Must stay declared before host: members are built in this order, and Config(), which makes the
  // host's settings, writes the sound files into dir.
  test::TempDir dir;
  HeadlessHost host;
  test::LogCapture log;
  QZCommon::QZRaycastReceiver* receiver = nullptr;
  // The radio's notes that are playing.
  int Playing() const {
    int playing = 0;
    for (const auto& particles : effect->fx.particles) playing += particles && particles->IsPlaying() ? 1 : 0;
    return playing;
  }
  farm::EffectController* effect = nullptr;
  Radio* radio = nullptr;
};

TEST_F(RadioTest, ATapPlaysTheSongOverLoweredMusicAndBouncesUntilTheNextTapStopsItAll) {
  const float fullVolume = MusicVolume();
  ASSERT_GT(fullVolume, 0.05f);
  Transform* body = radio->GetTransform();
  Tap();
  // Kept in a local because the second tap resets soundInfo to -1 while the song is still fading
  // and has to be looked up.
  const int song = radio->soundInfo;
  ASSERT_GE(song, 0);
  EXPECT_TRUE(farm::MinigameSoundPlayer::IsSoundPlaying(song));
  EXPECT_FLOAT_EQ(MusicVolume(), 0.05f);
  host.StepFrames(1);
  EXPECT_GT(Playing(), 0);

  // It bounces up and down on Y only, again and again.
  float highest = 0.0f;
  for (int frame = 0; frame < 100; ++frame) {
    host.StepFrames(1);
    // The peak is kept because a single frame may catch the bounce on its way down. With a resting
    // scale of 2, the 2.2 checked below asks for a rise of more than a tenth.
    highest = std::max(highest, body->LocalScale().y);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 2.0f);
  }
  EXPECT_GT(highest, 2.2f);
  EXPECT_TRUE(Tweens::IsTweening(body));

  Tap();
  EXPECT_EQ(radio->soundInfo, -1);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
  EXPECT_EQ(Playing(), 0);
  // The song fades out with its own fade-out time.
  host.StepSeconds(0.1);
  EXPECT_TRUE(farm::MinigameSoundPlayer::IsSoundPlaying(song));
  host.StepSeconds(0.15);
  // With the steps above this makes 0.85 seconds since the tap, past the 0.5 second fade as well
  // as the scale's return.
  host.StepSeconds(0.6);
  EXPECT_FALSE(farm::MinigameSoundPlayer::IsSoundPlaying(song));
  EXPECT_EQ(body->LocalScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Tweens::IsTweening(body));
}

TEST_F(RadioTest, TheScaleSettlesBackInAFifthOfASecond) {
  Transform* body = radio->GetTransform();
  Tap();
  host.StepSeconds(0.12);  // mid-bounce
  // Proves that the second tap comes while the scale is off its resting value; otherwise there
  // would be nothing to settle.
  ASSERT_GT(body->LocalScale().y, 2.05f);
  Tap();
  host.StepSeconds(0.1);
  EXPECT_GT(body->LocalScale().y, 2.0f);
  // 0.1 + 0.12 = 0.22 seconds after the tap, just past the fifth of a second.
  host.StepSeconds(0.12);
  EXPECT_NEAR(body->LocalScale().y, 2.0f, 1e-4f);
}

// No second tap is sent: destroying the radio has to bring the music from 0.05 back to 0.4 by
// itself.
TEST_F(RadioTest, LeavingTheSceneWhileItPlaysRestoresTheMusic) {
  Tap();
  ASSERT_FLOAT_EQ(MusicVolume(), 0.05f);
  Object::Destroy(radio->GetSceneObject());
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0);
}

// Tap skips the raycast, so the tap has to be refused by the receiver or the radio itself. An idle
// radio is known by a soundInfo of -1.
TEST_F(RadioTest, AnInactiveRadioIgnoresTaps) {
  radio->GetSceneObject()->SetActive(false);
  Tap();
  EXPECT_EQ(radio->soundInfo, -1);
  host.StepFrames(1);
  EXPECT_EQ(Playing(), 0);
  EXPECT_GT(MusicVolume(), 0.05f);
}

class WoodenBoardTest : public ::testing::Test {
 protected:
  WoodenBoardTest() {
    RegisterEngineTypes();
    farm::RegisterFoundationTypes();
    BuildBracket build;
    auto* object = SceneObject::Create("Board");
    object->GetTransform()->SetLocalScale(Vector3::Zero());
    board = object->AddComponent<WoodenBoard>();
    board->svgRenderer = SceneObject::Create("Picture", object->GetTransform())->AddComponent<VectorRenderer>();
    board->cross = SceneObject::Create("Cross", object->GetTransform())->AddComponent<VectorRenderer>();
    // The order matters: a good's enum value is the index of its picture, so Honey must sit where
    // GoodTypes::Honey points.
    for (const char* name : {"Bread", "Jam", "Honey", "Salad", "Eggs", "Milk"}) {
      board->svgs.push_back(std::make_shared<VectorAsset>(name, Vector2(1, 1)));
    }
  }
  HeadlessHost host{WorldConfig{}, 50.0};
  WoodenBoard* board = nullptr;
};

TEST_F(WoodenBoardTest, TheBoardShowsItsGoodCrossedOutUntilTheNextInitialisationAfterTheUnlock) {
  struct Case {
    GoodTypes good;
    bool cross;
  };
  // No minigame has been unlocked here, yet Bread and Jam come without a cross: they are open from
  // the start.
  for (const Case& c : {Case{GoodTypes::Bread, false}, Case{GoodTypes::Jam, false}, Case{GoodTypes::Honey, true},
                        Case{GoodTypes::Milk, true}}) {
    SCOPED_TRACE(static_cast<int>(c.good));
    board->Initialize(nullptr, c.good);
    EXPECT_EQ(board->svgRenderer->GetAsset(), board->svgs[static_cast<size_t>(c.good)]);
    EXPECT_EQ(board->cross->Enabled(), c.cross);
  }
  board->Initialize(nullptr, GoodTypes::Honey);
  farm::GameProgress::UnlockMinigame(GoodTypes::Honey);
  EXPECT_TRUE(board->cross->Enabled());  // redrawn only when initialised
  board->Initialize(nullptr, GoodTypes::Honey);
  EXPECT_FALSE(board->cross->Enabled());
  EXPECT_EQ(board->svgRenderer->GetAsset()->Name(), "Honey");
}

TEST_F(WoodenBoardTest, ShowGrowsTheBoardToFullSizeInAThirdOfASecond) {
  board->Show();
  host.StepSeconds(0.2);
  EXPECT_GT(board->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_LT(board->GetTransform()->LocalScale().x, 1.0f);
  // 0.35 seconds in total; the scale must then equal one exactly, with no tolerance.
  host.StepSeconds(0.15);
  EXPECT_EQ(board->GetTransform()->LocalScale(), Vector3::One());
}

}  // namespace
