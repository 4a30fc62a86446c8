/*
 * Settings for a pop-up whose header picture is chosen by name; the manager turns HeaderIcon into
 * a resource path when it opens a box.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/ui/popups/HeaderIcons.h"
#include "framework/ui/popups/QZGenericPopupBaseConfiguration.h"

namespace QZ::Base::UI {

// A generic pop-up with one of the named header pictures.
class QZGenericPopupConfiguration : public QZGenericPopupBaseConfiguration {
 public:
  HeaderIcons HeaderIcon = HeaderIcons::None;

  QZGenericPopupConfiguration() = default;
  // Five arguments make a one-button pop-up, because Button2Text goes to the base empty. A sixth,
  // the second button's text, selects the overload below.
  QZGenericPopupConfiguration(std::string messageText, std::string button1Text, HeaderIcons headerIcon,
                              bool isScalable, bool isTransparent)
      : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(button1Text), {}, isScalable,
                                        isTransparent),
        HeaderIcon(headerIcon) {}
  QZGenericPopupConfiguration(std::string messageText, std::string button1Text, std::string button2Text,
                              HeaderIcons headerIcon, bool isScalable, bool isTransparent)
      : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(button1Text), std::move(button2Text),
                                        isScalable, isTransparent),
        HeaderIcon(headerIcon) {}

  // Fixed for this class, so code holding just the base type can tell which kind of header it has.
  PopupConfigurationType ConfigurationType() const override { return PopupConfigurationType::Default; }
};

}  // namespace QZ::Base::UI
