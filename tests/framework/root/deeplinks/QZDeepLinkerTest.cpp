/*
 * Follows a deep link from its stored name to its effect. A name that matches a registered access
 * point triggers it; an unknown one raises an update offer, and accepting that leads through the
 * parental lock to a store address. The fixture replaces the lock with a switch and records each
 * request, while tests answer popups by tapping their buttons. Results are read from the log, the
 * stored settings and the list of opened addresses. The rate-us popup at the end is checked
 * against the same lock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "framework/root/QZBase.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/root/deeplinks/QZDeepLinker.h"
#include "framework/root/deeplinks/QZRateUs.h"
#include "framework/ui/popups/QZGenericPopupManager.h"
#include "framework/ui/popups/PopupFixture.h"

using QZ::Base::QZBase;
using QZ::Base::DeepLinks::QZDeepLinker;
using QZ::Base::DeepLinks::QZDeepLinkerMessages;
using QZ::Base::DeepLinks::QZRateUs;
using QZ::Base::DeepLinks::QZRateUsRequest;

namespace {

class QZDeepLinkerTest : public popuptest::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The lock itself belongs to the modules; here a switch decides it.
    QZ::Base::QZBaseModuleCalls::InstallParentsLock(
        [this](QZ::Base::Callback<bool> callback, bool isSolidColor) {
          lockShownSolid.push_back(isSolidColor);
          // Answers inside the call itself, so a test can check the opened addresses straight
          // after a tap without stepping frames.
          callback(lockPasses);
        },
        [] { return false; });
  }
  // The installed lock captures this fixture, and it is held outside the fixture, so it has to be
  // taken out before the next test starts.
  void TearDown() override { QZ::Base::QZBaseModuleCalls::InstallParentsLock({}, {}); }

  static void SetStoreAddress(const std::string& url) { QZBase::Instance()->RuntimeCoreData().gameInformationData.storeURL = url; }
  // The update offer, answered "Yes", then the lock.
  void AcceptOffer() {
    engine::SceneObject* box = Box("QZGenericPopupFixedSize");
    // A failed assertion leaves just this helper; the calling test carries on and its own checks
    // then report the missing result.
    ASSERT_NE(box, nullptr) << "no fixed-size offer";
    EXPECT_EQ(TextOf(box, "Box/Message"), "A new version is available. Do you want to update now?");
    Tap(box, "Box/Button1");
  }

  // Read when the lock is asked, not when it is installed, so a test can flip it midway.
  bool lockPasses = true;
  std::vector<bool> lockShownSolid;
};

TEST_F(QZDeepLinkerTest, AStoredNameInAnyCaseTriggersItsAccessPointOnceAndTheKeyGoes) {
  QZDeepLinker linker;
  linker.Initialize();
  // Repeated on purpose: the second call must add neither another access point nor another
  // listener object, as the two counts below confirm.
  linker.Initialize();
  EXPECT_EQ(linker.AccessPoints().size(), 1u);
  int listeners = 0;
  for (engine::SceneObject* root : engine::World::Current().Scenes().PersistentScene().GetRootObjects())
    listeners += root->Name() == "QZDeepLinkerListener";
  EXPECT_EQ(listeners, 1);
  EXPECT_NE(linker.ImplementedAccessPointsLog().find(" Access point: TestAccessPoint |  AccessPointClass: QZDeepLinkerTestAccessPoint\n"),
            std::string::npos);

  linker.TryToRunAccessPoint();  // no link stored: nothing
  EXPECT_FALSE(log.Contains("OnAccessPointTriggered"));

  // Stored in lower case, yet it matches "TestAccessPoint", and the log shows the registered
  // spelling.
  engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "testaccesspoint");
  EXPECT_TRUE(QZDeepLinker::HasAccessPointData());
  linker.TryToRunAccessPoint();
  EXPECT_EQ(log.CountContaining("OnAccessPointTriggered: TestAccessPoint"), 1);
  // The key is removed as part of handling the link. Without that, the second run below would
  // trigger the same access point again.
  EXPECT_FALSE(QZDeepLinker::HasAccessPointData());
  EXPECT_FALSE(QZ::Base::UI::QZGenericPopupManager::IsShowing());
  linker.TryToRunAccessPoint();
  EXPECT_EQ(log.CountContaining("OnAccessPointTriggered"), 1);
}

TEST_F(QZDeepLinkerTest, AnUnknownNameOffersTheUpdateBehindTheLockAndOpensOnlyAWebStoreAddress) {
  struct Case {
    const char* storeURL;
    const char* opened;
  };
  const Case cases[] = {
      {"https://play.example.com/store/apps/farm", "https://play.example.com/store/apps/farm"},
      {"  HTTP://store.example.com/farm ", "HTTP://store.example.com/farm"},
      {"", "https://www.quazo.com"},
      {" ", "https://www.quazo.com"},
      {"javascript:alert(1)", "https://www.quazo.com"},
      {"file:///etc/passwd", "https://www.quazo.com"},
      {"https://", "https://www.quazo.com"},
      {"https://store.example.com/a b", "https://www.quazo.com"},
  };
  QZDeepLinker linker;
  linker.Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storeURL);
    SetStoreAddress(c.storeURL);
    // The list of opened addresses grows across the cases, so each one is measured against its own
    // starting size.
    const size_t before = engine::Application::OpenedUrls().size();
    engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "Shop");
    linker.TryToRunAccessPoint();
    // The link is used up before the offer is answered, so declining does not bring it back.
    EXPECT_FALSE(QZDeepLinker::HasAccessPointData());
    AcceptOffer();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), c.opened);
  }
  // Eight cases give eight requests to the lock, each with isSolidColor false.
  EXPECT_EQ(lockShownSolid, std::vector<bool>(std::size(cases), false));
}

TEST_F(QZDeepLinkerTest, NoAFailedLockOrAMissingLockOpensNothing) {
  QZDeepLinker linker;
  linker.Initialize();
  SetStoreAddress("https://play.example.com/farm");
  const size_t before = engine::Application::OpenedUrls().size();

  engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "Shop");
  linker.TryToRunAccessPoint();
  // Declining ends the matter before the lock: no request is recorded.
  Tap(Box("QZGenericPopupFixedSize"), "Box/Button2");
  EXPECT_TRUE(lockShownSolid.empty());

  lockPasses = false;
  engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "Shop");
  linker.TryToRunAccessPoint();
  AcceptOffer();
  // The lock was asked this time and refused, which still opens nothing.
  EXPECT_EQ(lockShownSolid.size(), 1u);

  // Without a lock installed and not switched off, the gate stays shut.
  QZ::Base::QZBaseModuleCalls::InstallParentsLock({}, {});
  engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "Shop");
  linker.TryToRunAccessPoint();
  AcceptOffer();
  EXPECT_TRUE(log.Contains("The parental lock is not installed; the request is refused."));
  // The size is compared once for all three refusals: the declined offer, the failed lock and the
  // lock that is not installed.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), before);

  // Switched off in the configuration, it lets the parent through at once.
  QZBase::Instance()->RuntimeCoreData().baseInformationData.killParentsLock = true;
  engine::StoredSettings::SetString(QZDeepLinker::AccessPointKey, "Shop");
  linker.TryToRunAccessPoint();
  AcceptOffer();
  // The switch takes precedence over the lock not being installed, so accepting the offer opens
  // exactly one address.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), before + 1);
}

TEST_F(QZDeepLinkerTest, MessagesFallBackToTheirOwnText) {
  // With no translation to be found, the key itself comes back, so keys have to be readable text.
  EXPECT_EQ(QZDeepLinkerMessages::GetLocalizedMessage("Maybe"), "Maybe");
  EXPECT_EQ(QZDeepLinkerMessages::GetLocalizedMessage("Yes"), "Yes");
}

TEST_F(QZDeepLinkerTest, RateUsOpensItsAddressAndTheRequestAsksBehindTheLock) {
  const size_t before = engine::Application::OpenedUrls().size();
  // This call opens its address at once, with no popup and no lock; lockShownSolid further down
  // has a single entry, from the request.
  QZRateUs::ShowRateUsOrRequestReviewPopup("https://store.example.com/rate");
  ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1);
  EXPECT_TRUE(log.Contains("RATEUS URL: https://store.example.com/rate"));
  EXPECT_TRUE(log.Contains("RATEUS: NORMAL!https://store.example.com/rate"));

  QZRateUsRequest::ShowRateUsRequestPopup();
  engine::SceneObject* box = Box("QZGenericTwoButtonsMessagePopUp");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box, "Box/Message"), QZRateUsRequest::ASK_RATE_US_QUESTION);
  Tap(box, "Box/Button1");
  EXPECT_EQ(lockShownSolid, std::vector<bool>{false});
  // Still one address, the one opened directly above: accepting the request asks the lock but adds
  // nothing to the list.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), before + 1);
}

}  // namespace
