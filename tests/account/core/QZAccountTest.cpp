#include "account/core/QZAccount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/core/QZAccountHelper.h"
#include "account/core/QZAccountMessages.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnDataFetchFailureEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnModuleScreenRequestEvent.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "modules/mycenter/QZMyCenter.h"
#include "modules/mycenter/ui/QZMyCenterUI.h"
#include "tests/account/AccountFixture.h"

namespace accounttest {
namespace {

using namespace QZ::Base::EventAggregator;
using QZ::Base::QZBaseCountryCode;

template <class E, class... A>
void Publish(const A&... args) {
  QZBaseEventAggregator::GetEvent<E>().Publish(args...);
}

class QZAccountTest : public AccountFixture {
 protected:
  explicit QZAccountTest(bool liveFetch = false) : AccountFixture({}, engine::LoopbackHttpServer::Scheme::Http, liveFetch) {
    QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
        [this](const std::string& id, int order, engine::RectTransform* content, const std::function<void()>& click) {
          // The parent centre registers its own two entries when it loads.
          if (id == "AboutUs" || id == "Support") return;
          entries.push_back(id + " " + std::to_string(order) + (content ? " with content" : " without content"));
          lastClick = click;
        });
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        [this](const std::string& key) { notices.push_back("initialized " + key); });
    QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Subscribe(
        [this](const std::string& key) { notices.push_back("screen request " + key); });
  }
  static void SetCountry(QZBaseCountryCode country) {
    QZ::Base::QZBaseRoot::RuntimeCoreData().gameInformationData.countryCode = country;
  }
  // The fetched account data arrives and its terms are downloaded.
  void ArriveData() {
    // The framework's launch already said no fetch is allowed here; this arrival starts afresh.
    QZAccount::Instance()->DataManager().SetDataStatus(DataStatusType::Pending);
    Publish<OnAccountReceiveDataEvent>(server.AccountDataJson());
    ASSERT_TRUE(host.StepUntil(
        [] { return QZAccount::Instance()->DataManager().DataStatus() != DataStatusType::Pending; }, kMaxSeconds));
  }
  static std::string PathOf(engine::SceneObject* object) {
    std::string path;
    for (engine::SceneObject* o = object; o; o = o->Parent()) path = o->Name() + (path.empty() ? "" : "/" + path);
    return path;
  }

  std::vector<std::string> entries, notices;
  std::function<void()> lastClick;
};

TEST_F(QZAccountTest, LoadingMakesOneRootWiresItsManagersAndReports) {
  QZAccount& root = Load();
  EXPECT_EQ(notices, std::vector<std::string>{"initialized QZAccount"});
  EXPECT_EQ(root.GetSceneObject()->Name(), "QZAccount");
  EXPECT_TRUE(root.AccountManager().IsInitialized());
  EXPECT_EQ(QZ::Base::QZBaseRoot::RuntimeCoreData().accountInformationData.apiVersion, "1");
  EXPECT_FALSE(QZAccount::IsOnScreen());
  EXPECT_FALSE(proxy->IsModuleOnScreen());

  // A second load reports again on the same root.
  proxy->LoadAndInitializeModule();
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(QZAccount::Instance(), &root);
  root.Initialize([this] { notices.push_back("completion"); });
  EXPECT_EQ(notices.back(), "completion");
  EXPECT_TRUE(log.Contains("Already initialized. Skipping."));

  // The flows' screen reaches the registry.
  bool reported = false;
  QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnModuleOnScreenEvent>().Subscribe(
      [&reported](const std::string& key, bool on) { reported = key == "QZAccount" && on; });
  root.FlowManagerOnScreen(true);
  EXPECT_TRUE(reported);
  EXPECT_TRUE(proxy->IsModuleOnScreen());
  EXPECT_TRUE(proxy->TryMoveModuleToBackground());
  EXPECT_TRUE(proxy->IsModuleInTheBackground());
  EXPECT_TRUE(proxy->TryMoveModuleToScreen());
  EXPECT_FALSE(proxy->IsModuleInTheBackground());
}

TEST_F(QZAccountTest, TheRegistryCreatesTheProxyByItsName) {
  const auto names = QZ::Base::QZBaseReflectionHelper::GetInterfaceImplementers<QZ::Base::IQZBaseModuleProxy>();
  EXPECT_NE(std::find(names.begin(), names.end(), "QZAccountProxy"), names.end());
}

TEST_F(QZAccountTest, ReceivedDataInChinaRegistersTheEntryOnceWithOrderThirty) {
  SetCountry(QZBaseCountryCode::CN);
  Load();
  EXPECT_TRUE(entries.empty());
  ArriveData();
  EXPECT_EQ(entries, std::vector<std::string>{"QZAccount 30 with content"});
  EXPECT_TRUE(log.Contains("Location is china. QZAccount.Instance.IsLocationInChina : True"));

  // A re-fetch that reaches Received again finds the entry in place.
  ArriveData();
  EXPECT_EQ(entries.size(), 1u);
  // Once the centre dropped its services, the next arrival brings it back.
  Publish<OnAllServicesDisabled>();
  ArriveData();
  EXPECT_EQ(entries.size(), 2u);
}

