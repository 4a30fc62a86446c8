/*
 * Drives the sound effect player and the parental guidance notice built on it, stepping a headless
 * host through simulated seconds of audio. Starting a clip returns an id, and that id is what
 * stopping, the current-sound query and the completion event refer to. The player keeps one
 * current clip, and its scene object is active while that clip plays. A refused request yields
 * EmptySoundID, while the tests expect an accepted one to be zero or above.
 */
#include "framework/language/QZBaseSFXPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/QZGameSettingsProxy.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "framework/language/QZBaseParentalGuidance.h"

using QZ::Base::GameSettings::QZGameSettingsProxy;
using QZ::Base::GameSettings::QZGameSettingsProxySetting;
using QZ::Base::Language::QZBaseLanguageManager;
using QZ::Base::ParentalGuidance::QZBaseParentalGuidance;
using QZ::Base::SFXPlayer::QZBaseSFXPlayer;

namespace {

std::shared_ptr<engine::AudioClip> Clip(double seconds) { return std::make_shared<engine::AudioClip>(seconds, 44100, 1); }

engine::WorldConfig Device(const std::string& language, const std::string& locale = "") {
  engine::WorldConfig config;
  config.settings["language"] = language;
  // An empty locale leaves the setting out altogether, which is not the same as setting it to an
  // empty string.
  if (!locale.empty()) config.settings["locale"] = locale;
  return config;
}

class QZBaseSFXPlayerTest : public ::testing::Test {
 protected:
  explicit QZBaseSFXPlayerTest(engine::WorldConfig config = Device("English")) : host(std::move(config)) {}

  QZBaseSFXPlayer& Player() {
    QZBaseSFXPlayer& player = *QZBaseSFXPlayer::Instance();
    // The flag keeps repeated calls from subscribing again; with two subscriptions a single ending
    // would be recorded twice.
    if (!watching) {
      player.OnSFXPlaybackComplete().Add([this](int id) { completed.push_back(id); });
      watching = true;
    }
    return player;
  }
  // The player switches its scene object on for a clip and off afterwards, so the active flag
  // stands for playing.
  bool Playing() { return Player().GetSceneObject()->ActiveSelf(); }

