/*
 * Takes a dung heap through its life: Start colours the splash and launches the fall, Landed
 * begins to listen for taps, OnTapped swells the heap and plays the splash, and Cleaned lowers the
 * hub's count and destroys the object. Each step is started by the end of the one before, so a tap
 * during the fall has no effect.
 */
#include "game/farm/brains/PoopScript.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/farm/brains/CowHerdHub.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void PoopScript::Start() {
  if (poopSplashEffect) {
    if (const FX* fx = poopSplashEffect->Effect()) {
      for (const auto& particles : fx->particles) {
        if (particles) particles->main.startColor = _poopColor;
      }
    }
  }
  engine::Transform* transform = GetTransform();
  // Set before Right is read below, because the landing point depends on the rotation.
  transform->SetEulerAngles({30.0f, 0.0f, 0.0f});
  const engine::Vector3 p = transform->Position();
  engine::Vector3 e = p + transform->Right();
  e.y = 0.0f;
  // The height is half the start height plus 0.5, which bends the path into an arc. From p (2, 3,
  // 0) to e (3, 0, 0) the middle is (2.5, 2, 0), half a unit above the straight line.
  const engine::Vector3 middle{(p.x + e.x) * 0.5f, p.y * 0.5f + 0.5f, (p.z + e.z) * 0.5f};
  const std::vector<engine::Vector3> points{middle, e};
  engine::Tweens::Path(transform, points, kFallTime, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
      .SetEase(engine::Ease::InSine)
      .OnComplete([this] { Landed(); });
}

void PoopScript::Landed() {
  if (raycastReceiver) tapToken_ = raycastReceiver->OnTouch.Add(this, [this](QZCommon::QZRaycastHit hit) { OnTapped(hit); });
}

void PoopScript::OnTapped(QZCommon::QZRaycastHit /*hit*/) {
  if (cleaning_) return;
  cleaning_ = true;
  if (raycastReceiver) raycastReceiver->OnTouch.Remove(tapToken_);
  engine::Tweens::Scale(GetTransform(), 1.3f, 0.3f).OnComplete([this] {
    // Only the graphics are hidden; the object itself must live on for the delayed Cleaned call.
    if (graphicsObj) graphicsObj->SetActive(false);
    if (poopSplashEffect) poopSplashEffect->Play(0.0f);
    MinigameSoundPlayer::Play("CleanPoo");
    Helper::Invoke(this, [this] { Cleaned(); }, 1.0f);
  });
}

void PoopScript::Cleaned() {
  // With no hub there is no count to lower, but the heap is still destroyed.
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->SetNoOfPoops(hub->NoOfPoops() - 1);
  engine::Object::Destroy(GetSceneObject());
}

}  // namespace farm
