#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "framework/ui/popups/QZGenericPopupConfiguration.h"
#include "framework/ui/popups/QZGenericPopupCustomConfiguration.h"
#include "framework/ui/popups/QZGenericPopupUI.h"

namespace QZ::Base::UI {

// The framework's modal message box: a message, one or two buttons and a header picture. One box at a
// time; a request while one shows joins it, and its callback hears that box's answer. The callback
// gets true for button one, false for button two or the back key.
//
// The box is closed, and the service ready for a new one, before any callback runs, so a callback may
// open the next pop-up.
class QZGenericPopupManager {
 public:
  using Callback = QZ::Base::Callback<bool>;

  static constexpr const char* GenericPopupResourcePath = "QZGenericPopup";
  static constexpr const char* GenericPopupFixedSizeResourcePath = "QZGenericPopupFixedSize";
  static constexpr const char* GenericPopupHeaderIconsResourcePath = "PopupHeaderIcons/";

  static void ShowPopup(const QZGenericPopupConfiguration& configuration, Callback callback = {});
  static void ShowPopup(const QZGenericPopupCustomConfiguration& configuration, Callback callback = {});
  static bool IsShowing();

  // The callbacks of the shown box, its own and those that joined it.
  QZ::Base::Action<bool> PopupButtonOneTapped;

 private:
  struct Instance : engine::WorldService {
    std::shared_ptr<QZGenericPopupManager> genericPopupManager;
  };
  static std::shared_ptr<QZGenericPopupManager>& Current();
  // Joins the shown box, or opens one for `configuration`; the box's UI when a new one opened.
  static QZGenericPopupUI* Open(const QZGenericPopupBaseConfiguration& configuration, Callback& callback);
  static void OnButton(const std::weak_ptr<QZGenericPopupManager>& box, bool result);

  bool _isShowing = false;
  engine::Ref<QZGenericPopupUI> _genericPopupUI;
};

}  // namespace QZ::Base::UI
