/*
 * Turns a tween call into one QZTweenMotionParams record and hands it to the queue of the
 * transform's object. The short overloads fill in the default duration, and a linear ease where
 * none was given, then forward to the longest overload for the same pointer type. That one builds
 * the record with Record and passes it to Queue, which finds or adds the object's
 * QZTweenObjManager. Space and transform type in the record decide which property the motion
 * drives, so they must match the overload's promise.
 */
#include "framework/ui/tween/QZTweenTransform.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/tween/QZTweenObjManager.h"

namespace QZ::Base::Tween {

namespace {

using Ease = QZTweenEaseType;
using Space = QZTweenMotionSpace;
using Kind = QZTweenMotionTransformType;
using Type = QZTweenMotionType;

constexpr float kDefault = QZTweenTransform::DEFAULT_DURATION;

// Widens a rectangle's target to the three numbers a record holds: (120, 40) becomes (120, 40, 0).
// The move and scale motions drop the z again when they write to a rectangle.
engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

// Reuses the manager already on the object, since a second one would keep its own queue and let
// two motions drive the object at once. The transform must not be null; Queue checks that first.
QZTweenObjManager* ManagerOf(engine::Transform* transform) {
  engine::SceneObject* object = transform->GetSceneObject();
  if (auto* manager = object->GetComponent<QZTweenObjManager>()) return manager;
  return object->AddComponent<QZTweenObjManager>();
}

}  // namespace

// Fills the fields that the motions have in common. Axis and magnitude keep their defaults here,
// so the shake overloads set them on the returned record before queueing it.
QZTweenMotionParams QZTweenTransform::Record(QZTweenMotionType type, QZTweenMotionSpace space,
                                             QZTweenMotionTransformType transformType, engine::Vector3 target,
                                             float duration, QZTweenEaseType easeType, OnFinished onMotionFinished) {
  QZTweenMotionParams record;
  record.motionType = type;
  record.motionSpace = space;
  record.transformType = transformType;
  record.targetVector = target;
  record.duration = duration;
  record.easeType = easeType;
  record.onMotionFinished = std::move(onMotionFinished);
  return record;
}

// The last step of each tween call. Without a transform there is no object to hold a queue, so the
// request is logged and dropped, and its callback is not called.
void QZTweenTransform::Queue(engine::Transform* transform, const QZTweenMotionParams& record) {
  if (!transform) {
    engine::Log::Error("QZTweenTransform: a motion was asked for without a transform");
    return;
  }
  ManagerOf(transform)->RunMotion(record);
}

// Move: world position.
void QZTweenTransform::QZMove(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished) {
  QZMove(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZMove(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                              OnFinished onMotionFinished) {
  QZMove(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZMove(engine::Transform* transform, engine::Vector3 target, float duration,
                              QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // GLOBAL makes the move motion use the world position. GENERAL fits rectangles too, because the
  // anchored position is used only with LOCAL.
  Queue(transform, Record(Type::MOVE, Space::GLOBAL, Kind::GENERAL, target, duration, easeType,
                          std::move(onMotionFinished)));
}

// Local move: local position, or a rectangle's anchored position.
void QZTweenTransform::QZMoveLocal(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished) {
  QZMoveLocal(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZMoveLocal(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                                   OnFinished onMotionFinished) {
  QZMoveLocal(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZMoveLocal(engine::Transform* transform, engine::Vector3 target, float duration,
                                   QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // GENERAL keeps this on the local position, even when the pointer refers to a rectangle; the
  // RectTransform overload is the one that drives the anchored position.
  Queue(transform, Record(Type::MOVE, Space::LOCAL, Kind::GENERAL, target, duration, easeType,
                          std::move(onMotionFinished)));
}
void QZTweenTransform::QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target,
                                   OnFinished onMotionFinished) {
  // The pointer type picks the overload, so this stays with the rectangle version and its
  // two-number target.
  QZMoveLocal(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target, QZTweenEaseType easeType,
                                   OnFinished onMotionFinished) {
  QZMoveLocal(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target, float duration,
                                   QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // Both LOCAL and RECT are needed here: the move motion uses the anchored position only when the
  // two come together.
  Queue(transform, Record(Type::MOVE, Space::LOCAL, Kind::RECT, Flat(target), duration, easeType,
                          std::move(onMotionFinished)));
}

// Scale: local scale, or a rectangle's size.
void QZTweenTransform::QZScale(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished) {
  QZScale(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZScale(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                               OnFinished onMotionFinished) {
  QZScale(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZScale(engine::Transform* transform, engine::Vector3 target, float duration,
                               QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // The scale motion tests no space, so NONE is enough; the transform type alone separates scale
  // from size.
  Queue(transform, Record(Type::SCALE, Space::NONE, Kind::GENERAL, target, duration, easeType,
                          std::move(onMotionFinished)));
}
void QZTweenTransform::QZScale(engine::RectTransform* transform, engine::Vector2 target, OnFinished onMotionFinished) {
  QZScale(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZScale(engine::RectTransform* transform, engine::Vector2 target, QZTweenEaseType easeType,
                               OnFinished onMotionFinished) {
  QZScale(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZScale(engine::RectTransform* transform, engine::Vector2 target, float duration,
                               QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // The target is a size and not a factor: (200, 50) ends with a size delta of 200 by 50, while
  // the local scale is left alone.
  Queue(transform, Record(Type::SCALE, Space::NONE, Kind::RECT, Flat(target), duration, easeType,
                          std::move(onMotionFinished)));
}

// Rotate: local Euler angles.
void QZTweenTransform::QZRotate(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished) {
  QZRotate(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZRotate(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                                OnFinished onMotionFinished) {
  QZRotate(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZRotate(engine::Transform* transform, engine::Vector3 target, float duration,
                                QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // The target is a set of angles to reach, not an amount to turn by. As the angles are plain
  // numbers, going from 350 to 10 degrees the short way takes a target of 370.
  Queue(transform, Record(Type::ROTATE, Space::NONE, Kind::GENERAL, target, duration, easeType,
                          std::move(onMotionFinished)));
}
void QZTweenTransform::QZRotate(engine::RectTransform* transform, engine::Vector3 target,
                                OnFinished onMotionFinished) {
  QZRotate(transform, target, kDefault, Ease::LinearNone, std::move(onMotionFinished));
}
void QZTweenTransform::QZRotate(engine::RectTransform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                                OnFinished onMotionFinished) {
  QZRotate(transform, target, kDefault, easeType, std::move(onMotionFinished));
}
void QZTweenTransform::QZRotate(engine::RectTransform* transform, engine::Vector3 target, float duration,
                                QZTweenEaseType easeType, OnFinished onMotionFinished) {
  // The target keeps its z, unlike a rectangle's move or size, because a flat element usually
  // turns about that axis.
  Queue(transform, Record(Type::ROTATE, Space::NONE, Kind::RECT, target, duration, easeType,
                          std::move(onMotionFinished)));
}

// Shake: local position, or a rectangle's anchored position.
void QZTweenTransform::QZShake(engine::Transform* transform, Axis axis, float magnitude, OnFinished onMotionFinished) {
  // A single number is the magnitude; with two, the duration comes first. So 5 alone shakes for
  // one second with magnitude 5, while 5 and 2 shake for five seconds with magnitude 2.
  QZShake(transform, axis, kDefault, magnitude, std::move(onMotionFinished));
}
void QZTweenTransform::QZShake(engine::Transform* transform, Axis axis, float duration, float magnitude,
                               OnFinished onMotionFinished) {
  // The zero target is a filler: the shake motion works around the position it reads when it
  // starts and does not look at the target.
  QZTweenMotionParams record = Record(Type::SHAKE, Space::LOCAL, Kind::GENERAL, engine::Vector3::Zero(), duration,
                                      Ease::LinearNone, std::move(onMotionFinished));
  record.axis = axis;
  record.magnitude = magnitude;
  Queue(transform, record);
}
void QZTweenTransform::QZShake(engine::RectTransform* transform, Axis axis, float magnitude,
                               OnFinished onMotionFinished) {
  QZShake(transform, axis, kDefault, Ease::LinearNone, magnitude, std::move(onMotionFinished));
}
void QZTweenTransform::QZShake(engine::RectTransform* transform, Axis axis, float duration, QZTweenEaseType easeType,
                               float magnitude, OnFinished onMotionFinished) {
  // RECT makes the shake read and write the anchored position. The ease shapes how the strength
  // grows with progress, not a path to a target.
  QZTweenMotionParams record = Record(Type::SHAKE, Space::LOCAL, Kind::RECT, engine::Vector3::Zero(), duration,
                                      easeType, std::move(onMotionFinished));
  record.axis = axis;
  record.magnitude = magnitude;
  Queue(transform, record);
}

// Looks for a manager without adding one, so stopping an object that was never tweened changes
// nothing. Passing false ends the motion without its callback.
void QZTweenTransform::StopCurrent(engine::Transform* transform) {
  if (!transform) return;
  if (auto* manager = transform->GetSceneObject()->GetComponent<QZTweenObjManager>()) manager->StopCurrent(false);
}

// Accepts null like StopCurrent. The manager itself stays on the object, with an empty queue,
// ready for the next tween.
void QZTweenTransform::StopAll(engine::Transform* transform) {
  if (!transform) return;
  if (auto* manager = transform->GetSceneObject()->GetComponent<QZTweenObjManager>()) manager->StopAll(false);
}

}  // namespace QZ::Base::Tween
