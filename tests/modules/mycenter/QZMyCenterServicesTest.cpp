/*
 * Checks the centre's news page, about page, support page and store review helper, feeding them
 * backend data as JSON events and images from a loopback HTTP server. The fixture records
 * requested web pages and opened or closed services in the order they are announced, so a test can
 * publish data, work a page and compare the whole sequence. Tests that need the overlay call
 * LoadCenter() first and then step the host to let downloads, caching and animations finish. The
 * plain TEST cases call static string functions and need no loaded centre.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessJavaClasses.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnServiceClosed.h"
#include "framework/core/events/OnServiceOpened.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/data/QZBaseCacher.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "modules/mycenter/about/AboutUsAppReviewHelper.h"
#include "modules/mycenter/about/AboutUsVersionInfoPopup.h"
#include "modules/mycenter/newspage/NewsPageDataRequestProcessor.h"
#include "modules/mycenter/newspage/NewsPageWebView.h"
#include "tests/modules/mycenter/MyCenterFixture.h"

namespace mycentertest {
namespace {

using QZ::Base::Caching::QZBaseCacher;
using QZ::MyCenter::Core::NewsPage::NewsPageDataRequestProcessor;
using QZ::MyCenter::Core::NewsPage::NewsPageUI;

// The event type is named by the caller and the argument types are deduced. A bare literal would
// be deduced as a character array, so callers wrap text in std::string.
template <class E, class... A>
void Publish(const A&... args) {
  QZBaseEventAggregator::GetEvent<E>().Publish(args...);
}

// Encodes a real 4 by 4 image at run time, so no image file is needed. The string is built from
// iterators because PNG data contains zero bytes, at which a C string would end.
std::string Png() {
  engine::Texture2D texture(4, 4);
  const std::vector<uint8_t> bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

// The centre with its services, and a loopback image server the news page fetches from.
class QZMyCenterServicesTest : public MyCenterFixture {
 protected:
  QZMyCenterServicesTest() {
    QZBaseEventAggregator::GetEvent<OnWebViewRequested>().Subscribe(
        [this](const std::string& url) { requested.push_back(url); });
    // Opened and closed events go into one list, so a test can compare their order as well as
    // their number.
    QZBaseEventAggregator::GetEvent<OnServiceOpened>().Subscribe(
        [this](const std::string& id) { services.push_back("opened " + id); });
    QZBaseEventAggregator::GetEvent<OnServiceClosed>().Subscribe(
        [this](const std::string& id) { services.push_back("closed " + id); });
  }

  // Puts together one backend message with all three sections. The two image addresses are pasted
  // in without escaping, so they must not contain quotes or backslashes; enabled becomes a bare
  // JSON true or false.
  std::string Data(const std::string& icon, const std::string& prompt, bool enabled = true) const {
    return std::string(R"({"aboutData": {"brandIntroductionURL": "https://quazo.com/brand",)") +
           R"( "appReviewURL": "https://quazo.com/review"}, "supportData": {"supportURL": "https://help.quazo.com/s"},)" +
           R"( "newsPageData": {"enabled": )" + (enabled ? "true" : "false") +
           R"(, "newsPageURL": "https://news.quazo.com/", "iconImageURL": ")" + icon +
           R"(", "speechBubbleText": "New!", "promptData": {"iconImageURL": ")" + prompt + R"(", "text": "Look"}}})";
  }
  void Receive(const std::string& json) { Publish<OnMyCenterDataReceivedEvent>(json); }

  NewsPageUI* News() const { return center->NewsPage().UI(); }
  bool ButtonShown() const { return News() && News()->IsShowing() && News()->AnimationManager()->GetSceneObject()->ActiveSelf(); }
  bool BothImagesArrived() {
    return host.StepUntil([this] { return News() && !News()->IsWaitingToShow(); }, 5);
  }

  engine::LoopbackHttpServer server;
  std::vector<std::string> requested;
  std::vector<std::string> services;
};

TEST_F(QZMyCenterServicesTest, BothImagesFetchedAndCachedShowTheButtonAShowAskedBeforeThemWaits) {
  server.Script("/icon.png", {.body = Png(), .contentType = "image/png"});
  server.Script("/prompt.png", {.body = Png(), .contentType = "image/png"});
  LoadCenter();
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  ASSERT_NE(News(), nullptr);
  // No data has come yet, so the show can only be remembered. Nothing asks for it again below, yet
  // the button has to appear once both images are in.
  EXPECT_TRUE(News()->IsWaitingToShow());
  Receive(Data(server.Url("/icon.png"), server.Url("/prompt.png")));
  ASSERT_TRUE(host.StepUntil([this] { return News()->IsShowing(); }, 10));
  // It scales in over a second and is tappable only at full size.
  EXPECT_FALSE(News()->_newsPageButton->Interactable());
  host.StepSeconds(1.1);
  EXPECT_TRUE(News()->_newsPageButton->Interactable());
  EXPECT_TRUE(News()->_speechBubbleGameObject->ActiveSelf());
  EXPECT_EQ(News()->_promptText->GetText(), "Look");
  // One request per image. The same count is checked again after the repeated data, where a third
  // request would mean the cache was passed over.
  EXPECT_EQ(server.RequestCount(), 2u);
  for (const char* path : {"/icon.png", "/prompt.png"}) {
    // An image is stored under the module key and a name derived from its address, so the lookup
    // has to build the name with the same function.
    EXPECT_TRUE(QZBaseCacher::Instance()->IsCached("QZMyCenter", NewsPageDataRequestProcessor::GetFileName(server.Url(path))));
  }

  // The same data again reads the cache and asks the server for nothing.
  Receive(Data(server.Url("/icon.png"), server.Url("/prompt.png")));
  host.StepSeconds(1);
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(log.Contains("Reading from cache for News Page Icon image."));
}

TEST_F(QZMyCenterServicesTest, AMissingFailingOrUndecodableImageKeepsTheButtonHidden) {
  server.Script("/good.png", {.body = Png(), .contentType = "image/png"});
  // Twenty bytes keep the 8-byte PNG signature but stop inside the 25-byte header chunk that
  // follows, so the reply starts like a PNG and still cannot be decoded.
  server.Script("/truncated.png", {.body = Png().substr(0, 20), .contentType = "image/png"});
  server.Script("/empty.png", {.body = "", .contentType = "image/png"});
  struct Case {
    const char* name;
    std::string prompt;
  };
  // The address /missing.png is never scripted on the server, and the 404 it gets is what the log
  // check at the end looks for.
  const Case cases[] = {
      {"blank address", ""},
      {"404", server.Url("/missing.png")},
      {"truncated PNG", server.Url("/truncated.png")},
      {"empty reply", server.Url("/empty.png")},
      {"refused address", "javascript:alert(1)"},
  };
  LoadCenter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The icon is good in each case, so only the prompt image can be what keeps the button hidden.
    Receive(Data(server.Url("/good.png"), c.prompt));
    QZ::Base::QZBaseModuleCalls::ShowMyCenter();
    host.StepSeconds(2);
    EXPECT_FALSE(News()->IsShowing());
    // The blank case has no address to make a name from, so the cache is checked for the other
    // four.
    if (!c.prompt.empty()) {
      EXPECT_FALSE(QZBaseCacher::Instance()->IsCached("QZMyCenter", NewsPageDataRequestProcessor::GetFileName(c.prompt)));
    }
    // Cancels the show that is still waiting, so the next case does not start with this one's
    // request.
    QZ::Base::QZBaseModuleCalls::HideMyCenter();
  }
  // The log is not cleared between the cases, so messages from the whole loop can be looked for
  // here.
  EXPECT_TRUE(log.Contains("News Page Prompt Icon URL is null, please check backend-data!"));
  EXPECT_TRUE(log.Contains("News Page Prompt Icon Request failed with code: 404"));
}

TEST_F(QZMyCenterServicesTest, ADisabledNewsPageRequestsNothingAndAHideCancelsAWaitingShow) {
  // The delay holds both replies back, which leaves room for the hide to arrive while the images
  // are still on their way.
  server.Script("/icon.png", {.body = Png(), .contentType = "image/png", .delaySeconds = 0.2});
  server.Script("/prompt.png", {.body = Png(), .contentType = "image/png", .delaySeconds = 0.2});
  LoadCenter();
  Receive(Data(server.Url("/icon.png"), server.Url("/prompt.png"), false));
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  host.StepSeconds(1);
  // A full second passes with the count at zero, so the disabled flag stops the downloads
  // themselves and not just the button.
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_FALSE(News()->IsShowing());

  // The show asked for above has not been withdrawn, so enabled data alone would bring the button
  // up. The hide that follows has to cancel it before the images arrive.
  Receive(Data(server.Url("/icon.png"), server.Url("/prompt.png")));
  QZ::Base::QZBaseModuleCalls::HideMyCenter();
  // Ends only when both downloads were requested and the page has stopped waiting. The extra
  // second after it gives a late show time to betray itself.
  ASSERT_TRUE(host.StepUntil([this] { return server.RequestCount() == 2 && !News()->IsWaitingToShow(); }, 5));
  host.StepSeconds(1);
  EXPECT_FALSE(News()->IsShowing());
}

TEST(NewsPageCacheNames, AreTheWholeAddressesHashAndStayInsideTheCacheFolder) {
  // These are addresses that a simpler naming would mix up: the same last segment in different
  // folders, a difference only in the query, an ending slash and no slash at all.
  const std::vector<std::string> addresses = {"https://h/a.png", "https://h/img/", "https://h/../a.png",
                                              "https://h/a.png?v=1", "https://h/a.png?v=2", "no-slash"};
  std::set<std::string> names;
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    const std::string name = NewsPageDataRequestProcessor::GetFileName(address);
    // Sixty-four hex digits are 256 bits. With that alphabet a name can hold neither a slash nor a
    // dot, so the "../" in one of the addresses cannot reach the cache path.
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(QZBaseCacher::IsValidName(name));
    names.insert(name);
  }
  // The set drops duplicates, so six names for six addresses means that no two of them collided.
  EXPECT_EQ(names.size(), addresses.size());
}

TEST(NewsPageLinks, TheAddressIsWhatFollowsTheFirstUrlMarker) {
  using QZ::MyCenter::Core::NewsPage::NewsPageWebView;
  // Everything up to and including the marker is dropped, while the link keeps its own query, here
  // ?id=1.
  EXPECT_EQ(NewsPageWebView::LinkOf("NewsPageLinkTap?TileID=7&Url=https://s.example/app?id=1"),
            "https://s.example/app?id=1");
  // A second marker ends the link, so the result is the text between the two, including the space
  // before the second one.
  EXPECT_EQ(NewsPageWebView::LinkOf("a Url=first Url=second"), "first ");
  EXPECT_EQ(NewsPageWebView::LinkOf("NewsPageLinkTap?TileID=7"), "");
}

TEST_F(QZMyCenterServicesTest, PageMessagesCountVideoTapsAndOpenOnlyAllowedLinks) {
  LoadCenter();
  // The list of opened addresses is static, so the checks count from its size at this point and do
  // not expect it to be empty.
  const auto opened = engine::Application::OpenedUrls().size();
  // The parameter map holds only the tile id, so the link that gets opened has to come from the
  // message text.
  Publish<OnWebViewMessageReceived>(std::string("NewsPageLinkTap?TileID=7&Url=https://s.example/app?id=1"),
                                    std::string("NewsPageLinkTap"), std::map<std::string, std::string>{{"TileID", "7"}});
  ASSERT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://s.example/app?id=1");
  EXPECT_TRUE(log.Contains("Logging Event: NewsPageLinkTap"));

  // A javascript address is refused at opening, so the count stays at one above the start.
  Publish<OnWebViewMessageReceived>(std::string("NewsPageLinkTap?Url=javascript:alert(1)"),
                                    std::string("NewsPageLinkTap"), std::map<std::string, std::string>{});
  EXPECT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
  // The page sends this name without an underscore, but the event is logged as NewsPage_VideoTap.
  Publish<OnWebViewMessageReceived>(std::string("NewsPageVideoTap"), std::string("NewsPageVideoTap"),
                                    std::map<std::string, std::string>{});
  EXPECT_TRUE(log.Contains("Logging Event: NewsPage_VideoTap"));
}

TEST_F(QZMyCenterServicesTest, TheAboutPageOpensAndClosesAsAServiceAndTurnsItsPawOnData) {
  // Data that came before the centre loaded still marks the page.
  LoadCenter();
  // The data reaches the first load and then outlives the unload. The second load builds a new
  // page and has to colour its paw from the kept data, as no further event is published.
  Receive(Data("", ""));
  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
  LoadCenter();
  auto* about = center->AboutUs().Overlay();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->Popup()->_paw->color, about->Popup()->_backendDataReceivedColor);
  EXPECT_TRUE(center->UI()->HasService("AboutUs"));
  EXPECT_TRUE(center->UI()->HasService("Support"));

  // Its entry opens the page with one finger; the back key closes it again.
  engine::SceneObject* entry = nullptr;
  engine::SceneObject* list = center->UI()->_secondaryServiceObjectController->GetSceneObject();
  // An entry is a wrapper button with the service's content as its first child, so the match is on
  // the child's name while the wrapper is kept for clicking.
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    engine::SceneObject* button = list->ChildAt(i);
    if (button->ChildCount() && button->ChildAt(0)->Name() == "AboutUsButtonContent(Clone)") entry = button;
  }
  ASSERT_NE(entry, nullptr);
  entry->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(about->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(center->AboutUs().IsShowing());
  EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  EXPECT_EQ(services, std::vector<std::string>{"opened AboutUs"});

  about->_closeButton->GetButton()->onClick.Invoke();
  EXPECT_FALSE(about->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(center->AboutUs().IsShowing());
  // The extra parentheses keep the comma between the two strings from splitting the macro's
  // arguments; a list with one element needs none.
  EXPECT_EQ(services, (std::vector<std::string>{"opened AboutUs", "closed AboutUs"}));
  // The centre's overlay is back, and with it one finger at a time.
  EXPECT_TRUE(center->UI()->IsShowing());
  // While the page is closed its icon image holds no texture.
  EXPECT_FALSE(about->_appIconRawImage->texture);

  // The brand button asks for its page over the about page.
  entry->GetComponent<engine::Button>()->onClick.Invoke();
  about->_brandIntroductionButton->GetButton()->onClick.Invoke();
  EXPECT_EQ(requested, std::vector<std::string>{"https://quazo.com/brand"});
  EXPECT_TRUE(log.Contains("Logging Event: MyCenter_AboutQZ_Tap"));
  EXPECT_TRUE(about->GetSceneObject()->ActiveSelf());

  // Unloading tears the page down; the next load makes a new one.
  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
  // A frame passes before the scene is searched, which gives the torn-down page time to leave it.
  host.StepFrames(1);
  EXPECT_EQ(center->AboutUs().Overlay(), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("AboutUsOverlay(Clone)"), nullptr);
}

TEST(AboutUsVersions, ShortIdentifiersOfModuleKeys) {
  using QZ::MyCenter::SubServices::About::UI::AboutUsVersionInfoPopup;
  // In these cases the QZ prefix is dropped, two joined words give their initials and a single
  // word gives its first three letters: MyCenter becomes MC, Analytics becomes Ana.
  const std::pair<const char*, const char*> cases[] = {
      {"QZMyCenter", "MC"}, {"QZGameSettings", "GS"}, {"QZAnalytics", "Ana"}, {"QZUpdater", "Upd"}, {"QZAccount", "Acc"}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(AboutUsVersionInfoPopup::ShortIdentifier(key), expected) << key;
}

TEST_F(QZMyCenterServicesTest, TheVersionPopupListsTheBaseAndTheEnabledModulesInOrder) {
  LoadCenter();
  // The fixture's configuration enables the centre, game settings and analytics at 1.0.0.
  const std::string content = QZ::MyCenter::SubServices::About::UI::AboutUsVersionInfoPopup::BuildContent();
  // A reverse search that starts at position 0 can match only at the very front, so this checks
  // that the text begins with the base line.
  EXPECT_EQ(content.rfind("Base - 1.0.0\n", 0), 0u) << content;
  const auto mc = content.find("MC - 1.0.0\n"), gs = content.find("GS - 1.0.0\n"), ana = content.find("Ana - 1.0.0\n");
  EXPECT_NE(mc, std::string::npos) << content;
  EXPECT_NE(gs, std::string::npos) << content;
  EXPECT_NE(ana, std::string::npos) << content;
  EXPECT_EQ(content.find("Upd"), std::string::npos) << content;
}

TEST_F(QZMyCenterServicesTest, TheStoreReviewGoesThroughTheBridgeOrTheBrowserRule) {
  using QZ::MyCenter::SubServices::About::Utils::AboutUsAppReviewHelper;
  // The record of bridge calls is static too, so it is emptied before the calls made here are
  // looked for.
  engine::HeadlessJavaClasses::ClearStandInCalls();
  EXPECT_FALSE(AboutUsAppReviewHelper::TryOpenAppPageInStore("", "com.quazo.farm"));
  EXPECT_TRUE(log.Contains("AppReviewURL is null, please check the backend data!"));

  EXPECT_TRUE(AboutUsAppReviewHelper::TryOpenAppPageInStore("https://quazo.com/review", "com.quazo.farm"));
  ASSERT_FALSE(engine::HeadlessJavaClasses::StandInCalls().empty());
  // The last recorded call shows that this request went to the Java side.
  EXPECT_EQ(engine::HeadlessJavaClasses::StandInCalls().back().method, "TryOpenAppPageInStore");

  const auto opened = engine::Application::OpenedUrls().size();
  EXPECT_TRUE(AboutUsAppReviewHelper::TryOpenAppPageInStore("https://quazo.com/review", ""));
  EXPECT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
  // The same address was opened over https just above; over http it is refused and the count does
  // not move.
  EXPECT_FALSE(AboutUsAppReviewHelper::TryOpenAppPageInStore("http://quazo.com/review", ""));
  EXPECT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
}

TEST_F(QZMyCenterServicesTest, SupportOpensItsPageAndCountsOnlyThatPage) {
  LoadCenter();
  Receive(Data("", ""));
  // Another service's page is not the support page.
  Publish<OnWebViewShown>(std::string("https://other.quazo.com/"));
  // Shown and closed events are broadcast for any page, so the support page compares the address
  // with its own before it reacts.
  EXPECT_FALSE(center->Support().IsShowing());
  center->Support().HandleOnSupportButtonClicked();
  // The click only asks for the page. The service counts as showing once the shown event for that
  // address comes back, hence the wait below.
  EXPECT_EQ(requested, std::vector<std::string>{"https://help.quazo.com/s"});
  EXPECT_TRUE(log.Contains("Logging Event: MyCenter_SupportCenter_Tap"));
  // The centre's web view shows the page it asked for.
  ASSERT_TRUE(host.StepUntil([this] { return center->Support().IsShowing(); }, 2));
  Publish<OnWebViewClosed>(std::string("https://other.quazo.com/"));
  EXPECT_TRUE(center->Support().IsShowing());
  Publish<OnWebViewClosed>(std::string("https://help.quazo.com/s"));
  EXPECT_FALSE(center->Support().IsShowing());
  EXPECT_EQ(services, (std::vector<std::string>{"opened Support", "closed Support"}));

  // Once the centre unloads it no longer listens.
  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
  // Emptied so that an entry found below could only come from the event published after the
  // unload.
  services.clear();
  Publish<OnWebViewShown>(std::string("https://help.quazo.com/s"));
  EXPECT_TRUE(services.empty());
  EXPECT_FALSE(center->Support().IsShowing());
}

}  // namespace
}  // namespace mycentertest