  engine::HeadlessHost host;
  std::vector<int> completed;
  bool watching = false;
};

TEST_F(QZBaseSFXPlayerTest, PlaysOneClipAtATimeAndReportsOnlyANaturalEnd) {
  QZBaseSFXPlayer& player = Player();
  EXPECT_EQ(player.CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
  EXPECT_FALSE(Playing());

  const int first = player.PlaySFX(Clip(1.0), false);
  EXPECT_GE(first, 0);
  EXPECT_EQ(player.CurrentSoundID(), first);
  EXPECT_TRUE(Playing());
  host.StepSeconds(0.5);

  // A second clip replaces the first, which reports nothing.
  const int second = player.PlaySFX(Clip(1.0), false);
  EXPECT_GE(second, 0);
  EXPECT_EQ(player.CurrentSoundID(), second);
  // By now 1.2 seconds have passed since the first clip of 1.0 began, so it would have ended, but
  // the second is only 0.7 in. The empty list shows that the replaced clip stays silent.
  host.StepSeconds(0.7);
  EXPECT_TRUE(completed.empty());
  // Takes the second clip to 1.2 seconds, past its length of 1.0, so exactly its own id is
  // reported.
  host.StepSeconds(0.5);
  EXPECT_EQ(completed, (std::vector<int>{second}));
  EXPECT_EQ(player.CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
  EXPECT_FALSE(Playing());

  // Ignoring the sound effects switch does not help a null clip: it is refused all the same.
  EXPECT_EQ(player.PlaySFX(nullptr, true), QZBaseSFXPlayer::EmptySoundID);
}

TEST_F(QZBaseSFXPlayerTest, StopActsOnlyOnTheIdThatPlays) {
  QZBaseSFXPlayer& player = Player();
  const int id = player.PlaySFX(Clip(1.0), false);
  // Neither a foreign id nor the empty one may stop the clip, so a caller holding an outdated id
  // cannot cut off somebody else's sound.
  player.StopSFX(id + 1);
  EXPECT_EQ(player.CurrentSoundID(), id);
  player.StopSFX(QZBaseSFXPlayer::EmptySoundID);
  EXPECT_EQ(player.CurrentSoundID(), id);
  player.StopSFX(id);
  EXPECT_EQ(player.CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
  EXPECT_FALSE(Playing());
  // Runs past the point where the clip would have ended; a stopped clip must not report completion
  // later.
  host.StepSeconds(2.0);
  EXPECT_TRUE(completed.empty());
}

TEST_F(QZBaseSFXPlayerTest, TheSoundEffectsSwitchIsHonouredUnlessIgnored) {
  // Stored before the player is first asked for, so it starts out with sound effects switched off.
  engine::StoredSettings::SetInt("QZGameSettings_SFX", 0);
  QZBaseSFXPlayer& player = Player();
  EXPECT_EQ(player.PlaySFX(Clip(1.0), false), QZBaseSFXPlayer::EmptySoundID);
  EXPECT_FALSE(Playing());
  EXPECT_GE(player.PlaySFX(Clip(1.0), true), 0);

  // Switched on, then off while a clip plays: the clip stops without a report.
  QZGameSettingsProxy::Instance()->SetSettingState(QZGameSettingsProxySetting::SFX, true);
  EXPECT_GE(player.PlaySFX(Clip(1.0), false), 0);
  // The player hears of other settings too and must react to its own one alone: switching music
  // off leaves the clip running.
  QZGameSettingsProxy::Instance()->SetSettingState(QZGameSettingsProxySetting::Music, false);
  EXPECT_TRUE(Playing());
  QZGameSettingsProxy::Instance()->SetSettingState(QZGameSettingsProxySetting::SFX, false);
  EXPECT_EQ(player.CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
  EXPECT_FALSE(Playing());
  host.StepSeconds(2.0);
  EXPECT_TRUE(completed.empty());
}

TEST_F(QZBaseSFXPlayerTest, AListenerMayStartTheNextClipWhenOneEnds) {
  QZBaseSFXPlayer& player = Player();
  int next = QZBaseSFXPlayer::EmptySoundID;
  player.OnSFXPlaybackComplete().Add([&](int) {
    // Starts one follow-up clip only. Without the condition each ending would start another clip
    // and the test would never come to rest.
    if (next == QZBaseSFXPlayer::EmptySoundID) next = player.PlaySFX(Clip(1.0), false);
  });
  const int first = player.PlaySFX(Clip(0.5), false);
  host.StepSeconds(0.7);
  ASSERT_EQ(completed, (std::vector<int>{first}));
  // The new clip is started from inside the completion callback, so the player must not reset its
  // id or switch its object off after notifying, or it would wipe out the clip just begun.
  EXPECT_EQ(player.CurrentSoundID(), next);
  EXPECT_TRUE(Playing());
  host.StepSeconds(1.2);
  EXPECT_EQ(completed, (std::vector<int>{first, next}));
}

TEST_F(QZBaseSFXPlayerTest, TheGuidanceNoticeStopsOnlyWhileItPlays) {
  // The notice is looked up by path, so its clip has to be in the resources before it is played.
  engine::Resources::Get().Add("ParentalGuidance/English", Clip(1.0), engine::AudioClip::StaticAssetType());
  QZBaseSFXPlayer& player = Player();
  QZBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
  const int notice = QZBaseParentalGuidance::CurrentSoundID();
  EXPECT_GE(notice, 0);
  EXPECT_EQ(player.CurrentSoundID(), notice);
  QZBaseParentalGuidance::StopGuidanceRequiredSFX();
  EXPECT_EQ(player.CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
  // A stop that takes effect sets the remembered id back to 0, not to EmptySoundID.
  EXPECT_EQ(QZBaseParentalGuidance::CurrentSoundID(), 0);

  // After the notice has ended, its stop leaves a later clip alone and keeps the remembered id.
  QZBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
  const int ended = QZBaseParentalGuidance::CurrentSoundID();
  host.StepSeconds(1.2);
  EXPECT_EQ(completed, (std::vector<int>{ended}));
  // The later clip has a new id, so the stop below, which passes on the remembered one, matches
  // nothing. That id is then kept, unlike after a stop that took effect.
  const int later = player.PlaySFX(Clip(1.0), false);
  QZBaseParentalGuidance::StopGuidanceRequiredSFX();
  EXPECT_EQ(player.CurrentSoundID(), later);
  EXPECT_EQ(QZBaseParentalGuidance::CurrentSoundID(), ended);
}

TEST(QZBaseSFXPlayerLocalized, PicksTheClipOfTheRunsLanguage) {
  struct Case {
    const char* language;
    const char* locale;
    const char* clip;
  };
  // Language and locale are combined: "Chinese" with zh_TW gives ChineseTraditional. The
  // Australian and British variants are supported languages of their own, yet both lead to the one
  // English clip.
  for (const Case& c : {Case{"English", "en_AU", "ParentalGuidance/English"},
                        Case{"English", "en_GB", "ParentalGuidance/English"},
                        Case{"Chinese", "zh_TW", "ParentalGuidance/ChineseTraditional"},
                        Case{"German", "de_DE", "ParentalGuidance/German"}}) {
    SCOPED_TRACE(c.clip);
    engine::HeadlessHost host(Device(c.language, c.locale));
    QZBaseLanguageManager::SetSupportedLanguagesSource(
        [] { return std::vector<std::string>{"EnglishAU", "EnglishGB", "ChineseTraditional", "German"}; });
    EXPECT_EQ(QZBaseSFXPlayer::LocalizedClipPath("ParentalGuidance", ""), c.clip);
    auto clip = Clip(1.0);
    engine::Resources::Get().Add(c.clip, clip, engine::AudioClip::StaticAssetType());
    QZBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
    EXPECT_GE(QZBaseParentalGuidance::CurrentSoundID(), 0);
    auto* source = QZBaseSFXPlayer::Instance()->GetSceneObject()->GetComponent<engine::AudioSource>();
    // Compares the pointers, so the source must hold the very clip that was registered under the
    // expected path and not merely one of equal length.
    EXPECT_EQ(source->clip, clip);
  }
}

TEST(QZBaseSFXPlayerLocalized, AMissingClipIsRefused) {
  engine::HeadlessHost host(Device("English"));
  QZBaseSFXPlayer& player = *QZBaseSFXPlayer::Instance();
  EXPECT_EQ(player.PlayLocalizedSFX("Voices/Hello", "_short", true), QZBaseSFXPlayer::EmptySoundID);
  // The path is folder, language and suffix joined: "Voices/Hello", "English" and "_short" give
  // "Voices/Hello/English_short". The same call was refused a line earlier because nothing was
  // stored there yet.
  engine::Resources::Get().Add("Voices/Hello/English_short", Clip(1.0), engine::AudioClip::StaticAssetType());
  EXPECT_GE(player.PlayLocalizedSFX("Voices/Hello", "_short", true), 0);
  QZBaseParentalGuidance::PlayGuidanceRequiredSFX(true);
  // No guidance clip is registered in this host, so playing is refused and the refusal itself
  // becomes the remembered id.
  EXPECT_EQ(QZBaseParentalGuidance::CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
}

}  // namespace
