#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Callback.h"
#include "modules/mycenter/IQZMyCenterSubService.h"
#include "modules/mycenter/QZMyCenterData.h"
#include "modules/mycenter/about/AboutUsOverlay.h"

namespace QZ::MyCenter {

// The centre's first secondary button ("AboutUs", order 10) and its page: the app's version, the
// brand introduction, the store review, the privacy and newsletter pages.
class QZMyCenterAboutUsSubService : public IQZMyCenterSubService {
 public:
  inline static const std::string AboutUsServiceID = "AboutUs";
  inline static const std::string AboutUsButtonContentName = "AboutUsButtonContent";
  inline static const std::string AboutUsOverlayName = "AboutUsOverlay";
  static constexpr int AboutUsOrder = 10;

  QZMyCenterAboutUsSubService() = default;
  ~QZMyCenterAboutUsSubService() override;
  QZMyCenterAboutUsSubService(const QZMyCenterAboutUsSubService&) = delete;
  QZMyCenterAboutUsSubService& operator=(const QZMyCenterAboutUsSubService&) = delete;

  // At every load of the centre: a new page and button, registered with the centre.
  void Initialize();
  void ApplyBackendData(const QZMyCenterAboutData& data);
  bool IsShowing() const override { return _isShowing; }
  const QZMyCenterAboutData& Data() const { return _aboutData; }
  SubServices::About::UI::AboutUsOverlay* Overlay() const { return _aboutUsOverlay.Get(); }

 private:
  void OnAboutButtonPressed();
  void OnBrandIntroduction();
  void OnWriteReview();
  void OnPrivacyPolicy();
  void OnNewsLetter();
  void OnOverlayHidden();
  void HandleOnAllServicesDisabled();

  QZMyCenterAboutData _aboutData;
  engine::Ref<engine::RectTransform> _aboutButtonContent;
  engine::Ref<SubServices::About::UI::AboutUsOverlay> _aboutUsOverlay;
  Base::Callback<> _disabledHandler;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _backendDataReceived = false;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter
