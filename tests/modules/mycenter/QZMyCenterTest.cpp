/*
 * Tests the centre's overlay as a registry of services and the centre as one of several modules
 * that share the screen. Services register, leave, open and close through events on the shared
 * aggregator, and the tests then read the resulting scene objects, the log and the recorded
 * notices. Taking the notices also empties them, so each comparison covers what happened since the
 * last one. The first fixture loads the centre directly, while the launch fixture lets the
 * registry start it beside a covering module to test how the screen is handed over and given back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/scene/ObjectFinder.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseImplementer.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/events/OnCustomSecondaryServiceInitialized.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/core/events/OnMyCenterDataReceivedEvent.h"
#include "framework/core/events/OnPrimaryServiceInitialized.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnServiceClosed.h"
#include "framework/core/events/OnServiceOpened.h"
#include "framework/core/events/OnServiceRemovalRequested.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "modules/mycenter/webview/QZMyCenterWebView.h"
#include "tests/modules/mycenter/MyCenterFixture.h"

namespace mycentertest {
namespace {

using QZ::MyCenter::QZMyCenter;
using QZ::MyCenter::Core::UI::QZMyCenterUI;

template <class E, class... A>
void Publish(const A&... args) {
  QZBaseEventAggregator::GetEvent<E>().Publish(args...);
}

class QZMyCenterTest : public MyCenterFixture {
 protected:
  // Null while there is no centre and again after it has unloaded. The accessors below go straight
  // through the result, so they need a loaded centre.
  QZMyCenterUI* UI() const { return center ? center->UI() : nullptr; }
  // Shares its name with the static helper below: without arguments it returns the list object,
  // with an id and an order it registers an entry.
  engine::SceneObject* Secondary() const {
    return UI()->_secondaryServiceObjectController->GetSceneObject();
  }
  engine::SceneObject* Primary() const { return UI()->_primaryServiceObjectController->GetSceneObject(); }
  engine::SceneObject* Overlay() const { return UI()->_fullScreenOverlay.Get(); }
  engine::SceneObject* Camera() const { return UI()->_myCenterCameraObject.Get(); }
  engine::SceneObject* OpenButton() const { return UI()->OpenButton()->GetSceneObject(); }

  // A secondary entry whose content is named after its id.
  static void Secondary(const std::string& id, int order, std::function<void()> onClick = {}) {
    Publish<OnSecondaryServiceInitialized>(id, order, NewContent(id), std::move(onClick));
  }
  // The ids of the secondary list in layout order (each button holds its content).
  std::vector<std::string> SecondaryLayout() const {
    std::vector<std::string> ids;
    engine::SceneObject* list = Secondary();
    for (size_t i = 0; i < list->ChildCount(); ++i) {
      engine::SceneObject* button = list->ChildAt(i);
      // A wrapped entry is known by its content, the first child of the button. A custom button
      // without children gives its own name.
      ids.push_back(button->ChildCount() ? button->ChildAt(0)->Name() : button->Name());
    }
    return ids;
  }
};

TEST_F(QZMyCenterTest, ServicesAreLaidOutByOrderAndEqualOrdersKeepTheirSequence) {
  LoadCenter();
  int clicks = 0;
  // The orders arrive as 60, 10, 30, 20, 30, so plain appending could not give the expected list.
  // Sorted together with the centre's own 10 and 40 they read 10, 10, 20, 30, 30, 40, 60. Ties go
  // to the earlier registration: about-us stays before Help, and Account before LaterAccount.
  Secondary("Privacy", 60);
  Secondary("Help", 10, [&clicks] { ++clicks; });
  Secondary("Account", 30);
  Secondary("GameSettings", 20);
  Secondary("LaterAccount", 30);
  // The centre's own about-us (10) and support (40) entries registered at load.
  EXPECT_EQ(SecondaryLayout(), (std::vector<std::string>{"AboutUsButtonContent(Clone)", "Help", "GameSettings", "Account",
                                                         "LaterAccount", "MyCenterSupportButtonContent(Clone)",
                                                         "Privacy"}));

  // Secondary content is wrapped in a button of the shipped template, whose click is the service's.
  engine::SceneObject* about = Secondary()->ChildAt(1);
  // The object at index 1 is the Help entry, which follows about-us at the same order, so its
  // click is the one that raises the counter.
  EXPECT_EQ(about->Name(), "MyCenterSecondaryServiceButton(Clone)");
  about->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);

  // Primary and custom buttons are taken as they are.
  Publish<OnPrimaryServiceInitialized>(std::string("Big B"), 95, NewButton("Big B"));
  // Registered after 95 and still expected first, which shows that the primary list is sorted as
  // well.
  Publish<OnPrimaryServiceInitialized>(std::string("Big A"), 91, NewButton("Big A"));
  // Order 15 falls between Help at 10 and GameSettings at 20, which makes it index 2.
  Publish<OnCustomSecondaryServiceInitialized>(std::string("Custom"), 15, NewButton("Custom"));
  EXPECT_EQ(ChildNames(Primary()), (std::vector<std::string>{"Big A", "Big B"}));
  EXPECT_EQ(SecondaryLayout()[2], "Custom");
  // A wrapped entry would show the template's name here. The custom button is itself the child of
  // the list.
  EXPECT_EQ(Secondary()->ChildAt(2)->Name(), "Custom");
}

TEST_F(QZMyCenterTest, ASecondRegistrationOfAnIdIsRefusedAndRemovalTakesOnlyKnownIds) {
  LoadCenter();
  Publish<OnPrimaryServiceInitialized>(std::string("Shop"), 40, NewButton("First"));
  // Order 1 would sort ahead of the first Shop if this were accepted, so the refusal also shows in
  // the list.
  Publish<OnPrimaryServiceInitialized>(std::string("Shop"), 1, NewButton("Second"));
  Secondary("Shop", 5);
  // Ids are shared between the primary and the secondary list: the second primary and the
  // secondary attempt are refused once each, which makes 2.
  EXPECT_EQ(log.CountContaining("A service with the ID: Shop already exists in My Center."), 2);
  EXPECT_EQ(ChildNames(Primary()), std::vector<std::string>{"First"});
  // Only the centre's own two entries.
  EXPECT_EQ(Secondary()->ChildCount(), 2u);

  Secondary("Help", 10);
  Publish<OnServiceRemovalRequested>(std::string("Unknown"));
  EXPECT_EQ(ChildNames(Primary()), std::vector<std::string>{"First"});
  EXPECT_EQ(SecondaryLayout(), (std::vector<std::string>{"AboutUsButtonContent(Clone)", "Help",
                                                         "MyCenterSupportButtonContent(Clone)"}));

  Publish<OnServiceRemovalRequested>(std::string("Shop"));
  // A frame passes before the list is counted, so the removed button has time to leave it.
  host.StepFrames(1);
  EXPECT_EQ(Primary()->ChildCount(), 0u);
  EXPECT_FALSE(UI()->HasService("Shop"));
  // The id is free again.
  Publish<OnPrimaryServiceInitialized>(std::string("Shop"), 40, NewButton("Again"));
  EXPECT_EQ(ChildNames(Primary()), std::vector<std::string>{"Again"});
}

TEST_F(QZMyCenterTest, AServiceThatOpensItsPageHidesTheOverlayAndBringsItBackWhenItCloses) {
  LoadCenter();
  UI()->ShowFullScreenOverlay();
  // Throws away the notices from loading and showing, so that the next comparison starts from
  // nothing.
  notices.Take();

  Publish<OnServiceOpened>(std::string("AboutUs"));
  EXPECT_FALSE(UI()->IsShowing());
  EXPECT_FALSE(Overlay()->ActiveSelf());
  // A service that opens its page hides the overlay like any other hide: the centre reports itself
  // off screen, and then the services may unload.
  EXPECT_EQ(notices.Take(), (std::vector<std::string>{"OnModuleOnScreenEvent QZMyCenter off", "OnServicesCanUnload"}));
  EXPECT_TRUE(log.Contains("AboutUs is on screen."));

  Publish<OnServiceClosed>(std::string("AboutUs"));
  EXPECT_TRUE(UI()->IsShowing());
  EXPECT_TRUE(Overlay()->ActiveSelf());
  // The way back sends OnServicesCanLoad alone; at this point there is no "on" notice to match the
  // earlier "off".
  EXPECT_EQ(notices.Take(), std::vector<std::string>{"OnServicesCanLoad"});
  EXPECT_TRUE(log.Contains("AboutUs is off screen."));

  // Closing again while it shows changes nothing.
  Publish<OnServiceClosed>(std::string("AboutUs"));
  EXPECT_TRUE(notices.Take().empty());
}

TEST_F(QZMyCenterTest, BackendDataWithoutTheNewsPageOrWithBrokenSyntaxIsLoggedAndChangesNothing) {
  LoadCenter();
  Publish<OnMyCenterDataReceivedEvent>(std::string(
      R"({"aboutData":{"privacyURL":"https://quazo.com/p"},"supportData":{"supportURL":"https://help.quazo.com/s"},
          "newsPageData":{"enabled":true,"newsPageURL":"https://news.quazo.com/"}})"));
  // Good values are stored first, so each broken message below has something known that it must
  // leave alone.
  ASSERT_EQ(center->NewsPage().Data().newsPageURL, "https://news.quazo.com/");
  EXPECT_EQ(center->AboutUs().Data().privacyURL, "https://quazo.com/p");
  EXPECT_EQ(center->Support().Data().supportURL, "https://help.quazo.com/s");

  // The messages fail in different ways: the news section is missing, null or cut off, or the top
  // level is an array. In the first three the about section comes first and is readable, and its
  // address must still not be taken over. A message is therefore applied as a whole or not at all.
  for (const char* json : {R"({"aboutData":{"privacyURL":"https://evil.example/"},"supportData":{}})",
                           R"({"aboutData":{"privacyURL":"https://evil.example/"},"newsPageData":null})",
                           R"({"aboutData":{"privacyURL":"https://evil.example/"}, "newsPageData":{)", "[]", ""}) {
    SCOPED_TRACE(json);
    log.Clear();
    Publish<OnMyCenterDataReceivedEvent>(std::string(json));
    EXPECT_TRUE(log.Contains("Backend data received"));
    // The log was cleared for this message, so it has to report exactly one failure of its own.
    EXPECT_EQ(log.CountContaining("Failed to parse Backend data. "), 1);
    EXPECT_EQ(center->AboutUs().Data().privacyURL, "https://quazo.com/p");
    EXPECT_EQ(center->Support().Data().supportURL, "https://help.quazo.com/s");
    EXPECT_EQ(center->NewsPage().Data().newsPageURL, "https://news.quazo.com/");
  }
}

TEST_F(QZMyCenterTest, LoadAndUnloadTellTheServicesInOrderAndAReloadBuildsANewOverlay) {
  LoadCenter();
  // The module announces itself before it tells the services that they can enable.
  EXPECT_EQ(notices.Take(),
            (std::vector<std::string>{"OnModuleInitializedEvent QZMyCenter", "OnAllServicesCanEnable"}));
  EXPECT_EQ(QZ::Base::QZBase::Instance()->RuntimeCoreData().myCenterInformationData.apiVersion, "1");
  // The fixture's centre and the singleton are one object, so a test may go through either.
  EXPECT_EQ(&QZMyCenter::Instance(), center.get());
  Secondary("Help", 10);
  // The overlay is open when the unload comes, so the unload also has to hide it and report that.
  UI()->ShowFullScreenOverlay();
  // Kept so that the old overlay can be examined after the unload, when UI() gives null, and
  // compared with the one built by the reload.
  QZMyCenterUI* first = UI();
  engine::SceneObject* firstOpenButton = OpenButton();

  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
  // The overlay's hide reports the centre off screen on the way.
  EXPECT_EQ(notices.Take(), (std::vector<std::string>{"OnAllServicesDisabled", "OnModuleOnScreenEvent QZMyCenter off",
                                                      "OnServicesCanUnload"}));
  EXPECT_FALSE(center->IsModuleOnScreen());
  EXPECT_EQ(center->UI(), nullptr);
  // Unloaded, the centre neither shows nor takes registrations.
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  host.StepFrames(2);
  EXPECT_FALSE(firstOpenButton->ActiveSelf());
  Secondary("Late", 10);
  // The registration above was published after the unload, and the old overlay has not taken it.
  EXPECT_FALSE(first->HasService("Late"));
  // A second unload in a row is accepted and sends no notices.
  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
  EXPECT_TRUE(notices.Take().empty());

  // The same centre object loads again; what is new is its overlay, as the comparison with the
  // first pointer shows.
  center->LoadAndInitializeModule();
  ASSERT_NE(UI(), nullptr);
  EXPECT_NE(UI(), first);
  EXPECT_EQ(notices.Take(),
            (std::vector<std::string>{"OnModuleInitializedEvent QZMyCenter", "OnAllServicesCanEnable"}));
  // The id was already used in the first overlay. It is free here because the new overlay starts
  // with a registry of its own.
  Secondary("Help", 10);
  EXPECT_EQ(SecondaryLayout(), (std::vector<std::string>{"AboutUsButtonContent(Clone)", "Help",
                                                         "MyCenterSupportButtonContent(Clone)"}));
  // The log covers both loads, so a single line means that the reload does not write it again.
  EXPECT_EQ(log.CountContaining("Initialized."), 1);
  EXPECT_EQ(log.CountContaining("already exists"), 0);
}

TEST_F(QZMyCenterTest, TheOpenButtonScalesInOverASecondAndIsTappableOnlyThen) {
  LoadCenter();
  EXPECT_FALSE(OpenButton()->ActiveSelf());
  EXPECT_FALSE(Camera()->ActiveSelf());
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  engine::Button* button = UI()->OpenButton()->GetButton();
  EXPECT_TRUE(OpenButton()->ActiveSelf());
  EXPECT_TRUE(Camera()->ActiveSelf());
  EXPECT_FALSE(button->Interactable());
  host.StepSeconds(0.5);
  const float halfway = OpenButton()->GetTransform()->LocalScale().x;
  // A steady growth would give exactly one half after half the time. More than that means the
  // curve runs ahead at first.
  EXPECT_GT(halfway, 0.5f);
  EXPECT_LT(halfway, 1.0f);
  EXPECT_FALSE(button->Interactable());
  // Together with the half second above this makes 1.1 seconds, just past the end of the
  // one-second animation.
  host.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(OpenButton()->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_TRUE(button->Interactable());
}

TEST_F(QZMyCenterTest, AnInstantHideWithTheOverlayClosedSwitchesTheCameraOffAndAnAnimatedOneLeavesItOn) {
  LoadCenter();
  struct Case {
    const char* name;
    bool instantly;
    bool overlayShown;
    bool cameraAfter;
  };
  // The camera goes off only when nothing is left for it to draw. An animated hide still has the
  // shrinking button, and an open overlay needs the camera even when the button vanishes at once.
  for (const Case& c : {Case{"instant, closed", true, false, false}, Case{"animated, closed", false, false, true},
                        Case{"instant, overlay shown", true, true, true}}) {
    SCOPED_TRACE(c.name);
    // Brings the button and the camera back for each case, since the case before it has hidden the
    // button.
    center->ShowMyCenterInstantly();
    if (c.overlayShown) UI()->ShowFullScreenOverlay();
    ASSERT_TRUE(Camera()->ActiveSelf());
    UI()->ToggleSettingsButton(false, c.instantly);
    EXPECT_EQ(Camera()->ActiveSelf(), c.cameraAfter);
    // The instant hide has switched the button off by now. The animated one leaves it active until
    // its scale-out ends, which the check after 1.2 seconds confirms.
    EXPECT_EQ(OpenButton()->ActiveSelf(), !c.instantly);
    // Closes the overlay again, so that an open one cannot carry over into a later case.
    if (c.overlayShown) UI()->HideFullScreenOverlay();
    host.StepSeconds(1.2);
    EXPECT_FALSE(OpenButton()->ActiveSelf());
  }
}

TEST_F(QZMyCenterTest, TheCloseButtonShowsItsPressedColoursOnlyWhileInteractable) {
  LoadCenter();
  UI()->ShowFullScreenOverlay();
  host.StepFrames(1);
  const std::string path = "QZMyCenterUI(Clone)/Canvas/Overlay/Header/CloseButton/Button";
  engine::SceneObject* object = engine::ObjectFinder::Find(path);
  ASSERT_NE(object, nullptr);
  auto* image = object->GetComponent<engine::Image>();
  auto* button = object->GetComponent<engine::Button>();
  // Read before any press, so it is the colour the button has to return to.
  const engine::Color normal = image->color;
  const engine::Color pressed = UI()->_closeCenterButton->_pressedEffects[0]._pressedColor;
  // With equal colours the checks below could not tell a pressed button from an idle one.
  ASSERT_NE(normal, pressed);

  button->SetInteractable(false);
  // The press still lands on the object although the button is disabled; it must neither change
  // the colour nor, on release, close the overlay.
  ASSERT_TRUE(ui.Press(path));
  EXPECT_EQ(image->color, normal);
  ui.Release();
  host.StepFrames(1);
  EXPECT_EQ(image->color, normal);
  EXPECT_TRUE(UI()->IsShowing());

  button->SetInteractable(true);
  ASSERT_TRUE(ui.Press(path));
  EXPECT_EQ(image->color, pressed);
  ui.Release();
  // The release takes effect while the host steps, so the colour and the overlay are read one
  // frame later.
  host.StepFrames(1);
  EXPECT_EQ(image->color, normal);
  // The release was a click: the overlay closed and multi-touch is back.
  EXPECT_FALSE(UI()->IsShowing());
  EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

// Another module that wants the whole screen for a page of its own.
struct Covering {
  static bool& OnScreen() {
    static bool onScreen = false;
    return onScreen;
  }
};

// It says no to both moves, so when the screen is handed over the centre is the one that has to
// give way. Its own on-screen answer is whatever the test has put in the flag.
class CoveringModule : public QZ::Base::IQZBaseModuleProxy {
 public:
  void LoadAndInitializeModule() override { Publish<OnModuleInitializedEvent>(std::string("QZGameSettings")); }
  std::string GetModuleKey() override { return "QZGameSettings"; }
  bool IsModuleOnScreen() override { return Covering::OnScreen(); }
  bool IsModuleInTheBackground() override { return false; }
  bool TryMoveModuleToScreen() override { return false; }
  bool TryMoveModuleToBackground() override { return false; }
};

// The centre as the registry launches it, beside a module that asks for the screen.
class QZMyCenterLaunch : public QZMyCenterTest {
 protected:
  void SetUp() override {
    Covering::OnScreen() = false;
    using QZ::Base::IQZBaseModuleProxy;
    using Entry = QZ::Base::QZBaseImplementer<IQZBaseModuleProxy>;
    // Has to come before the launch, which creates the modules from this list.
    QZ::Base::QZBaseReflectionHelper::UseImplementersInWorld<IQZBaseModuleProxy>(
        {Entry::Of<CoveringModule>("QZGameSettings"), Entry::Of<QZMyCenter>("QZMyCenter")});
    QZ::Base::QZBase* root = QZ::Base::QZBase::Instance();
    bool launched = false;
    // Added before the launch starts, so that a launch that finishes at once is not missed.
    root->OnUtilitiesAndModulesLaunched.Add([&launched] { launched = true; });
    root->LaunchUtilitiesAndModules();
    ASSERT_TRUE(host.StepUntil([&launched] { return launched; }, 5.0));
    // The registry built this centre, so the fixture takes a share in the singleton. That makes
    // the inherited helpers such as UI() work without a call to LoadCenter().
    center = QZMyCenter::Instance().shared_from_this();
    ASSERT_TRUE(center->IsLoaded());
    // Both kinds of answer go into one list, so a comparison also shows that there was exactly
    // one.
    QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(
        [this](const std::string& key) { answers.push_back("granted " + key); });
    QZBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(
        [this](const std::string& key) { answers.push_back("denied " + key); });
  }
  void TearDown() override { Covering::OnScreen() = false; }

  // Asks in the covering module's name; the module object itself has no part in the request.
  static void RequestScreen() { Publish<OnModuleScreenRequestEvent>(std::string("QZGameSettings")); }

  std::vector<std::string> answers;
};

TEST_F(QZMyCenterLaunch, AGrantedHandOverHidesTheCentreAtOnceAndTheRegistryBringsItBack) {
  // Button, camera and overlay are all on before the request, so the hand-over has each of them to
  // hide and later to bring back.
  center->ShowMyCenterInstantly();
  UI()->ShowFullScreenOverlay();
  notices.Take();

  RequestScreen();
  // The host has not been stepped since the request, so the answer and the whole hand-over happen
  // inside the publish call.
  EXPECT_EQ(answers, std::vector<std::string>{"granted QZGameSettings"});
  EXPECT_TRUE(center->IsModuleInTheBackground());
  EXPECT_FALSE(Overlay()->ActiveSelf());
  EXPECT_FALSE(OpenButton()->ActiveSelf());
  EXPECT_FALSE(Camera()->ActiveSelf());
  // The first "off" and OnServicesCanUnload are the pair that a plain overlay hide sends. The
  // second "off" comes from the rest of the move to the background.
  EXPECT_EQ(notices.Take(), (std::vector<std::string>{"OnModuleOnScreenEvent QZMyCenter off", "OnServicesCanUnload",
                                                      "OnModuleOnScreenEvent QZMyCenter off"}));
  // The centre is already in the background, so moving it there again is refused.
  EXPECT_FALSE(center->TryMoveModuleToBackground());

  // The flag is changed before each of the two events, so that what the module answers agrees with
  // what the event says about it.
  Covering::OnScreen() = true;
  Publish<OnModuleOnScreenEvent>(std::string("QZGameSettings"), true);
  Covering::OnScreen() = false;
  notices.Take();
  // The covering page reports itself gone, and this alone makes the registry bring the centre
  // back, with the overlay open as it was.
  Publish<OnModuleOnScreenEvent>(std::string("QZGameSettings"), false);
  EXPECT_FALSE(center->IsModuleInTheBackground());
  EXPECT_TRUE(UI()->IsShowing());
  EXPECT_TRUE(Overlay()->ActiveSelf());
  EXPECT_TRUE(OpenButton()->ActiveSelf());
  EXPECT_TRUE(Camera()->ActiveSelf());
  const auto back = notices.Take();
  // Only the presence of these two notices is checked, not their order or what else was sent
  // beside them.
  EXPECT_NE(std::find(back.begin(), back.end(), "OnModuleOnScreenEvent QZMyCenter on"), back.end());
  EXPECT_NE(std::find(back.begin(), back.end(), "OnServicesCanLoad"), back.end());
  // The centre is on screen again, so there is nothing to move and the call is refused.
  EXPECT_FALSE(center->TryMoveModuleToScreen());
}

TEST_F(QZMyCenterLaunch, WhileOnlyTheNewsPageIsOnScreenTheCentreRefusesToLeaveSoTheRequestIsDenied) {
  Publish<OnMyCenterDataReceivedEvent>(std::string(R"({"newsPageData":{"enabled":true,"newsPageURL":"https://news.quazo.com/"}})"));
  // The address equals the newsPageURL received just above, which is how the centre knows the
  // requested page as its own news page.
  Publish<OnWebViewRequested>(std::string("https://news.quazo.com/"));
  ASSERT_TRUE(center->NewsPage().IsOnScreen());
  ASSERT_TRUE(center->IsModuleOnScreen());
  // The overlay is closed, so it is the news page alone that makes the centre count as on screen.
  EXPECT_FALSE(UI()->IsShowing());

  RequestScreen();
  EXPECT_EQ(answers, std::vector<std::string>{"denied QZGameSettings"});
  // A refused move leaves the centre's state as it was; it is not marked as being in the
  // background.
  EXPECT_FALSE(center->IsModuleInTheBackground());

  // The page closes: the centre is off screen and the next request is granted at once.
  QZ::MyCenter::Core::WebView::QZMyCenterWebView::OpenPanel()->View()->PressCloseButton();
  host.StepFrames(1);
  EXPECT_FALSE(center->IsModuleOnScreen());
  RequestScreen();
  // The list still starts with the earlier denial, so only the latest answer is compared.
  EXPECT_EQ(answers.back(), "granted QZGameSettings");
}

}  // namespace
}  // namespace mycentertest
