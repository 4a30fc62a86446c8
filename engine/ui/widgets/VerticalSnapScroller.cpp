/*
 * Drives a scroll rect through four states: Dragging while it is held, Gliding on the remaining
 * speed, Snapping towards target_, then Idle. Update advances the state each frame, while ScrollTo
 * either enters Snapping directly or places the item at once. Both move the content by
 * OffsetToCenter, the signed gap between an item and the middle of the view. Items are read afresh
 * from the content's children on each call, but they are stacked only by Initialize, which must
 * run again after the list changes.
 */
#include "engine/ui/widgets/VerticalSnapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

ScrollRect* VerticalSnapScroller::Scroll() const { return GetComponent<ScrollRect>(); }

RectTransform* VerticalSnapScroller::View() const {
  ScrollRect* scroll = Scroll();
  return scroll ? scroll->ViewRect() : nullptr;
}

RectTransform* VerticalSnapScroller::Content() const {
  ScrollRect* scroll = Scroll();
  return scroll ? scroll->content.Get() : nullptr;
}

int VerticalSnapScroller::ItemCount() const {
  RectTransform* content = Content();
  if (!content) return 0;
  int count = 0;
  for (Transform* child : content->Children()) {
    // This test must match the one in Item: callers loop up to ItemCount and use Item(i) without a
    // null check.
    if (child->GetSceneObject()->ActiveSelf() && dynamic_cast<RectTransform*>(child)) ++count;
  }
  return count;
}

RectTransform* VerticalSnapScroller::Item(int index) const {
  RectTransform* content = Content();
  if (!content || index < 0) return nullptr;
  int i = 0;
  for (Transform* child : content->Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !child->GetSceneObject()->ActiveSelf()) continue;
    if (i++ == index) return rect;
  }
  return nullptr;
}

std::vector<std::string> VerticalSnapScroller::ItemTexts() const {
  std::vector<std::string> texts;
  const int count = ItemCount();
  for (int i = 0; i < count; ++i) {
    Text* text = Item(i)->GetSceneObject()->GetComponentInChildren<Text>(true);
    // An item without a text still adds an entry, so positions in this list equal item indices;
    // CenterOnText depends on that.
    texts.push_back(text ? text->GetText() : std::string());
  }
  return texts;
}

std::string VerticalSnapScroller::SelectedText() const {
  RectTransform* item = Item(selected_);
  if (!item) return {};
  Text* text = item->GetSceneObject()->GetComponentInChildren<Text>(true);
  return text ? text->GetText() : std::string();
}

void VerticalSnapScroller::LayOut() {
  RectTransform* content = Content();
  RectTransform* view = View();
  const int count = ItemCount();
  if (!layoutItems || !content || !view || count == 0) return;
  const float h = itemHeight > 0.0f ? itemHeight : Item(0)->GetRect().height;
  const float pitch = h + spacing;
  const float viewHeight = view->GetRect().height;
  // Room above the first and below the last item that lets them reach the middle. A view of 300
  // with items of 60 gives 120; five items spaced by 10 then make the content 240 + 60 + 4 * 70 =
  // 580 high.
  const float padding = std::max(0.0f, (viewHeight - h) * 0.5f);
  // With both vertical anchors on the parent's top edge, the size delta set below is the height
  // itself, and the top pivot makes the content grow downwards.
  content->SetAnchorMin({content->AnchorMin().x, 1.0f});
  content->SetAnchorMax({content->AnchorMax().x, 1.0f});
  content->SetPivot({content->Pivot().x, 1.0f});
  content->SetSizeDelta({content->SizeDelta().x, 2.0f * padding + h + static_cast<float>(count - 1) * pitch});
  for (int i = 0; i < count; ++i) {
    RectTransform* item = Item(i);
    item->SetAnchorMin({item->AnchorMin().x, 1.0f});
    item->SetAnchorMax({item->AnchorMax().x, 1.0f});
    item->SetPivot({item->Pivot().x, 0.5f});
    item->SetSizeDelta({item->SizeDelta().x, h});
    // Items are placed by their centre, measured down from the content's top. In the example
    // above, item 0 lies at -150, half the view's height, and item 2 at -290.
    item->SetAnchoredPosition({item->AnchoredPosition().x, -(padding + h * 0.5f + static_cast<float>(i) * pitch)});
  }
}

