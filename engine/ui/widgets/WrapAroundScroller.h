#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class ScrollRect;

// The wrap-around companion of a vertical wheel: sits beside the ScrollRect (and usually a
// VerticalSnapScroller) and keeps every item within half a lap of the viewport's centre, so
// the wheel has no ends: past the last item comes the first again.
//
// Items keep their order among the content's children, so indices counted from the top stay
// those of the list (the snapper keeps reporting them); only their positions wrap. The content
// then scrolls without bounds.
class WrapAroundScroller : public Component {
  ENGINE_TYPE(WrapAroundScroller, Component)

 public:
  // Takes the items where they stand now (after the wheel laid them out), measures their pitch
  // and wraps them. Runs by itself in the first frame after Start when not called before.
  void Initialize();
  // Places every item within half a lap of the viewport's centre.
  void Wrap();
  bool IsInitialized() const { return initialized_; }
  // Distance between neighbouring items' centres, and one turn of the wheel.
  float Pitch() const { return pitch_; }
  float Lap() const;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  ScrollRect* Scroll() const;
  RectTransform* Content() const;
  // The centre of the viewport and of an item, in the content's coordinates.
  float ViewCenterInContent() const;
  static float CenterInContent(const RectTransform& content, RectTransform& item);

  float pitch_ = 0.0f;
  bool initialized_ = false;
  bool warned_ = false;
};

}  // namespace engine
