#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "toolkit/input/QZTouch.h"

namespace QZCommon {

class QZTouchEventSender;
class TextureDrawer;

// Routes the sender's touches to the painting drawers: casts from the painting camera through
// the finger, turns the hit's texture coordinate into a texel point and calls the hit drawer.
// Probe rays half a brush around the hit let a stamp reach a neighbouring mesh across a seam.
// One router exists while at least one drawer is subscribed.
class PaintingRaycaster {
 public:
  struct RaycastData {
    engine::Vector3 raycastPosition;  // world point to probe
    engine::Vector2 stampOffset;      // texels added to the probe's texel point
  };
  // Drawer to texel point, in the order found.
  using DrawerPoints = std::vector<std::pair<engine::Ref<TextureDrawer>, engine::Vector2>>;

  // Made on first access; null when the touch event sender is gone (end of the run).
  static PaintingRaycaster* Instance();
  // The router if one exists, without making one.
  static PaintingRaycaster* Existing();
  static void Subscribe(TextureDrawer* drawer);
  // The last drawer out stops the router listening and drops it.
  static void Unsubscribe(TextureDrawer* drawer);
  static std::vector<TextureDrawer*> ActiveDrawers();

  DrawerPoints GetinvolvedTexturesDictionary(engine::Vector2 screenPoint) const;
  std::vector<RaycastData> GetRaycastData(const TextureDrawer& drawer, engine::Vector3 worldPoint) const;

  std::vector<TextureDrawer*> LastTouchedTextures() const;

  explicit PaintingRaycaster(QZTouchEventSender& sender);
  ~PaintingRaycaster();
  PaintingRaycaster(const PaintingRaycaster&) = delete;
  PaintingRaycaster& operator=(const PaintingRaycaster&) = delete;

 private:
  void StopListening();
  void OnTouchDown(const QZTouch& touch);
  void OnTouching(const QZTouch& touch);
  void OnTouchUp(const QZTouch& touch);
  void Route(const QZTouch& touch, bool down);

  std::vector<engine::Ref<TextureDrawer>> lasttouchedTextures;
  std::map<int, engine::Vector2> lastTouchPositions;
  bool listening = false;
  engine::EventToken downToken, touchingToken, upToken;
};

}  // namespace QZCommon
