/*
 * Drives banner, interstitial and rewarded video ads in a headless host, with a scripted driver
 * that decides how loads end and when open ads close. Load results and other reports arrive while
 * frames are stepped, so a test calls the ad, steps the host and then looks at what was reported.
 * The fixture turns reports into text lines in one list, which lets a test compare their order as
 * well as their content.
 */
#include "engine/platform/AdsService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardedVideoAd.h"
#include "engine/testing/AdsDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Records an ad's reports as "name event" lines in one shared order.
class AdsTest : public testing::Test {
 protected:
  // Each handler copies the name, because the parameter is gone by the time an event fires.
  void Watch(AdUnit& ad, const std::string& name) {
    ad.OnLoaded.Add([this, name] { events_.push_back(name + " loaded"); });
    ad.OnFailedToLoad.Add([this, name](std::string m) { events_.push_back(name + " failed: " + m); });
    ad.OnOpened.Add([this, name] { events_.push_back(name + " opened"); });
    ad.OnClosed.Add([this, name] { events_.push_back(name + " closed"); });
    ad.OnLeftApplication.Add([this, name] { events_.push_back(name + " left"); });
  }
  // Empties the list while returning it, so each check sees only the events since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  // Declared before the driver, so the host is built first and destroyed last, and exists for the
  // driver's whole life.
  HeadlessHost host_;
  AdsDriver driver_;
  std::vector<std::string> events_;
};

TEST_F(AdsTest, InterstitialEventsComeInOrderWithAScriptedFailure) {
  // One load is scripted to fail; the second LoadAd below succeeds without any further setup.
  driver_.FailNextLoads("No fill");
  auto interstitial = std::make_shared<InterstitialAd>("interstitial-unit");
  Watch(*interstitial, "interstitial");
  interstitial->LoadAd(AdRequest{});
  EXPECT_TRUE(interstitial->IsLoading());
  host_.StepFrames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"interstitial failed: No fill"});
  EXPECT_FALSE(interstitial->IsLoaded());

  test::LogCapture log;
  interstitial->Show();
  EXPECT_TRUE(log.Contains("is not loaded; nothing to show"));
  interstitial->LoadAd(AdRequest{});
  host_.StepFrames(1);
  ASSERT_TRUE(interstitial->IsLoaded());
  interstitial->Show();
  EXPECT_FALSE(interstitial->IsLoaded());  // an interstitial shows once
  // No ad is held open in this test, so stepping frames is enough for the interstitial to close by
  // itself.
  host_.StepFrames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial loaded", "interstitial opened", "interstitial closed"}));
}

