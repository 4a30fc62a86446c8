/*
 * Controls the centre's screen: the open button, the parents' lock in front of the pages, the
 * full-screen overlay, the camera and the list of services. A tap on the open button marks the
 * centre as showing and asks the lock; the outcome either opens the overlay or takes the mark
 * back. _isShowing ties these parts together, as the Escape key and the camera both depend on it.
 * Services are added under a unique ID, and the same ID removes them.
 */
#include "modules/mycenter/ui/QZMyCenterUI.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/root/QZBase.h"
#include "modules/mycenter/QZMyCenterAnalytics.h"
#include "modules/mycenter/QZMyCenterLogger.h"
#include "modules/parentslock/QZParentsLockManager.h"

namespace QZ::MyCenter::Core::UI {

void QZMyCenterUI::Initialize() {
  engine::SceneObject* object = GetSceneObject();
  _scrollRect = object->GetComponentInChildren<engine::ScrollRect>(true);
  _openCenterButton = object->GetComponentInChildren<OpenCenterButton>(true);
  if (OpenCenterButton* open = _openCenterButton.Get()) {
    open->Initialize();
    // Holds a reference that is tested on each click, so a click after this component is gone does
    // nothing.
    open->AddOnClickListener([self = engine::Ref<QZMyCenterUI>(this)] {
      if (self) self->OnOpenCenterButtonPressed();
    });
  }
  if (QZMyCenterUIButton* close = _closeCenterButton.Get()) {
    close->Initialize();
    close->AddOnClickListener([self = engine::Ref<QZMyCenterUI>(this)] {
      if (self) self->HideFullScreenOverlay();
    });
  }
  if (auto* primary = _primaryServiceObjectController.Get()) primary->Clear();
  if (auto* secondary = _secondaryServiceObjectController.Get()) secondary->Clear();
  // Cleared along with the controllers: an ID left here would make CanAddNewObject refuse the same
  // service on the next load.
  _activeServiceObjects.clear();
}

void QZMyCenterUI::OnOpenCenterButtonPressed() {
  // Also stops a second tap from asking the lock again while something is on screen.
  if (Base::QZBase::IsOnScreen()) return;
  QZMyCenterAnalytics::SendMyCenterEntryTapEvent();
  // The centre counts as on screen while the lock asks, so nothing else takes the screen meanwhile.
  _isShowing = true;
  OnUIToggled.Invoke();
  ParentsLock::QZParentsLockManager::Show(Base::Callback<bool>(this, [self = engine::Ref<QZMyCenterUI>(this)](
                                                                          bool passed) {
                                            if (self) self->OnParentsLockOutcome(passed);
                                          }),
                                          false);
}

void QZMyCenterUI::OnParentsLockOutcome(bool passed) {
  if (passed) {
    QZMyCenterAnalytics::SendMyCenterEnterEvent();
    ShowFullScreenOverlay();
    return;
  }
  QZMyCenterAnalytics::SendMyCenterEnterFailEvent();
  // Takes back the mark set on the tap and raises the event again, so listeners see the centre
  // leave the screen. A pass raises nothing here, since the mark has been up since the tap.
  _isShowing = false;
  OnUIToggled.Invoke();
}

void QZMyCenterUI::ShowFullScreenOverlay() {
  _isShowing = true;
  if (engine::SceneObject* overlay = _fullScreenOverlay.Get()) overlay->SetActive(true);
  // Each opening starts the list at its beginning, not where it was last left.
  if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
  // One finger at a time on the parents' pages.
  engine::Input::SetMultiTouchEnabled(false);
}

void QZMyCenterUI::HideFullScreenOverlay() {
  _isShowing = false;
  if (engine::SceneObject* overlay = _fullScreenOverlay.Get()) overlay->SetActive(false);
  // Needs _isShowing to be false already, as the camera is kept on while the centre is showing.
  TryToggleCamera(false);
  engine::Input::SetMultiTouchEnabled(true);
  OnUIToggled.Invoke();
}

void QZMyCenterUI::Update() {
  if (_isShowing && engine::Input::GetKeyDown(engine::KeyCode::Escape)) HideFullScreenOverlay();
}

void QZMyCenterUI::ToggleSettingsButton(bool show, bool instantly) {
  // The button goes first: after an instant hide the camera check below should see its new state.
  if (OpenCenterButton* open = _openCenterButton.Get()) open->ToggleButton(show, instantly);
  TryToggleCamera(show);
}

// Switching on is done at once, but switching off is only a request: it is met when neither the
// centre nor the open button is up.
void QZMyCenterUI::TryToggleCamera(bool toggle) {
  engine::SceneObject* camera = _myCenterCameraObject.Get();
  if (!camera) return;
  if (toggle) {
    if (!camera->ActiveInHierarchy()) camera->SetActive(true);
    return;
  }
  // An animated hide leaves the button up for a while, and the camera with it.
  OpenCenterButton* open = _openCenterButton.Get();
  const bool buttonUp = open && open->GetSceneObject()->ActiveInHierarchy();
  if (!_isShowing && !buttonUp) camera->SetActive(false);
}

void QZMyCenterUI::Dispose() {
  if (OpenCenterButton* open = _openCenterButton.Get()) open->Dispose();
}

bool QZMyCenterUI::CanAddNewObject(const std::string& id) const {
  if (!_activeServiceObjects.contains(id)) return true;
  QZMyCenterLogger::LogError(CLASS_NAME, "A service with the ID: " + id + " already exists in My Center.");
  return false;
}

void QZMyCenterUI::Record(const std::string& id, std::shared_ptr<ServiceObject> entry) {
  // A controller that returns no entry leaves the ID free, so the service can be added again
  // later.
  if (entry) _activeServiceObjects[id] = std::move(entry);
}

void QZMyCenterUI::AddPrimaryService(const std::string& id, int order, engine::Button* button) {
  // A taken ID is logged, while a missing button is passed over silently.
  if (!CanAddNewObject(id) || !button) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(button->GetSceneObject()->GetTransform());
  if (auto* primary = _primaryServiceObjectController.Get()) Record(id, primary->AddNewServiceObject(id, order, rect));
}

void QZMyCenterUI::AddSecondaryService(const std::string& id, int order, engine::RectTransform* content,
                                       std::function<void()> onClick) {
  // Checked before the controller builds anything, so a duplicate leaves no second object in the
  // list.
  if (!CanAddNewObject(id)) return;
  if (auto* secondary = _secondaryServiceObjectController.Get()) {
    Record(id, secondary->AddNewSecondaryServiceObject(id, order, content, std::move(onClick)));
  }
}

void QZMyCenterUI::AddCustomSecondaryService(const std::string& id, int order, engine::Button* button) {
  if (!CanAddNewObject(id) || !button) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(button->GetSceneObject()->GetTransform());
  if (auto* secondary = _secondaryServiceObjectController.Get()) {
    Record(id, secondary->AddNewServiceObject(id, order, rect));
  }
}

void QZMyCenterUI::RemoveServiceObject(const std::string& id) {
  auto it = _activeServiceObjects.find(id);
  if (it == _activeServiceObjects.end()) return;
  // The copy keeps the entry alive once the map has let go of it. Erasing comes before Remove, so
  // the ID is already free while the object is being taken down, and a second removal of it finds
  // nothing.
  const std::shared_ptr<ServiceObject> entry = it->second;
  _activeServiceObjects.erase(it);
  entry->Remove();
}

}  // namespace QZ::MyCenter::Core::UI
