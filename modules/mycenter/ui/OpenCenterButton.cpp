#include "modules/mycenter/ui/OpenCenterButton.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/tween/QZTweenObjManager.h"
#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::MyCenter::Core::UI {

using Base::Tween::QZTweenEaseType;
using Base::Tween::QZTweenTransform;

namespace {

constexpr QZTweenEaseType _scaleUpEase = QZTweenEaseType::StrongOut;
constexpr QZTweenEaseType _scaleDownEase = QZTweenEaseType::StrongIn;

}  // namespace

void OpenCenterButton::Initialize() {
  _button = GetSceneObject()->GetComponentInChildren<engine::Button>(true);
  Hide(true);
}

void OpenCenterButton::AddOnClickListener(std::function<void()> onClickAction) {
  if (engine::Button* button = _button.Get(); button && onClickAction) {
    button->onClick.AddListener(this, [onClickAction = std::move(onClickAction)] { onClickAction(); });
  }
}

void OpenCenterButton::ToggleButton(bool show, bool instantly) {
  if (show) Show(instantly);
  else Hide(instantly);
}

void OpenCenterButton::StopMotions() {
  if (auto* tweens = GetSceneObject()->GetComponent<Base::Tween::QZTweenObjManager>()) tweens->StopAll(false);
}

void OpenCenterButton::Dispose() { StopMotions(); }

void OpenCenterButton::Show(bool instantly) {
  StopMotions();
  engine::SceneObject* object = GetSceneObject();
  object->SetActive(true);
  engine::Transform* transform = object->GetTransform();
  if (instantly) {
    transform->SetLocalScale(engine::Vector3(1, 1, 1));
    ToggleInteractable(true);
    return;
  }
  // Not tappable until it has grown to full size.
  ToggleInteractable(false);
  QZTweenTransform::QZScale(transform, engine::Vector3(1, 1, 1), _scaleDuration, _scaleUpEase,
                            Base::Callback<>(this, [self = engine::Ref<OpenCenterButton>(this)] {
                              if (self) self->ToggleInteractable(true);
                            }));
}

void OpenCenterButton::Hide(bool instantly) {
  StopMotions();
  ToggleInteractable(false);
  engine::SceneObject* object = GetSceneObject();
  engine::Transform* transform = object->GetTransform();
  if (instantly) {
    transform->SetLocalScale(engine::Vector3(0, 0, 0));
    object->SetActive(false);
    return;
  }
  QZTweenTransform::QZScale(transform, engine::Vector3(0, 0, 0), _scaleDuration, _scaleDownEase,
                            Base::Callback<>(this, [self = engine::Ref<OpenCenterButton>(this)] {
                              if (self) self->GetSceneObject()->SetActive(false);
                            }));
}

void OpenCenterButton::ToggleInteractable(bool toggle) {
  if (engine::Button* button = _button.Get()) button->SetInteractable(toggle);
}

}  // namespace QZ::MyCenter::Core::UI
