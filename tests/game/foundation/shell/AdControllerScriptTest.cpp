/*
 * Runs the ad controller against the headless host's ad service, then some small link and book
 * panels and a container for URL encoded pairs. An ad request is answered on a later frame, so the
 * tests request, step the host, show, and step again; results come back as log lines, as events on
 * the controller and as the state of the ad objects. AdsDriver decides whether loads fail and
 * whether a shown ad stays open. The panel tests share just the type registration with the ad
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AdsDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/BookInfo.h"
#include "game/foundation/shell/FollowUs.h"
#include "game/foundation/shell/OpenUrl.h"
#include "game/foundation/shell/URLEncodedData.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

using namespace engine;
using farm::AdControllerScript;

namespace {

void RegisterTypes() {
  RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  QZ::RegisterFrameworkTypes();
  farm::RegisterFoundationTypes();
}

// The shipped "Ads" template placed in a first scene, as the intro scene does.
class AdControllerTest : public ::testing::Test {
 protected:
  // The types are registered before the template is loaded, so that its components can be created,
  // and the frame after placing lets the controller start before ads is read.
  AdControllerTest() {
    RegisterTypes();
    for (const char* name : {"IntroScene", "MapScreen"}) {
      host.GetWorld().Scenes().RegisterScene(name, [](Scene) {});
    }
    host.GetWorld().Scenes().LoadScene("IntroScene");
    PlaceAds();
    host.StepFrames(1);
    ads = AdControllerScript::OnAdsObject();
  }

  // As a scene places a template: under the template's own name.
  static void PlaceAds() {
    // The name matters: the test with a second object counts scene roots called "Ads".
    if (SceneObject* placed = Instantiate(Resources::Get().LoadTemplate("Ads"))) placed->SetName("Ads");
  }

  HeadlessHost host{WorldConfig{}, 50.0};
  AdsDriver driver;
  AdControllerScript* ads = nullptr;
};

TEST_F(AdControllerTest, StartsTheSdkAndListensToTheRewardedVideo) {
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(AdControllerScript::Ins(), ads);
  EXPECT_TRUE(Ads::IsInitialized());
  // One controller start leaves its app id here twice, so a size of 2 stands for a single start;
  // the test with a second Ads object relies on that.
  EXPECT_EQ(host.GetWorld().Service<AdsService>().InitializedAppIds(),
            (std::vector<std::string>{AdControllerScript::appId, AdControllerScript::appId}));
  EXPECT_TRUE(host.GetWorld().Service<AdsService>().PauseOnBackground());
  EXPECT_EQ(ads->rewardBasedVideo, &RewardedVideoAd::Instance());

  // Begins after the fixture's own startup, so the counts of 1 cover this one request and show.
  test::LogCapture log;
  int closed = 0;
  ads->OnRewardClosed.AddListener([&closed] { ++closed; });
  ads->RequestRewardBasedVideo();
  host.StepFrames(1);
  ads->ShowRewardBasedVideo();
  // The ad is not held open, so it runs from opening to closing by itself within these frames.
  host.StepFrames(3);
  for (const char* line : {"HandleRewardBasedVideoLoaded event received", "HandleRewardBasedVideoOpened event received",
                           "HandleRewardBasedVideoStarted event received",
                           "HandleRewardBasedVideoRewarded event received for 1 Reward",
                           "HandleRewardBasedVideoClosed event received"}) {
    EXPECT_EQ(log.CountContaining(line), 1) << line;
  }
  EXPECT_EQ(closed, 1);
}

TEST_F(AdControllerTest, ScriptedLoadFailuresAreLoggedAndReachTheSceneActions) {
  test::LogCapture log;
  int interstitialFailed = 0;
  int rewardFailed = 0;
  ads->OnInterstitialLoadFailed.AddListener([&] { ++interstitialFailed; });
  ads->OnRewardLoadFailed.AddListener([&] { ++rewardFailed; });
  // Three failures for the three requests that follow, one each for banner, interstitial and
  // rewarded video.
  driver.FailNextLoads("No fill", 3);
  ads->RequestBanner();
  ads->RequestInterstitial();
  ads->RequestRewardBasedVideo();
  host.StepFrames(2);
  EXPECT_EQ(log.CountContaining("HandleFailedToReceiveAd event received with message: No fill"), 1);
  EXPECT_EQ(log.CountContaining("HandleInterstitialFailedToLoad event received with message: No fill"), 1);
  EXPECT_EQ(log.CountContaining("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);
  EXPECT_EQ(interstitialFailed, 1);
  EXPECT_EQ(rewardFailed, 1);
  EXPECT_FALSE(ads->ShowInterstitial());

  // The host's standing rule fails every load alike.
  driver.FailAllLoads("Network error");
  ads->RequestInterstitial();
  host.StepFrames(2);
  EXPECT_EQ(log.CountContaining("HandleInterstitialFailedToLoad event received with message: Network error"), 1);
  EXPECT_EQ(interstitialFailed, 2);
}

TEST_F(AdControllerTest, AnInterstitialShowsOnlyOnceLoadedAndOnlyOnce) {
  test::LogCapture log;
  EXPECT_FALSE(ads->ShowInterstitial());
  EXPECT_EQ(log.CountContaining("Interstitial is not ready yet"), 1);

  int closed = 0;
  ads->OnInterstitialClosed.AddListener([&closed] { ++closed; });
  ads->RequestInterstitial();
  // Asked in the same frame as the request: the load arrives with the next step, so this is
  // refused and logged once more.
  EXPECT_FALSE(ads->ShowInterstitial());
  EXPECT_EQ(log.CountContaining("Interstitial is not ready yet"), 2);
  host.StepFrames(1);
  EXPECT_EQ(log.CountContaining("HandleInterstitialLoaded event received"), 1);
  // Held open so that the state between opening and closing can be checked; without this the ad
  // would close by itself.
  driver.HoldOpenAds(true);
  EXPECT_TRUE(ads->ShowInterstitial());
  host.StepFrames(1);
  EXPECT_EQ(driver.OpenAd(), ads->interstitial);
  EXPECT_EQ(log.CountContaining("HandleInterstitialOpened event received"), 1);
  // The ad has been used up by its first showing, so a second one is refused even before it
  // closes.
  EXPECT_FALSE(ads->ShowInterstitial());
  ASSERT_TRUE(driver.CloseOpenAd());
  host.StepFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(log.CountContaining("HandleInterstitialClosed event received"), 1);

  // A new request replaces the old ad, loaded or not.
  auto old = ads->interstitial;
  ads->RequestInterstitial();
  EXPECT_TRUE(old->IsDestroyed());
  host.StepFrames(1);
  EXPECT_TRUE(ads->ShowInterstitial());
}

TEST_F(AdControllerTest, AHiddenBannerIsNotRequestedUntilShownAgain) {
  ads->RequestBanner();
  host.StepFrames(1);
  auto first = ads->bannerView;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(first->Size(), AdSize::SmartBanner);
  EXPECT_EQ(first->Position(), AdPosition::Bottom);

  ads->HideBanner();
  EXPECT_TRUE(ads->hideBanner);
  EXPECT_FALSE(first->IsVisible());
  // While hidden, a request leaves the existing banner as it is, neither replaced nor destroyed.
  // After ShowBanner the same request builds a new view and destroys this one.
  ads->RequestBanner();
  EXPECT_EQ(ads->bannerView, first);
  EXPECT_FALSE(first->IsDestroyed());

  ads->ShowBanner();
  EXPECT_FALSE(ads->hideBanner);
  EXPECT_TRUE(first->IsVisible());
  ads->RequestBanner();
  EXPECT_NE(ads->bannerView, first);
  EXPECT_TRUE(first->IsDestroyed());
}

TEST_F(AdControllerTest, ASecondAdsObjectDestroysItselfAndTheFirstKeepsServing) {
  host.GetWorld().Scenes().LoadScene("MapScreen");
  host.StepFrames(1);
  ASSERT_EQ(AdControllerScript::OnAdsObject(), ads);
  // A later scene that places its own "Ads".
  host.GetWorld().Scenes().RegisterScene("FarmScreen", [](Scene) { PlaceAds(); });
  host.GetWorld().Scenes().LoadScene("FarmScreen");
  host.StepFrames(2);
  int placed = 0;
  // Each match adds 1. A count of 0 says two things: the second object is gone, and the surviving
  // one is not a root of the active scene.
  for (SceneObject* root : host.GetWorld().Scenes().GetActiveScene().GetRootObjects()) placed += root->Name() == "Ads";
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(AdControllerScript::Ins(), ads);
  EXPECT_EQ(AdControllerScript::OnAdsObject(), ads);
  // The SDK was started once, by the first.
  EXPECT_EQ(host.GetWorld().Service<AdsService>().InitializedAppIds().size(), 2u);
  ads->RequestInterstitial();
  host.StepFrames(1);
  EXPECT_TRUE(ads->ShowInterstitial());
}

class PartnerPanels : public ::testing::Test {
 protected:
  PartnerPanels() { RegisterTypes(); }
  HeadlessHost host{WorldConfig{}, 50.0};
};

TEST_F(PartnerPanels, FollowUsOpensThePartnersPagesAndClosesItself) {
  SceneObject* panel = SceneObject::Create("Follow Us");
  auto* follow = panel->AddComponent<farm::FollowUs>();
  // Methods are reached by registered name, so the spellings here must match the registration
  // exactly. The calling order also fixes the order of the addresses compared below.
  for (const char* method : {"Facebookfollow", "Instagram1", "Instagarm2", "Youtube"}) {
    EXPECT_TRUE(follow->ReceiveMessage(method)) << method;
  }
  EXPECT_EQ(Application::OpenedUrls(),
            (std::vector<std::string>{farm::FollowUs::facebookUrl, farm::FollowUs::instagramUrl1,
                                      farm::FollowUs::instagramUrl2, farm::FollowUs::youtubeUrl}));
  // Turns false once the panel is destroyed, which the plain pointer cannot show.
  Ref<SceneObject> kept(panel);
  follow->closefollowus();
  host.StepFrames(1);
  EXPECT_FALSE(kept);
}

TEST_F(PartnerPanels, TheBookOpensClosesAndReadsAloudAndOpenUrlOpensItsAddress) {
  SceneObject* panel = SceneObject::Create("Book Panel");
  SceneObject* book = SceneObject::Create("Book", panel->GetTransform());
  book->SetActive(false);
  auto* audio = panel->AddComponent<AudioSource>();
  audio->clip = std::make_shared<AudioClip>(2.0, 44100, 1);
  auto* info = panel->AddComponent<farm::BookInfo>();
  info->infobook = book;
  info->audiobook = audio;
  info->openbook();
  EXPECT_TRUE(book->ActiveSelf());
  info->playAudio();
  EXPECT_TRUE(audio->IsPlaying());
  info->closebook();
  EXPECT_FALSE(book->ActiveSelf());

  auto* opener = panel->AddComponent<farm::OpenUrl>();
  EXPECT_TRUE(opener->ReceiveMessage("OpenURL", std::string("https://example.org/farm")));
  ASSERT_FALSE(Application::OpenedUrls().empty());
  EXPECT_EQ(Application::OpenedUrls().back(), "https://example.org/farm");
}

TEST(URLEncodedDataTest, LoadsEscapedPairsAndWritesThemBack) {
  HeadlessHost host;
  farm::URLEncodedData data;
  ASSERT_TRUE(data.Load("name=two%20words&age=3"));
  std::string value;
  ASSERT_TRUE(data.TryGetValue("name", value));
  EXPECT_EQ(value, "two words");
  EXPECT_FALSE(data.TryGetValue("missing", value));
  EXPECT_EQ(data.ToString(), "name=two%20words&age=3");
  data.Set("age", "4");
  data.Set("city", "a&b");
  // Setting a known key replaces the value in place, a new key goes to the end, and the & inside
  // the value becomes %26 so that it does not split the pair.
  EXPECT_EQ(data.ToString(), "name=two%20words&age=4&city=a%26b");
  EXPECT_EQ(data.ToDictionary().size(), 3u);

  farm::URLEncodedData copy;
  copy.SetFromDictionary(data.ToDictionary());
  // The keys are not in alphabetical order, so equal text also shows that the trip through the
  // dictionary keeps their order.
  EXPECT_EQ(copy.ToString(), data.ToString());
}

TEST(URLEncodedDataTest, AMalformedPartEmptiesTheDataWithAnError) {
  HeadlessHost host;
  // Four ways to fail: a part without =, an empty key, a second = in one part, and a key given
  // twice. The second string is the part the error has to quote.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a=1&broken&b=2", "broken"}, {"a=1&=2", "=2"}, {"a=1&b=2=3", "b=2=3"}, {"a=1&a=2", "a=2"}};
  for (const auto& [text, part] : cases) {
    SCOPED_TRACE(text);
    test::LogCapture log;
    farm::URLEncodedData data;
    // Set beforehand to show that a failed load also discards what the data held, not just the
    // parts read so far.
    data.Set("kept", "before");
    EXPECT_FALSE(data.Load(text));
    EXPECT_TRUE(data.ToDictionary().empty());
    EXPECT_EQ(log.CountContaining("Url encoded data malformed @ " + part), 1);
  }
}

}  // namespace
