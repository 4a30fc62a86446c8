/*
 * Shows and hides an object by scaling it to 1 or 0, with its activation and tappability kept in
 * step. Show activates the object first and allows taps last; Hide refuses taps first and
 * deactivates last. Both begin by stopping earlier motions, so the latest call decides the final
 * state.
 */
#include "modules/mycenter/ui/ScaleToggle.h"

#include "engine/core/Ref.h"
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

void ScaleToggle::StopMotions() {
  // Completions are left out because that of a stopped Hide would switch off an object that Show
  // has just brought back. Without a tween manager there is nothing to stop.
  if (auto* tweens = GetSceneObject()->GetComponent<Base::Tween::QZTweenObjManager>()) tweens->StopAll(false);
}

void ScaleToggle::Show(bool instantly) {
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
  // Only the target scale is given; nothing here sets the scale back to zero before the object
  // grows.
  QZTweenTransform::QZScale(transform, engine::Vector3(1, 1, 1), _scaleDuration, _scaleUpEase,
                            Base::Callback<>(this, [self = engine::Ref<ScaleToggle>(this)] {
                              if (self) self->ToggleInteractable(true);
                            }));
}

void ScaleToggle::Hide(bool instantly) {
  StopMotions();
  // Refused before either branch, so a tap cannot land while the object shrinks.
  ToggleInteractable(false);
  engine::SceneObject* object = GetSceneObject();
  engine::Transform* transform = object->GetTransform();
  if (instantly) {
    transform->SetLocalScale(engine::Vector3(0, 0, 0));
    object->SetActive(false);
    return;
  }
  QZTweenTransform::QZScale(transform, engine::Vector3(0, 0, 0), _scaleDuration, _scaleDownEase,
                            Base::Callback<>(this, [self = engine::Ref<ScaleToggle>(this)] {
                              // The object stays active until the shrinking ends, since switching
                              // it off at the start would hide the motion.
                              if (self) self->GetSceneObject()->SetActive(false);
                            }));
}

}  // namespace QZ::MyCenter::Core::UI
