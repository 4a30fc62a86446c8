/*
 * Tests how page messages are parsed and how a WebView reports loads, messages and closing, with a
 * driver playing the page and the user. Load changes the address and loading state at once, but
 * events are handed out when a frame is stepped, so tests act, step and then compare. The
 * fixture's handlers record events and messages in lists, which makes both their order and the
 * absence of unwanted ones visible.
 */
#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/WebViewService.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/WebViewDriver.h"

using namespace engine;

namespace {

// One raw address and the parts it must be split into; the raw text itself has to be kept
// unchanged too.
struct MessageCase {
  const char* raw;
  const char* scheme;
  const char* path;
  std::map<std::string, std::string> args;
};

class WebViewMessageParse : public testing::TestWithParam<MessageCase> {};

TEST_P(WebViewMessageParse, SplitsPathAndArguments) {
  auto message = WebViewMessage::Parse(GetParam().raw);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->rawMessage, GetParam().raw);
  EXPECT_EQ(message->scheme, GetParam().scheme);
  EXPECT_EQ(message->path, GetParam().path);
  EXPECT_EQ(message->args, GetParam().args);
}

// The last case gathers the odd forms: the slash after "a/b" and the fragment "#top" are dropped,
// "flag" without a value gives an empty one, the gap in "&&" is skipped, and of two "name"
// arguments the later wins. The case before it shows percent-decoding, where %3A%2F%2F becomes
// "://".
INSTANTIATE_TEST_SUITE_P(
    Messages, WebViewMessageParse,
    testing::Values(MessageCase{"scheme://home?x=1", "scheme", "home", {{"x", "1"}}},
                    MessageCase{"farmwebview://home", "farmwebview", "home", {}},
                    MessageCase{"farmwebview://NewsPageLinkTap?url=https%3A%2F%2Fa.example%2Fp%3Fq%3D1&id=3",
                                "farmwebview",
                                "NewsPageLinkTap",
                                {{"url", "https://a.example/p?q=1"}, {"id", "3"}}},
                    MessageCase{"s://a/b/?flag&&name=two+words&name=last#top", "s", "a/b",
                                {{"flag", ""}, {"name", "last"}}}));

TEST(WebViewMessage, TextWithoutASchemeIsNoMessage) {
  EXPECT_FALSE(WebViewMessage::Parse("home?x=1"));
  // The separator is there, but the scheme before it is empty.
  EXPECT_FALSE(WebViewMessage::Parse("://home"));
}

// The three page events go into one list of texts, so their order relative to each other can be
// compared; messages are kept apart.
class WebViewTest : public testing::Test {
 protected:
  WebViewTest() : view_(SceneObject::Create("WebViewOverlay")->AddComponent<WebView>()) {
    view_->OnPageStarted.Add([this](std::string url) { events_.push_back("started " + url); });
    view_->OnPageFinished.Add(
        [this](int code, std::string url) { events_.push_back("finished " + std::to_string(code) + " " + url); });
    view_->OnPageErrorReceived.Add(
        [this](int code, std::string url) { events_.push_back("error " + std::to_string(code) + " " + url); });
    view_->OnMessageReceived.Add([this](WebViewMessage m) { messages_.push_back(m); });
  }

  // Declared first because members are constructed in this order, and creating the scene object
  // for view_ needs a running world.
  HeadlessHost host_;
  // Does not own the component; once a test destroys the scene object, this pointer must not be
  // used.
  WebView* view_;
  WebViewDriver driver_;
  std::vector<std::string> events_;
  std::vector<WebViewMessage> messages_;
};

TEST_F(WebViewTest, ALoadStartsInTheNextFrameAndEndsAsTheDriverSays) {
  view_->Load("https://news.example/page one?lang=中");
  // The space becomes %20 and the Chinese character its three UTF-8 bytes, E4 B8 AD. The address
  // is already encoded before any frame runs.
  EXPECT_EQ(view_->Url(), "https://news.example/page%20one?lang=%E4%B8%AD");
  EXPECT_TRUE(view_->IsLoading());
  EXPECT_TRUE(events_.empty());
  host_.StepFrames(1);
  EXPECT_EQ(events_, std::vector<std::string>{"started https://news.example/page%20one?lang=%E4%B8%AD"});
  // Without word from the driver a page keeps loading, however many frames pass.
  host_.StepFrames(5);
  EXPECT_TRUE(view_->IsLoading());

  ASSERT_TRUE(driver_.FinishPage(200));
  host_.StepFrames(1);
  EXPECT_FALSE(view_->IsLoading());
  EXPECT_EQ(events_.back(), "finished 200 https://news.example/page%20one?lang=%E4%B8%AD");

  // With true as second argument the %20 is kept as it stands; encoding it again would give %2520.
  view_->Load("https://news.example/a%20b", true);
  driver_.FailPage(404);
  driver_.FinishPage(200);  // the page has already failed
  host_.StepFrames(1);
  EXPECT_EQ(events_, (std::vector<std::string>{"started https://news.example/page%20one?lang=%E4%B8%AD",
                                               "finished 200 https://news.example/page%20one?lang=%E4%B8%AD",
                                               "started https://news.example/a%20b",
                                               "error 404 https://news.example/a%20b"}));
  // A load that failed is in the history as well.
  EXPECT_EQ(view_->History().size(), 2u);
}

