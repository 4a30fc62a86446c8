/*
 * Gives the host a set of remote values as JSON text and follows their arrival. Before the first
 * frame the getters return only fallbacks; the frame then brings the values and a single Updated
 * event. Further sets can be handed straight to the service with Apply, which notifies each time.
 */
#include "engine/platform/RemoteSettingsService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The text is passed on without being parsed, so a test can also supply broken JSON.
WorldConfig WithRemote(const std::string& json) {
  WorldConfig config;
  config.settings["remote-settings"] = json;
  return config;
}

TEST(RemoteSettings, HostValuesArriveInTheNextFrameWithOneUpdate) {
  HeadlessHost host(WithRemote(R"({"AnalyticsOptOutEnabled": true, "Level": 3, "Scale": 1.5, "Name": "farm"})"));
  int updates = 0;
  RemoteSettings::Updated().Add([&] { ++updates; });
  EXPECT_FALSE(RemoteSettings::HasKey("AnalyticsOptOutEnabled"));
  // The key is not there yet, so this true is the fallback and not the fetched value, which
  // happens to be true as well.
  EXPECT_TRUE(RemoteSettings::GetBool("AnalyticsOptOutEnabled", true));

  host.StepFrames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(RemoteSettings::HasKey("AnalyticsOptOutEnabled"));
  EXPECT_TRUE(RemoteSettings::GetBool("AnalyticsOptOutEnabled"));
  EXPECT_EQ(RemoteSettings::GetInt("Level"), 3);
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("Scale"), 1.5f);
  EXPECT_EQ(RemoteSettings::GetString("Name"), "farm");
  EXPECT_EQ(RemoteSettings::GetCount(), 4);
  // The keys keep the order of the JSON text; sorted by name, "Name" would come before "Scale".
  EXPECT_EQ(RemoteSettings::GetKeys(), (std::vector<std::string>{"AnalyticsOptOutEnabled", "Level", "Scale", "Name"}));

  host.StepFrames(3);
  EXPECT_EQ(updates, 1);
}

TEST(RemoteSettings, WrongTypesAndMissingKeysGiveTheFallback) {
  // Values are not converted between types: "3" is text, so GetInt returns -1, and the number 5 is
  // no string.
  HeadlessHost host(WithRemote(R"({"Flag": "yes", "Count": "3", "Text": 5})"));
  host.StepFrames(1);
  EXPECT_FALSE(RemoteSettings::GetBool("Flag", false));
  EXPECT_EQ(RemoteSettings::GetInt("Count", -1), -1);
  EXPECT_EQ(RemoteSettings::GetString("Text", "none"), "none");
  EXPECT_EQ(RemoteSettings::GetInt("Missing", 9), 9);
}

TEST(RemoteSettings, AnEmptyFetchStillNotifiesAndATestCanDeliverLaterValues) {
  HeadlessHost host;
  auto& service = host.GetWorld().Service<RemoteSettingsService>();
  int updates = 0;
  service.Updated.Add([&] { ++updates; });
  host.StepFrames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(service.Fetched());
  EXPECT_EQ(service.Count(), 0);

  service.Apply(Json{{"AnalyticsOptOutEnabled", false}});
  service.Apply(Json{{"AnalyticsOptOutEnabled", true}, {"Other", 1}});
  // One update comes from the empty fetch and one from each Apply, without another frame.
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(service.GetBool("AnalyticsOptOutEnabled"));
  EXPECT_EQ(service.Count(), 2);
}

TEST(RemoteSettings, ABadHostSettingIsLoggedAndLeavesNoValues) {
  // Capturing starts before the host exists, so the message is caught whether it comes at start-up
  // or in the first frame.
  test::LogCapture log;
  HeadlessHost host(WithRemote("[1, 2"));
  host.StepFrames(1);
  EXPECT_EQ(RemoteSettings::GetCount(), 0);
  EXPECT_TRUE(log.Contains("remote-settings setting is not a JSON object"));
}

}  // namespace
