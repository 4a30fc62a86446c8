/*
 * Builds the about page from a template, registers its button with the centre over the event bus
 * and answers the page's own buttons. Initialize makes the overlay, wires its handlers and
 * publishes the button last; a press on that button shows the page and announces the service as
 * opened, and the overlay's hidden event announces it as closed. The addresses come from the
 * struct that ApplyBackendData last stored, read at the moment of the tap.
 * HandleOnAllServicesDisabled undoes one Initialize, so the two are meant to alternate.
 */
#include "modules/mycenter/QZMyCenterAboutUsSubService.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnServiceClosed.h"
#include "framework/core/events/OnServiceOpened.h"
#include "framework/core/events/OnWebViewRequested.h"
#include "framework/root/QZBase.h"
#include "modules/mycenter/QZMyCenterLogger.h"
#include "modules/mycenter/about/AboutUsAnalytics.h"
#include "modules/mycenter/about/AboutUsAppReviewHelper.h"

namespace QZ::MyCenter {

using Base::EventAggregator::QZBaseEventAggregator;
using SubServices::About::Analytics::AboutUsAnalytics;
using SubServices::About::UI::AboutUsOverlay;

namespace {

// The caller names E and the argument types are deduced, as in
// Publish<OnServiceOpened>(AboutUsServiceID).
template <class E, class... A>
void Publish(A&&... args) {
  QZBaseEventAggregator::GetEvent<E>().Publish(std::forward<A>(args)...);
}

}  // namespace

QZMyCenterAboutUsSubService::~QZMyCenterAboutUsSubService() {
  *_alive = false;
  // The teardown needs the event bus and the scene, so it runs only while a world exists. After an
  // earlier OnAllServicesDisabled it finds no handler and no overlay left to release.
  if (engine::World::TryCurrent()) HandleOnAllServicesDisabled();
}

void QZMyCenterAboutUsSubService::Initialize() {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(AboutUsOverlayName);
  engine::SceneObject* object = prototype ? engine::Instantiate(prototype) : nullptr;
  AboutUsOverlay* overlay = object ? object->GetComponent<AboutUsOverlay>() : nullptr;
  // Without the overlay the rest is skipped, so no button is registered for this load. An instance
  // lacking the component is destroyed here because no reference to it is kept.
  if (!overlay) {
    QZMyCenterLogger::LogError("QZMyCenterAboutUsSubService", "The template " + AboutUsOverlayName + " is missing.");
    if (object) engine::Object::Destroy(object);
    return;
  }
  overlay->Initialize();
  // The handlers capture this together with a weak pointer to _alive. Once the service is gone the
  // pointer has expired, and a late call returns before it touches this.
  const std::weak_ptr<bool> alive = _alive;
  auto bind = [alive, this, overlay](void (QZMyCenterAboutUsSubService::*handler)()) {
    return Base::Callback<>(overlay, [alive, this, handler] {
      if (!alive.expired()) (this->*handler)();
    });
  };
  overlay->OnBrandIntroductionButtonPressed.Add(bind(&QZMyCenterAboutUsSubService::OnBrandIntroduction));
  overlay->OnWriteReviewButtonPressed.Add(bind(&QZMyCenterAboutUsSubService::OnWriteReview));
  overlay->OnPrivacyPolicyButtonPressed.Add(bind(&QZMyCenterAboutUsSubService::OnPrivacyPolicy));
  overlay->OnNewsLetterButtonPressed.Add(bind(&QZMyCenterAboutUsSubService::OnNewsLetter));
  overlay->OnOverlayHidden.Add(bind(&QZMyCenterAboutUsSubService::OnOverlayHidden));
  _aboutUsOverlay = overlay;
  if (Base::QZBase* root = Base::QZBase::Instance()) {
    overlay->SetAppIconImage(root->RuntimeCoreData().myCenterInformationData.appIconPath);
  }
  // The data may have arrived before this overlay was made, during an earlier load for instance.
  // The flag is never reset, so a new overlay catches up here.
  if (_backendDataReceived) overlay->SetBackendDataIndicatorStateToReceived();

  engine::SceneObject* contentPrototype = engine::Resources::Get().LoadTemplate(AboutUsButtonContentName);
  engine::SceneObject* content = contentPrototype ? engine::Instantiate(contentPrototype) : nullptr;
  _aboutButtonContent = content ? content->GetComponent<engine::RectTransform>() : nullptr;
  _disabledHandler = [alive, this] {
    if (!alive.expired()) HandleOnAllServicesDisabled();
  };
  QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesDisabled>().Subscribe(_disabledHandler);
  Publish<Base::EventAggregator::OnSecondaryServiceInitialized>(AboutUsServiceID, AboutUsOrder,
                                                                 _aboutButtonContent.Get(), std::function<void()>([alive, this] {
                                                                   if (!alive.expired()) OnAboutButtonPressed();
                                                                 }));
}

// Works before or after Initialize: the struct is replaced whole, and without an overlay only the
// flag records the arrival. The tap handlers read _aboutData afresh, so new addresses apply even
// to an open page.
void QZMyCenterAboutUsSubService::ApplyBackendData(const QZMyCenterAboutData& data) {
  _aboutData = data;
  _backendDataReceived = true;
  if (AboutUsOverlay* overlay = _aboutUsOverlay.Get()) overlay->SetBackendDataIndicatorStateToReceived();
}

void QZMyCenterAboutUsSubService::OnAboutButtonPressed() {
  AboutUsOverlay* overlay = _aboutUsOverlay.Get();
  if (!overlay) return;
  overlay->Show();
  // Set before the event goes out, so that a listener asking IsShowing gets true. Multi-touch
  // stays off from here until OnOverlayHidden turns it on again.
  _isShowing = true;
  Publish<Base::EventAggregator::OnServiceOpened>(AboutUsServiceID);
  engine::Input::SetMultiTouchEnabled(false);
}

void QZMyCenterAboutUsSubService::OnBrandIntroduction() {
  AboutUsAnalytics::SendMyCenterAboutQZTapEvent();
  Publish<Base::EventAggregator::OnWebViewRequested>(_aboutData.brandIntroductionURL);
}

// Goes to the store helper with both the review address and the package name, not through a web
// view request as the three page links do.
void QZMyCenterAboutUsSubService::OnWriteReview() {
  AboutUsAnalytics::SendMyCenterWriteReviewTapEvent();
  SubServices::About::Utils::AboutUsAppReviewHelper::TryOpenAppPageInStore(_aboutData.appReviewURL,
                                                                          _aboutData.platformAppStorePackageName);
}

// This address has a default in QZMyCenterAboutData, so the button has a page to open even before
// back-end data arrives.
void QZMyCenterAboutUsSubService::OnPrivacyPolicy() {
  AboutUsAnalytics::SendMyCenterPrivacyPolicyTapEvent();
  Publish<Base::EventAggregator::OnWebViewRequested>(_aboutData.privacyURL);
}

void QZMyCenterAboutUsSubService::OnNewsLetter() {
  AboutUsAnalytics::SendMyCenterNewsletterTapEvent();
  Publish<Base::EventAggregator::OnWebViewRequested>(_aboutData.newsletterURL);
}

void QZMyCenterAboutUsSubService::OnOverlayHidden() {
  // The page hides itself once while it is made, before it was ever shown.
  if (!_isShowing) return;
  engine::Input::SetMultiTouchEnabled(true);
  // Cleared before the event, so listeners see the service as closed; a second hidden event then
  // stops at the check above and publishes nothing.
  _isShowing = false;
  Publish<Base::EventAggregator::OnServiceClosed>(AboutUsServiceID);
}

// Reached from the bus event and from the destructor, so each step tolerates having run before.
void QZMyCenterAboutUsSubService::HandleOnAllServicesDisabled() {
  if (_disabledHandler) {
    QZBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesDisabled>().Unsubscribe(_disabledHandler);
    _disabledHandler = {};
  }
  // The centre destroys the button it made around the content.
  _aboutButtonContent = nullptr;
  if (AboutUsOverlay* overlay = _aboutUsOverlay.Get()) {
    // The listeners go before the object does, so nothing the overlay raises while it is being
    // destroyed comes back into this service.
    overlay->OnBrandIntroductionButtonPressed.Clear();
    overlay->OnWriteReviewButtonPressed.Clear();
    overlay->OnPrivacyPolicyButtonPressed.Clear();
    overlay->OnNewsLetterButtonPressed.Clear();
    overlay->OnOverlayHidden.Clear();
    engine::Object::Destroy(overlay->GetSceneObject());
  }
  _aboutUsOverlay = nullptr;
  _isShowing = false;
}

}  // namespace QZ::MyCenter
