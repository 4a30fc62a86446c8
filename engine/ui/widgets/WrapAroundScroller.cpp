#include "engine/ui/widgets/WrapAroundScroller.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

std::vector<RectTransform*> Items(RectTransform* content) {
  std::vector<RectTransform*> items;
  if (!content) return items;
  for (Transform* child : content->Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && child->GetSceneObject()->ActiveSelf()) items.push_back(rect);
  }
  return items;
}

}  // namespace

ScrollRect* WrapAroundScroller::Scroll() const { return GetComponent<ScrollRect>(); }

RectTransform* WrapAroundScroller::Content() const {
  ScrollRect* scroll = Scroll();
  return scroll ? scroll->content.Get() : nullptr;
}

float WrapAroundScroller::CenterInContent(const RectTransform& content, RectTransform& item) {
  const Rect rect = item.GetRect();
  return content.InverseTransformPoint(item.TransformPoint({rect.Center().x, rect.Center().y, 0.0f})).y;
}

float WrapAroundScroller::ViewCenterInContent() const {
  ScrollRect* scroll = Scroll();
  RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
  RectTransform* content = Content();
  if (!view || !content) return 0.0f;
  const Rect rect = view->GetRect();
  return content->InverseTransformPoint(view->TransformPoint({rect.Center().x, rect.Center().y, 0.0f})).y;
}

float WrapAroundScroller::Lap() const {
  return pitch_ * static_cast<float>(Items(Content()).size());
}

void WrapAroundScroller::Initialize() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = Content();
  if (!scroll || !content) {
    Log::Warning("WrapAroundScroller on '" + GetSceneObject()->Name() + "': no scroll rect with a content");
    return;
  }
  initialized_ = true;
  // Neighbours stand one pitch apart, except across the seam once wrapped (a second call);
  // a single item's height is its lap.
  const std::vector<RectTransform*> items = Items(content);
  pitch_ = items.size() == 1 ? items[0]->GetRect().height : 0.0f;
  for (size_t i = 1; i < items.size(); ++i) {
    const float gap = std::fabs(CenterInContent(*content, *items[i]) - CenterInContent(*content, *items[i - 1]));
    if (gap > 0.0f && (pitch_ == 0.0f || gap < pitch_)) pitch_ = gap;
  }
  // The wheel has no ends for the scroll rect to hold the content inside.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  const RectTransform* view = scroll->ViewRect();
  if (!warned_ && view && !items.empty() && Lap() < view->GetRect().height + pitch_) {
    warned_ = true;
    Log::Warning("WrapAroundScroller on '" + GetSceneObject()->Name() +
                 "': the items are too few to fill the view all the way round");
  }
  Wrap();
}

void WrapAroundScroller::Wrap() {
  RectTransform* content = Content();
  const float lap = Lap();
  if (!initialized_ || !content || lap <= 0.0f) return;
  const float center = ViewCenterInContent();
  for (RectTransform* item : Items(content)) {
    // Into [-lap/2, lap/2) around the centre: an item moving towards the centre never jumps.
    const float offset = CenterInContent(*content, *item) - center;
    const float turns = std::floor((offset + lap * 0.5f) / lap);
    if (turns == 0.0f) continue;
    const Vector2 p = item->AnchoredPosition();
    item->SetAnchoredPosition({p.x, p.y - turns * lap});
  }
}

// Both before the wheel reads the items and after the scroll rect moved the content.
void WrapAroundScroller::Update() { Wrap(); }

void WrapAroundScroller::LateUpdate() {
  if (!initialized_) Initialize();
  Wrap();
}

}  // namespace engine
