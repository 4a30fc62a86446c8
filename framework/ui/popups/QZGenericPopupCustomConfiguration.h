/*
 * Settings for a pop-up whose header comes from a UI object the caller supplies, with the same
 * texts and flags as the kind that names a picture.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/popups/QZGenericPopupBaseConfiguration.h"

namespace QZ::Base::UI {

// A generic pop-up whose header is a copy of the caller's own UI object.
class QZGenericPopupCustomConfiguration : public QZGenericPopupBaseConfiguration {
 public:
  // The manager reads this once, when it opens a new box; a request that joins a shown box leaves
  // it unread. Default construction leaves it empty.
  engine::Ref<engine::RectTransform> CustomHeaderIconRectTransform;

  QZGenericPopupCustomConfiguration() = default;
  // The one-button form: the second text goes to the base empty. The header object is the third
  // argument here and the fourth in the overload below.
  QZGenericPopupCustomConfiguration(std::string messageText, std::string button1Text,
                                    engine::RectTransform* customHeaderIconRectTransform, bool isScalable,
                                    bool isTransparent)
      : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(button1Text), {}, isScalable,
                                        isTransparent),
        CustomHeaderIconRectTransform(customHeaderIconRectTransform) {}
  QZGenericPopupCustomConfiguration(std::string messageText, std::string button1Text, std::string button2Text,
                                    engine::RectTransform* customHeaderIconRectTransform, bool isScalable,
                                    bool isTransparent)
      : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(button1Text), std::move(button2Text),
                                        isScalable, isTransparent),
        CustomHeaderIconRectTransform(customHeaderIconRectTransform) {}

  // Lets code that holds a base reference choose the matching derived type.
  PopupConfigurationType ConfigurationType() const override { return PopupConfigurationType::Custom; }
};

}  // namespace QZ::Base::UI
