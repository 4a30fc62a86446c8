#include "modules/common/QZAddressCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using QZ::Modules::QZAddressCheck;

namespace {

TEST(QZAddressCheck, RequestAndBrowserRulesByAddress) {
  struct Case {
    const char* address;
    bool request;
    bool browser;
  };
  // The loopback host has to match as a whole. In 127.0.0.1.evil.example it is only the start of a
  // longer name, and before an @ it is user information, with the real host after it.
  const Case cases[] = {
      {"https://h/x", true, true},
      {"HTTPS://Store.Example/app?id=1", true, true},
      {"http://127.0.0.1:8080/x", true, false},
      {"http://127.0.0.1/x", true, false},
      {"http://example.com/", false, false},
      {"http://127.0.0.2/", false, false},
      {"http://127.0.0.1.evil.example/", false, false},
      {"http://127.0.0.1@evil.example/", false, false},
      {"file:///x", false, false},
      {"javascript:x", false, false},
      {"javascript:alert(1)", false, false},
      {"market://details?id=x", false, true},
      {"MARKET://details?id=x", false, true},
      {"market://", false, false},
      {"https://", false, false},
      {"https:///path", false, false},
      {"https://h/ x", false, false},
      {"market://details?id=x\n", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(QZAddressCheck::IsRequestAllowed(c.address), c.request);
    EXPECT_EQ(QZAddressCheck::IsBrowserAllowed(c.address), c.browser);
  }
}

TEST(QZAddressCheck, ARefusalIsLoggedOnceUnderTheCallersTagWithoutTheAddress) {
  engine::WorldConfig config;
  config.settings["dev-log"] = "true";
  engine::HeadlessHost host(config);
  test::LogCapture log;
  const std::string secret = "http://example.com/reset?phone=13800000000";

  EXPECT_FALSE(QZAddressCheck::CheckRequest(secret, "<color=magenta>Caller</color>"));
  EXPECT_FALSE(QZAddressCheck::CheckBrowser("javascript:alert(13800000000)", "<color=magenta>Caller</color>"));
  EXPECT_TRUE(QZAddressCheck::CheckRequest("https://h/x?token=t0k"));
  EXPECT_TRUE(QZAddressCheck::CheckBrowser("market://details?id=x"));

  // Two refusals give two warnings and the two allowed calls none. The digits occur in both
  // refused addresses, so a count of 0 covers both.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
  EXPECT_EQ(log.CountContaining("Caller"), 2);
  EXPECT_EQ(log.CountContaining("13800000000"), 0);
  EXPECT_EQ(log.CountContaining("example.com"), 0);
  EXPECT_EQ(log.CountContaining("t0k"), 0);
}

}  // namespace
