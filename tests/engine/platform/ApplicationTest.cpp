/*
 * Checks the answers of the static Application calls against a HeadlessHost. Device facts are text
 * settings in a WorldConfig, so a test that needs particular ones fills the config before it
 * constructs the host. The advertising identifier arrives through a callback, which runs only when
 * a later frame is stepped.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(Application, DeviceFactsComeFromTheHostConfiguration) {
  WorldConfig config;
  // Settings are plain text: the language is recognised in lower case, and "18" is read back as
  // the number 18.
  config.settings = {{"platform", "IPhonePlayer"}, {"language", "chinesesimplified"}, {"api-level", "18"},
                     {"internet", "none"}};
  HeadlessHost host(config);
  EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(host.GetWorld().Service<ApplicationService>().apiLevel, 18);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::persistentDataPath(), host.GetWorld().DataDir().string());
}

TEST(Application, DefaultsAreAnAndroidPhoneInEnglish) {
  HeadlessHost host;
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  EXPECT_FALSE(Application::productName().empty());
}

TEST(Application, AdvertisingIdentifierAnswersInALaterFrameOrIsRefused) {
  WorldConfig config;
  config.settings = {{"advertising-id", "abc"}, {"advertising-tracking", "true"}};
  HeadlessHost host(config);
  std::string id;
  bool tracking = false;
  ASSERT_TRUE(Application::RequestAdvertisingIdentifierAsync([&](const std::string& i, bool t, const std::string&) {
    id = i;
    tracking = t;
  }));
  // The request is accepted here, but its callback must not have run inside the call; the answer
  // waits for the next frame.
  EXPECT_TRUE(id.empty());
  host.StepFrames(1);
  EXPECT_EQ(id, "abc");
  EXPECT_TRUE(tracking);
}

TEST(Application, ADeviceThatRefusesTheAdvertisingRequestSaysSoAtOnce) {
  WorldConfig refusing;
  refusing.settings = {{"advertising-refused", "true"}};
  HeadlessHost host(refusing);
  EXPECT_FALSE(Application::RequestAdvertisingIdentifierAsync([](const std::string&, bool, const std::string&) {}));
}

TEST(Application, OpenUrlIsRecordedAndQuitEndsTheRun) {
  HeadlessHost host;
  test::LogCapture log;
  Application::OpenURL("https://example.invalid/page");
  EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.invalid/page"}));
  EXPECT_TRUE(log.Contains("OpenURL: https://example.invalid/page"));
  // The address is kept whole; the log leaves out what may carry a token.
  Application::OpenURL("https://example.invalid/reset?token=s3cr3t#frag");
  EXPECT_EQ(Application::OpenedUrls().back(), "https://example.invalid/reset?token=s3cr3t#frag");
  EXPECT_TRUE(log.Contains("OpenURL: https://example.invalid/reset"));
  // The check for the shortened address would also pass if the whole address were logged, because
  // it is a prefix of it. This one tells the two apart.
  EXPECT_FALSE(log.Contains("s3cr3t"));
  // Quit comes before Run, so the run has to honour a request made earlier, and it ends with 0.
  Application::Quit();
  EXPECT_EQ(host.Run(10), 0);
}
