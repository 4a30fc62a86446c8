#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QZ::MyCenter::SubServices::About::UI {

// The about page's version pop-up: the framework's version and each enabled module's, and a paw
// that turns its colour once back-end data has arrived.
class AboutUsVersionInfoPopup : public engine::Component {
  ENGINE_TYPE(AboutUsVersionInfoPopup, engine::Component)

 public:
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _content;
  engine::Ref<engine::Image> _paw;
  engine::Color _backendDataReceivedColor = engine::Color::White();

  static void Reflect(engine::Fields<AboutUsVersionInfoPopup>& f) {
    f.Add("_title", &AboutUsVersionInfoPopup::_title)
        .Add("_content", &AboutUsVersionInfoPopup::_content)
        .Add("_paw", &AboutUsVersionInfoPopup::_paw)
        .Add("_backendDataReceivedColor", &AboutUsVersionInfoPopup::_backendDataReceivedColor);
  }

  bool IsBehaviour() const override { return false; }

  void Initialize();
  void Show();
  void SetPawToBackendDataReceivedColor();

  // "Base - <version>" and one "<short id> - <version>" line per enabled module, in the
  // configuration's order.
  static std::string BuildContent();
  // "QZMyCenter" gives "MC", "QZAnalytics" "Ana": the capitals and digits after the "QZ" when
  // there are several, else the first three characters.
  static std::string ShortIdentifier(const std::string& moduleKey);
};

}  // namespace QZ::MyCenter::SubServices::About::UI