TEST_F(WebViewTest, AReplacedOrStoppedLoadReportsNothingMore) {
  view_->Load("https://one.example");
  // Replaces the first load before a frame could announce it, so only the second one reports a
  // start.
  view_->Load("https://two.example");
  host_.StepFrames(1);
  EXPECT_EQ(events_, std::vector<std::string>{"started https://two.example"});
  view_->Load("https://three.example");
  // The third load is stopped before its first frame, so it reports neither a start nor, despite
  // the driver's call, a finish.
  view_->Stop();
  driver_.FinishPage();
  host_.StepFrames(2);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(WebViewTest, PageMessagesOfTheSchemeReachTheHandlerAndOtherAddressesNavigate) {
  view_->Load("https://news.example");
  host_.StepFrames(1);
  driver_.SendMessage("farmwebview://home?x=1");
  driver_.Navigate("https://news.example/next");
  EXPECT_TRUE(messages_.empty());
  host_.StepFrames(1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].path, "home");
  EXPECT_EQ(messages_[0].args, (std::map<std::string, std::string>{{"x", "1"}}));
  // The message does not count as navigation: only the two page addresses are in the history.
  EXPECT_EQ(view_->History(), (std::vector<std::string>{"https://news.example", "https://news.example/next"}));
  EXPECT_EQ(events_.back(), "started https://news.example/next");

  view_->AddUrlScheme("qz");
  // The default scheme can be removed like one that was added. Of the two messages that follow,
  // only the "qz" one arrives, which brings the total to 2.
  view_->RemoveUrlScheme(WebView::kDefaultScheme);
  driver_.SendMessage("qz://NewsPageVideoTap");
  driver_.SendMessage("farmwebview://home");
  host_.StepFrames(1);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1].path, "NewsPageVideoTap");
}

TEST_F(WebViewTest, ShouldCloseCanVetoTheCloseButtonAndTheBackKey) {
  bool allow = false;
  int asked = 0;
  // Captures by reference, so the test can change the answer by setting allow later.
  view_->OnShouldClose = [&](WebView&) {
    ++asked;
    return allow;
  };
  view_->SetShowToolbar(true);
  view_->Load("https://support.example");
  view_->Show();
  driver_.PressCloseButton();
  driver_.PressBackKey();
  host_.StepFrames(1);
  // The close button and the back key each ask once. A refusal leaves the view open and its load
  // running.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(view_->Visible());
  EXPECT_TRUE(view_->IsLoading());

  allow = true;
  driver_.PressBackKey();
  host_.StepFrames(1);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(view_->Visible());
  // A close that is allowed also ends the load.
  EXPECT_FALSE(view_->IsLoading());

  // Nothing to close on a hidden view, and no close button without the toolbar.
  driver_.PressBackKey();
  // Stepped before Show, so the back key is handled while the view is still hidden.
  host_.StepFrames(1);
  view_->Show();
  view_->SetShowToolbar(false);
  driver_.PressCloseButton();
  host_.StepFrames(1);
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(view_->Visible());
}

TEST_F(WebViewTest, AHandlerMayDestroyTheViewWhileItIsReporting) {
  // Added after the fixture's own handler. The view goes away while it is handing out events, and
  // the page's finish is still waiting in the same frame.
  view_->OnMessageReceived.Add([this](WebViewMessage m) {
    if (m.path == "home") Object::Destroy(view_->GetSceneObject());
  });
  view_->Load("https://news.example");
  driver_.SendMessage("farmwebview://home");
  driver_.FinishPage();
  host_.StepFrames(1);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(driver_.View(), nullptr);
  EXPECT_FALSE(driver_.FinishPage());
  host_.StepFrames(1);
  // The waiting finish is dropped with the view, so the start remains the only page event.
  EXPECT_EQ(events_, std::vector<std::string>{"started https://news.example"});
}

TEST_F(WebViewTest, ToolbarAndSpinnerFollowTheirSettings) {
  view_->SetShowToolbar(true, true, true);
  view_->SetToolbarDoneButtonText("完成");
  view_->SetSpinnerText("加载中...");
  view_->SetShowSpinnerWhileLoading(true);
  view_->SetBouncesEnabled(true);
  // The setting alone shows nothing; the spinner also needs a page that is loading in a visible
  // view.
  EXPECT_FALSE(view_->SpinnerVisible());
  view_->Load("https://news.example");
  view_->Show();
  // Load and Show are enough to make it appear, without a frame.
  EXPECT_TRUE(view_->SpinnerVisible());
  EXPECT_EQ(view_->ToolbarDoneButtonText(), "完成");
  EXPECT_EQ(view_->SpinnerText(), "加载中...");
  driver_.FinishPage();
  host_.StepFrames(1);
  EXPECT_FALSE(view_->SpinnerVisible());
}

TEST(WebView, PagesFinishOnTheirOwnWhenTheHostSaysSo) {
  WorldConfig config;
  config.settings["webview-autofinish"] = "true";
  HeadlessHost host(config);
  auto* view = SceneObject::Create("Page")->AddComponent<WebView>();
  std::vector<int> finished;
  view->OnPageFinished.Add([&](int code, std::string) { finished.push_back(code); });
  view->Load("https://about.example");
  host.StepFrames(1);
  // The first frame brings the start and only the second the finish, with code 200 and no driver
  // involved.
  EXPECT_TRUE(finished.empty());
  host.StepFrames(1);
  EXPECT_EQ(finished, std::vector<int>{200});
}

}  // namespace
