#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Action.h"
#include "modules/mycenter/core/SecondaryServiceObjectController.h"
#include "modules/mycenter/core/ServiceObjectController.h"
#include "modules/mycenter/ui/OpenCenterButton.h"
#include "modules/mycenter/ui/QZMyCenterUIButton.h"

namespace QZ::MyCenter::Core::UI {

// The centre's screen on the start screen: the open button, the parental-lock step behind it, the
// full-screen overlay with the two service lists, its close button and the back key, and the camera
// that draws it all.
class QZMyCenterUI : public engine::Component {
  ENGINE_TYPE(QZMyCenterUI, engine::Component)

 public:
  inline static const std::string CLASS_NAME = "QZMyCenterUI";

  engine::Ref<engine::SceneObject> _myCenterCameraObject;
  engine::Ref<engine::SceneObject> _fullScreenOverlay;
  engine::Ref<QZMyCenterUIButton> _closeCenterButton;
  engine::Ref<ServiceObjectController> _primaryServiceObjectController;
  engine::Ref<SecondaryServiceObjectController> _secondaryServiceObjectController;

  static void Reflect(engine::Fields<QZMyCenterUI>& f) {
    f.Add("_myCenterCameraObject", &QZMyCenterUI::_myCenterCameraObject)
        .Add("_fullScreenOverlay", &QZMyCenterUI::_fullScreenOverlay)
        .Add("_closeCenterButton", &QZMyCenterUI::_closeCenterButton)
        .Add("_primaryServiceObjectController", &QZMyCenterUI::_primaryServiceObjectController)
        .Add("_secondaryServiceObjectController", &QZMyCenterUI::_secondaryServiceObjectController);
  }

  // The overlay is shown, or the open button's lock step is pending.
  bool IsShowing() const { return _isShowing; }
  // Raised when the open-button step starts or fails and when the overlay hides.
  Base::Action<> OnUIToggled;

  void Initialize();
  void ShowFullScreenOverlay();
  void HideFullScreenOverlay();
  void ToggleSettingsButton(bool show, bool instantly);
  void Dispose();

  // Registrations; a second one of an id is refused with an error and the first stays.
  void AddPrimaryService(const std::string& id, int order, engine::Button* button);
  void AddSecondaryService(const std::string& id, int order, engine::RectTransform* content,
                           std::function<void()> onClick);
  void AddCustomSecondaryService(const std::string& id, int order, engine::Button* button);
  // An unknown id is ignored.
  void RemoveServiceObject(const std::string& id);
  bool HasService(const std::string& id) const { return _activeServiceObjects.contains(id); }

  engine::ScrollRect* ScrollView() const { return _scrollRect.Get(); }
  OpenCenterButton* OpenButton() const { return _openCenterButton.Get(); }

  void Update() override;

 private:
  void OnOpenCenterButtonPressed();
  void OnParentsLockOutcome(bool passed);
  void TryToggleCamera(bool toggle);
  bool CanAddNewObject(const std::string& id) const;
  void Record(const std::string& id, std::shared_ptr<ServiceObject> entry);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<OpenCenterButton> _openCenterButton;
  std::map<std::string, std::shared_ptr<ServiceObject>> _activeServiceObjects;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter::Core::UI