TEST(Ads, AllLoadsFailWhenTheHostSaysSo) {
  WorldConfig config;
  // This setting fails the loads of every ad in the host until SucceedLoads overrides it.
  config.settings["ads-fail"] = "Network error";
  HeadlessHost host(config);
  AdsDriver driver;
  std::vector<std::string> failures;
  int loaded = 0;
  auto banner = std::make_shared<BannerView>("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
  auto interstitial = std::make_shared<InterstitialAd>("interstitial-unit");
  // The casts give both pointers the one element type that a braced list in a range-for needs.
  for (AdUnit* ad : {static_cast<AdUnit*>(banner.get()), static_cast<AdUnit*>(interstitial.get())}) {
    // The handler captures a raw pointer; a shared_ptr to the ad stored in its own handler would
    // keep the ad alive forever.
    ad->OnFailedToLoad.Add([&failures, ad](std::string m) { failures.push_back(ad->UnitId() + ": " + m); });
    ad->OnLoaded.Add([&loaded] { ++loaded; });
  }
  banner->LoadAd({});
  interstitial->LoadAd({});
  host.StepFrames(1);
  EXPECT_EQ(failures, (std::vector<std::string>{"banner-unit: Network error", "interstitial-unit: Network error"}));
  driver.SucceedLoads();
  banner->LoadAd({});
  host.StepFrames(1);
  // Only the banner is loaded again, so the count is 1 and not 2.
  EXPECT_EQ(loaded, 1);
}

TEST_F(AdsTest, ABannerShowsOnceLoadedAndHidesWithoutANewLoad) {
  auto banner = std::make_shared<BannerView>("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
  Watch(*banner, "banner");
  banner->LoadAd({});
  EXPECT_FALSE(banner->IsVisible());
  host_.StepFrames(1);
  // A banner becomes visible as soon as it has loaded, without a call to Show, unlike an
  // interstitial.
  EXPECT_TRUE(banner->IsVisible());
  banner->Hide();
  EXPECT_FALSE(banner->IsVisible());
  banner->Show();
  EXPECT_TRUE(banner->IsVisible());
  driver_.Click(*banner);
  host_.StepFrames(1);
  // The single "loaded" line proves that Hide and Show did not start another load. A click reports
  // that the ad opened and that the user left, but no close.
  EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded", "banner opened", "banner left"}));
  EXPECT_EQ(banner->Size(), AdSize::SmartBanner);
  EXPECT_EQ(banner->Position(), AdPosition::Bottom);
}

TEST_F(AdsTest, ADestroyedOrDroppedAdReportsNothingMore) {
  auto destroyed = std::make_shared<InterstitialAd>("one");
  auto dropped = std::make_shared<InterstitialAd>("two");
  Watch(*destroyed, "destroyed");
  Watch(*dropped, "dropped");
  destroyed->LoadAd({});
  dropped->LoadAd({});
  // Both loads are still pending here. One ad is destroyed while a pointer to it remains, the
  // other loses its last owner, and neither may report when the frames run.
  destroyed->Destroy();
  dropped.reset();
  host_.StepFrames(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(destroyed->IsLoaded());
}

TEST_F(AdsTest, AHandlerMayReplaceTheAdThatIsReporting) {
  std::shared_ptr<InterstitialAd> current = std::make_shared<InterstitialAd>("first");
  // The assignment drops the test's only reference to the ad whose handler is running. The ad must
  // stay alive until its report has ended, or the handler would be destroyed while it executes.
  current->OnLoaded.Add([&] { current = std::make_shared<InterstitialAd>("second"); });
  current->LoadAd({});
  host_.StepFrames(1);
  EXPECT_EQ(current->UnitId(), "second");
}

TEST_F(AdsTest, RewardedVideoRewardsWhenWatchedToTheEndAndHeldAdsWaitForTheDriver) {
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  EXPECT_EQ(&video, &RewardedVideoAd::Instance());
  Watch(video, "video");
  video.OnStarted.Add([this] { events_.push_back("video started"); });
  video.OnRewarded.Add([this](AdReward r) { events_.push_back("video rewarded " + r.type); });
  host_.GetWorld().Service<AdsService>().SetReward({"coins", 5});
  // Held ads do not close by themselves, so the five frames below bring no reward and no close.
  driver_.HoldOpenAds(true);

  video.LoadAd({}, "");
  host_.StepFrames(1);
  video.Show();
  host_.StepFrames(5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"video loaded", "video opened", "video started"}));
  ASSERT_TRUE(driver_.OpenAd());
  // Passing true means watched to the end: the reward is reported before the close. The second
  // round passes false and gets the close alone.
  EXPECT_TRUE(driver_.CloseOpenAd(true));
  host_.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"video rewarded coins", "video closed"}));
  // The ad is already closed, so there is nothing left to close and the call returns false.
  EXPECT_FALSE(driver_.CloseOpenAd());

  video.LoadAd({}, "");
  host_.StepFrames(1);
  video.Show();
  host_.StepFrames(1);
  driver_.CloseOpenAd(false);
  host_.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"video loaded", "video opened", "video started", "video closed"}));
}

TEST_F(AdsTest, InitialisationCompletesInTheNextFrame) {
  int completed = 0;
  Ads::SetPauseOnBackground(true);
  Ads::Initialize("app-id");
  // The repeated call is recorded as well, so the same id appears twice in the list. Its callback
  // waits for the next frame, though IsInitialized is true at once.
  Ads::Initialize("app-id", [&] { ++completed; });
  EXPECT_TRUE(Ads::IsInitialized());
  EXPECT_EQ(completed, 0);
  host_.StepFrames(1);
  EXPECT_EQ(completed, 1);
  auto& ads = host_.GetWorld().Service<AdsService>();
  EXPECT_EQ(ads.InitializedAppIds(), (std::vector<std::string>{"app-id", "app-id"}));
  EXPECT_TRUE(ads.PauseOnBackground());
}

TEST_F(AdsTest, AnAdNotMadeSharedCannotReport) {
  test::LogCapture log;
  // An object on the stack has no shared owner that a pending load could hold on to. LoadAd logs
  // the hint immediately, so no frame is stepped.
  InterstitialAd onStack("unit");
  onStack.LoadAd({});
  EXPECT_TRUE(log.Contains("std::make_shared"));
}

}  // namespace