float VerticalSnapScroller::OffsetToCenter(int index) const {
  RectTransform* view = View();
  RectTransform* item = Item(index);
  if (!view || !item) return 0.0f;
  // Goes through the rectangle's centre rather than its pivot, so the result holds for items with
  // any pivot when layoutItems is off.
  const Vector3 center = item->TransformPoint({item->GetRect().Center().x, item->GetRect().Center().y, 0.0f});
  const float itemY = view->InverseTransformPoint(center).y;
  // Positive when the item is below the middle: a view centre of 0 and an item at -70 give 70,
  // which is added to the content's y.
  return view->GetRect().Center().y - itemY;
}

int VerticalSnapScroller::NearestIndex() const {
  const int count = ItemCount();
  int best = 0;
  float bestDistance = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float distance = std::fabs(OffsetToCenter(i));
    // The strict comparison gives a tie to the lower index.
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void VerticalSnapScroller::Initialize() {
  // Set even when there are no items, so that Start does not repeat an earlier explicit call and
  // undo a scroll made since.
  initialized_ = true;
  LayOut();
  const int count = ItemCount();
  if (count == 0) return;
  ScrollTo(std::clamp(startingIndex, 0, count - 1), false);
}

void VerticalSnapScroller::ScrollTo(int index, bool animate) {
  const int count = ItemCount();
  RectTransform* content = Content();
  if (count == 0 || !content) return;
  index = std::clamp(index, 0, count - 1);
  if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
  if (animate) {
    // Only the goal changes here; selected_ keeps the old index until Stop runs at the end of the
    // snap.
    target_ = index;
    state_ = State::Snapping;
    return;
  }
  const Vector2 p = content->AnchoredPosition();
  content->SetAnchoredPosition({p.x, p.y + OffsetToCenter(index)});
  selected_ = index;
  target_ = index;
  state_ = State::Idle;
}

bool VerticalSnapScroller::CenterOnText(const std::string& text) {
  const std::vector<std::string> texts = ItemTexts();
  auto it = std::find(texts.begin(), texts.end(), text);
  if (it == texts.end()) return false;
  ScrollTo(static_cast<int>(it - texts.begin()), false);
  return true;
}

void VerticalSnapScroller::Awake() {
  if (ScrollRect* scroll = Scroll()) scroll->horizontal = false;
}

void VerticalSnapScroller::Start() {
  if (!initialized_) Initialize();
}

void VerticalSnapScroller::Stop(int index) {
  // State and selection are updated before the event, so a listener reads the new index and may
  // call ScrollTo without having its new state overwritten.
  state_ = State::Idle;
  selected_ = index;
  onStopped.Invoke(index);
}

void VerticalSnapScroller::Update() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = Content();
  if (!scroll || !content || ItemCount() == 0) return;
  // A drag takes over from any state, including a snap in progress, whose stop is then not
  // reported.
  if (scroll->IsDragging()) {
    state_ = State::Dragging;
    return;
  }
  if (state_ == State::Dragging) state_ = State::Gliding;
  if (state_ == State::Gliding) {
    // Waits until the wheel is slow enough and only then picks the target, from where the content
    // has actually arrived.
    if (std::fabs(scroll->Velocity().y) > stopSpeed) return;
    scroll->StopMovement();
    target_ = NearestIndex();
    state_ = State::Snapping;
  }
  if (state_ != State::Snapping) return;
  // The wheel alone moves the content while it snaps.
  scroll->StopMovement();
  const float gap = OffsetToCenter(target_);
  const Vector2 p = content->AnchoredPosition();
  // The easing below only approaches the target, so the last half unit is closed in one exact
  // step.
  if (std::fabs(gap) < 0.5f) {
    content->SetAnchoredPosition({p.x, p.y + gap});
    Stop(target_);
    return;
  }
  const float dt = Time::unscaledDeltaTime();
  // The exponential makes the motion independent of the frame rate: two short frames leave the
  // same gap as one long one. With snapSpeed 12 and a frame of 1/60 s the factor is about 0.18, so
  // a gap of 100 shrinks by about 18.
  const float step = gap * (1.0f - std::exp(-snapSpeed * dt));
  content->SetAnchoredPosition({p.x, p.y + step});
}

}  // namespace engine
