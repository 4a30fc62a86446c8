#pragma once
#include <string>
#include <utility>

#include "framework/ui/popups/PopupConfigurationType.h"

namespace QZ::Base::UI {

// What a generic pop-up shows, filled by the caller. An empty Button2Text means one button;
// IsScalable picks the template that scales with the screen, IsTransparent the clear background.
class QZGenericPopupBaseConfiguration {
 public:
  virtual ~QZGenericPopupBaseConfiguration() = default;

  std::string MessageText;
  std::string Button1Text;
  std::string Button2Text;
  bool IsScalable = false;
  bool IsTransparent = false;

  virtual PopupConfigurationType ConfigurationType() const = 0;

 protected:
  QZGenericPopupBaseConfiguration() = default;
  QZGenericPopupBaseConfiguration(std::string messageText, std::string button1Text, std::string button2Text,
                                  bool isScalable, bool isTransparent)
      : MessageText(std::move(messageText)),
        Button1Text(std::move(button1Text)),
        Button2Text(std::move(button2Text)),
        IsScalable(isScalable),
        IsTransparent(isTransparent) {}
};

}  // namespace QZ::Base::UI
