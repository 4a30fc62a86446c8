#pragma once
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "toolkit/input/QZRaycastHit.h"

namespace QZCommon {

class QZRaycastCamera;
class QZRaycastReceiver;

// Casts the sender's touches through the registered raycast cameras, deepest camera first, and
// raises the events of the receiver on the first collider hit. Listens to the sender while a
// camera is registered (or after EnableRaycast).
//
// One slot, shared by all fingers, remembers the receiver of the latest press; a release over
// that receiver is its tap. Every touch-up clears the slot, wherever the finger was.
class QZRaycaster {
 public:
  // Whether moving and resting touches are cast at all.
  static bool DetectMove();
  static void SetDetectMove(bool detect);
  // The receiver of the latest press, or null (also once it is destroyed).
  static QZRaycastReceiver* LastTouchedDetector();
  // Highest camera depth first.
  static std::vector<QZRaycastCamera*> RaycastCameras();
  static bool IsListening();

  static void AddRaycastCamera(QZRaycastCamera* camera);
  static void RemoveRaycastCamera(QZRaycastCamera* camera);
  static void EnableRaycast();
  static void DisableRaycast();

 private:
  static void Listen();
  static void Unlisten();
  static void OnTouchDown(QZTouch touch);
  static void OnTouching(QZTouch touch);
  static void OnTouchUp(QZTouch touch);
  static void Cast(const QZTouch& touch);
  // The nearest collider hit through the first camera that hits anything.
  static bool FindHit(const QZTouch& touch, engine::RaycastHit& hit, engine::Camera*& camera);
};

}  // namespace QZCommon