TEST_F(QZAccountTest, AnotherCountryOrDataNotReceivedRegistersNothing) {
  struct Case {
    const char* what;
    QZBaseCountryCode country;
    std::string data;
  } cases[] = {
      {"United States", QZBaseCountryCode::US, server.AccountDataJson()},
      {"no country", QZBaseCountryCode::Unknown, server.AccountDataJson()},
      {"corrupted data in China", QZBaseCountryCode::CN, ""},
  };
  Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetCountry(c.country);
    Publish<OnAccountReceiveDataEvent>(c.data);
    host.StepFrames(30);
    EXPECT_TRUE(entries.empty());
  }
  EXPECT_TRUE(log.Contains("Location is NOT China. QZAccount.Instance.IsLocationInChina : False"));
  Publish<OnDataFetchFailureEvent>();
  EXPECT_TRUE(entries.empty());
}

TEST_F(QZAccountTest, TappingTheEntryAsksForTheScreenAndTheGrantOpensTheModule) {
  SetCountry(QZBaseCountryCode::CN);
  auto center = std::make_shared<QZ::MyCenter::QZMyCenter>();
  center->LoadAndInitializeModule();
  QZAccount& root = Load();
  int opened = 0;
  root.EventManager().OnOpenAccountModule.Add([&opened] { ++opened; });
  ArriveData();
  ASSERT_EQ(entries.size(), 1u);

  center->UI()->ShowFullScreenOverlay();
  host.StepFrames(2);
  engine::SceneObject* content = engine::ObjectFinder::Find("QZAccountButtonContent(Clone)");
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->Parent(), nullptr);
  // The centre's wrappers all bear one name: this one is named so the driver finds it.
  content->Parent()->SetName("AccountEntry");
  ASSERT_TRUE(ui.Click(PathOf(content->Parent())));
  EXPECT_EQ(QZAccountHelper::SignUpStartPointFrom(), "MyCenterScreen");
  EXPECT_EQ(notices.back(), "screen request QZAccount");
  // The run's registry granted the screen at once.
  EXPECT_EQ(opened, 1);

  // The registry's answers: one for another module is not ours; a denial only logs.
  Publish<OnModuleScreenGrantedEvent>(std::string("QZMyCenter"));
  Publish<OnModuleScreenDeniedEvent>(std::string("QZAccount"));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(log.Contains("OnTryCloseAccount is called"));
  proxy->TryMoveModuleToBackground();
  Publish<OnModuleScreenGrantedEvent>(std::string("QZAccount"));
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(proxy->IsModuleInTheBackground());

  // Once the centre disabled its services, grants no longer reach the module.
  Publish<OnAllServicesDisabled>();
  Publish<OnModuleScreenGrantedEvent>(std::string("QZAccount"));
  EXPECT_EQ(opened, 2);
}

TEST_F(QZAccountTest, TheRootRaisesItsOwnEventsFromTheManagersAndTheMessenger) {
  QZAccount& root = Load();
  std::vector<std::string> raised;
  root.OnAccountRegistered.Add([&raised] { raised.push_back("registered"); });
  root.OnAccountLogin.Add([&raised] { raised.push_back("login"); });
  root.OnNonSkippableFlowActivateGameRewards.Add([&raised] { raised.push_back("rewards"); });
  root.OnInitialModuleIsOutOffScreen.Add([&raised] { raised.push_back("out of screen"); });
  ASSERT_EQ(SignUp(), 0);
  ASSERT_EQ(LogIn(), 0);
  root.EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
  root.EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
  EXPECT_EQ(raised, (std::vector<std::string>{"registered", "rewards", "rewards", "login", "out of screen"}));
  EXPECT_TRUE(root.IsInitialModuleOutOffScreen);
}

TEST_F(QZAccountTest, MessagesAreLookedUpByTheirEnglishTextWithRealLineBreaks) {
  Load();
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage(QZAccountMessages::Oops), "Oops");
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage("Not in the table"), "Not in the table");
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage(QZAccountMessages::ProblemLoggingIn),
            "There was a problem logging in.\nPlease try again");
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage(QZAccountMessages::PasswordResetFailed),
            "There was a problem trying to reset your password.\nPlease try again.");
  // The key keeps the two characters.
  EXPECT_NE(QZAccountMessages::ProblemLoggingIn.find("\\n"), std::string::npos);
}

// The framework's own fetch from the account server, as a run makes it.
class QZAccountLiveFetchTest : public QZAccountTest {
 protected:
  QZAccountLiveFetchTest() : QZAccountTest(true) {}
};

TEST_F(QZAccountLiveFetchTest, TheFetchedDataBringsTheEntryAndALaterProxyFindsItReceived) {
  Load();
  ASSERT_TRUE(host.StepUntil([&] { return !entries.empty(); }, kMaxSeconds));
  EXPECT_EQ(entries, std::vector<std::string>{"QZAccount 30 with content"});
  EXPECT_EQ(QZAccount::Instance()->DataManager().DataStatus(), DataStatusType::Received);
  EXPECT_TRUE(QZAccount::IsLocationInChina());

  // A later registry's proxy over the same root, after the centre dropped its services: the data is
  // already received, so the entry comes at once.
  Publish<OnAllServicesDisabled>();
  proxy = std::make_unique<QZAccountProxy>();
  proxy->LoadAndInitializeModule();
  EXPECT_EQ(entries.size(), 2u);
  ExpectNoBreach();
}

// A run whose device speaks Chinese gets the translations.
class QZAccountChineseTest : public AccountFixture {
 protected:
  QZAccountChineseTest() : AccountFixture({{"language", "ChineseSimplified"}}) {}
};

TEST_F(QZAccountChineseTest, TheChineseTableTranslatesAndBreaksLines) {
  Load();
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage(QZAccountMessages::Close), "关闭");
  EXPECT_EQ(QZAccountMessages::GetLocalizedMessage(QZAccountMessages::ProblemLoggingIn), "登录时出现问题。\n请重试");
}

}  // namespace
}  // namespace accounttest
