/*
 * Asks for web pages by publishing addresses on the event aggregator, steps the simulated host,
 * and acts as the page through a web view driver. The results are read as exact lists of notices:
 * Take hands over what has been collected and leaves the list empty, so each check covers only
 * what happened since the previous one. The open panel is looked up anew on each access, because
 * closing makes it null.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/WebView.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/WebViewDriver.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "modules/mycenter/webview/QZMyCenterWebView.h"
#include "tests/modules/mycenter/MyCenterFixture.h"

namespace mycentertest {
namespace {

using QZ::MyCenter::Core::WebView::QZMyCenterWebView;
using QZ::MyCenter::Core::WebView::WebViewOverlay;
using Strings = std::vector<std::string>;

// The token in the query gives ExpectNoSecretLogged something to find if a full address reaches
// the log. The notices do carry the whole address.
const std::string kNews = std::string("https://news.quazo.com/today?token=") + kSecret;

class QZMyCenterWebViewTest : public MyCenterFixture {
 protected:
  // Settings go in through the constructor because LoadCenter runs in its body; a derived class
  // that set them in its own body would come after the load.
  explicit QZMyCenterWebViewTest(std::map<std::string, std::string> settings = {})
      : MyCenterFixture(std::move(settings)) {
    LoadCenter();
    // Drops what loading published, so the exact comparisons in the tests see only their own
    // notices.
    notices.Take();
  }

  static void Request(const std::string& address) {
    QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnWebViewRequested>().Publish(address);
  }
  static WebViewOverlay* Panel() { return QZMyCenterWebView::OpenPanel(); }
  static engine::WebView* View() { return Panel() ? Panel()->View() : nullptr; }
  // Nothing here sets the platform back, so a test that covers both platforms has to run its iOS
  // pass last.
  void UseIOS() { host.GetWorld().Service<engine::ApplicationService>().platform = engine::RuntimePlatform::IPhonePlayer; }

  engine::WebViewDriver page;
};

TEST_F(QZMyCenterWebViewTest, OnePanelAtATimeShownRightAfterItsLoadStartsAndClosedWithItsOpeningAddress) {
  Request(kNews);
  // No frame has run since the request, so the notice and the visible view must both come from
  // within Publish, while the page is still loading.
  EXPECT_EQ(notices.Take(), Strings{"OnWebViewShown " + kNews});
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->Visible());
  EXPECT_TRUE(View()->IsLoading());
  EXPECT_TRUE(View()->ToolbarShown());
  EXPECT_TRUE(View()->ToolbarOnTop());
  EXPECT_TRUE(View()->SpinnerVisible());
  EXPECT_TRUE(View()->BouncesEnabled());
  EXPECT_EQ(View()->ToolbarDoneButtonText(), "Done");
  EXPECT_EQ(View()->SpinnerText(), "Loading...");
  // With the toolbar on top, the page area has to reach down to the bottom edge, anchor 0.
  EXPECT_FLOAT_EQ(Panel()->_webPageRect->AnchorMin().y, 0.0f);

  // A second request while a panel is open is dropped, not queued: it logs a line, sends no notice
  // and leaves the first page's history alone.
  Request("https://about.quazo.com/");
  EXPECT_TRUE(log.Contains("WebView is already in use. Close the current webview instance before starting a new one."));
  EXPECT_TRUE(notices.Take().empty());
  EXPECT_EQ(View()->History(), Strings{kNews});

  host.StepFrames(1);
  ASSERT_TRUE(page.FinishPage(200));
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("Started Received status code: for url: https://news.quazo.com/today"));
  EXPECT_TRUE(log.Contains("Received status code: 200 for url: https://news.quazo.com/today"));
  page.PressCloseButton();
  host.StepFrames(2);
  EXPECT_EQ(notices.Take(), Strings{"OnWebViewClosed " + kNews});
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("WebViewOverlay(Clone)"), nullptr);

  // Opening again proves that closing released the single panel slot.
  Request("https://about.quazo.com/");
  EXPECT_EQ(notices.Take(), Strings{"OnWebViewShown https://about.quazo.com/"});
  ExpectNoSecretLogged();
}

// Home works even on a foreign origin, where ordinary messages are dropped. The closed notice
// still names the opening address, not the page the view had moved to.
TEST_F(QZMyCenterWebViewTest, HomeClosesFromAnyPageAndIsNotPublished) {
  Request(kNews);
  host.StepFrames(1);
  page.Navigate("https://elsewhere.example/story");
  host.StepFrames(1);
  page.SendMessage("farmwebview://home");
  host.StepFrames(2);
  EXPECT_EQ(notices.Take(), (Strings{"OnWebViewShown " + kNews, "OnWebViewClosed " + kNews}));
  EXPECT_EQ(Panel(), nullptr);
  ExpectNoSecretLogged();
}

TEST_F(QZMyCenterWebViewTest, PageMessagesArePublishedOnlyWhileThePageIsOnTheOpeningOrigin) {
  Request("https://news.quazo.com/today");
  host.StepFrames(1);
  notices.Take();
  struct Case {
    const char* page;
    bool published;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"https://NEWS.quazo.com:443/other", true},
                        Case{"https://news.quazo.com:8443/x", false}, Case{"http://news.quazo.com/", false},
                        Case{"https://news.quazo.com.evil.example/", false}, Case{"https://evil.example/?u=news.quazo.com", false},
                        Case{"https://news.quazo.com/back", true}}) {
    SCOPED_TRACE(c.page ? c.page : "the opening page");
    if (c.page) {
      page.Navigate(c.page);
      host.StepFrames(1);
    }
    page.SendMessage("farmwebview://NewsPageLinkTap?id=3");
    host.StepFrames(1);
    // The message is split at the question mark: the name comes first, then a space and the query,
    // here id=3.
    EXPECT_EQ(notices.Take(), c.published ? Strings{"OnWebViewMessageReceived NewsPageLinkTap id=3"} : Strings{});
  }
  EXPECT_NE(Panel(), nullptr);
}

// The browser gets the whole address, query included, and one notice of its own kind replaces the
// shown and closed pair.
TEST_F(QZMyCenterWebViewTest, OnIOSTheBrowserOpensThePageAndNothingElseHappens) {
  UseIOS();
  Request(kNews);
  host.StepFrames(2);
  EXPECT_EQ(engine::Application::OpenedUrls(), Strings{kNews});
  EXPECT_EQ(notices.Take(), Strings{"OnWebViewURLOpenedExternally " + kNews});
  EXPECT_EQ(Panel(), nullptr);
  ExpectNoSecretLogged();
}

TEST_F(QZMyCenterWebViewTest, AddressesOutsideTheRequestRuleOpenNothingAnywhere) {
  for (bool ios : {false, true}) {
    if (ios) UseIOS();
    for (const char* address : {"javascript:alert(1)", "http://example.com/", "file:///sdcard/secret.html", ""}) {
      SCOPED_TRACE(std::string(ios ? "iOS " : "Android ") + address);
      // Cleared for each address, so the count of one below belongs to this request alone.
      log.Clear();
      Request(address);
      host.StepFrames(1);
      EXPECT_EQ(Panel(), nullptr);
      EXPECT_TRUE(engine::Application::OpenedUrls().empty());
      EXPECT_TRUE(notices.Take().empty());
      EXPECT_EQ(log.CountContaining("A request address was refused"), 1);
      // Each string contains the empty one, so the check makes sense only for an address with
      // text.
      if (*address) EXPECT_FALSE(log.Contains(address));
    }
  }
}

class QZMyCenterWebViewChineseTest : public QZMyCenterWebViewTest {
 protected:
  QZMyCenterWebViewChineseTest() : QZMyCenterWebViewTest({{"language", "ChineseSimplified"}}) {}
};

TEST_F(QZMyCenterWebViewChineseTest, TheToolbarShowsTheModulesTranslations) {
  auto& languages = QZ::Base::Language::QZBaseLanguageManager::Instance();
  // The tables are read on a thread of their own.
  for (int frame = 0; frame < 20000 && !languages.IsModuleLanguageLoaded("QZMyCenter"); ++frame) {
    // The loop is bounded, so tables that never arrive fail the assertion below instead of hanging
    // the test. The panel is requested only afterwards, since its texts are read right after the
    // request.
    host.StepFrames(1);
    std::this_thread::yield();
  }
  ASSERT_TRUE(languages.IsModuleLanguageLoaded("QZMyCenter"));
  Request("https://support.quazo.com/");
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->ToolbarDoneButtonText(), "完成");
  EXPECT_EQ(View()->SpinnerText(), "加载中...");
}

}  // namespace
}  // namespace mycentertest
