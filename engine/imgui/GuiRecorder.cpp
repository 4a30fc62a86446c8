/*
 * Records what GUI code draws in a pass, and answers its buttons and toggles from queued press
 * requests. BeginPass and EndPass frame the pass, and BeginOwner and EndOwner frame each behaviour
 * in it. Two stacks hold the nesting: clips_ gives the origin and visible area, groups_ the layout
 * cursor. Layout calls turn a size into a local rectangle, and Record turns that into screen
 * coordinates. A finished pass moves to lastPass_, and scroll content sizes carry over to the next
 * pass.
 */
#include "engine/imgui/GuiRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Disjoint rectangles give an empty result and not a negative one: for x ranges 0 to 10 and 20 to
// 30, x0 is 20 and the right edge is raised from 10 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.XMin(), b.XMin());
  const float y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::min(a.XMax(), b.XMax());
  const float y1 = std::min(a.YMax(), b.YMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Touches(const Rect& a, const Rect& b) {
  return a.XMin() <= b.XMax() && b.XMin() <= a.XMax() && a.YMin() <= b.YMax() && b.YMin() <= a.YMax() &&
         b.width > 0.0f && b.height > 0.0f;
}

// Negative means not requested, which leaves zero usable as a real size.
struct Sizing {
  float fixedWidth = -1.0f, fixedHeight = -1.0f;
  float minWidth = -1.0f, maxWidth = -1.0f, minHeight = -1.0f, maxHeight = -1.0f;
  int stretchWidth = -1;  // -1: as the style says
};

// Options are applied in order, so the last one of a type wins. StretchHeight is accepted and
// ignored.
Sizing Read(const std::vector<GUILayoutOption>& options) {
  Sizing s;
  for (const GUILayoutOption& o : options) {
    switch (o.type) {
      case GUILayoutOption::Type::FixedWidth: s.fixedWidth = o.value; break;
      case GUILayoutOption::Type::FixedHeight: s.fixedHeight = o.value; break;
      case GUILayoutOption::Type::MinWidth: s.minWidth = o.value; break;
      case GUILayoutOption::Type::MaxWidth: s.maxWidth = o.value; break;
      case GUILayoutOption::Type::MinHeight: s.minHeight = o.value; break;
      case GUILayoutOption::Type::MaxHeight: s.maxHeight = o.value; break;
      case GUILayoutOption::Type::StretchWidth: s.stretchWidth = o.value != 0.0f ? 1 : 0; break;
      case GUILayoutOption::Type::StretchHeight: break;
    }
  }
  return s;
}

// The high limit is applied last and so wins a conflict: Limit(50, 80, 60) goes up to 80 and then
// down to 60.
float Limit(float value, float low, float high) {
  if (low >= 0.0f) value = std::max(value, low);
  if (high >= 0.0f) value = std::min(value, high);
  return value;
}

// Returns true when the caller must give up, so that it can leave before it touches the stacks.
bool WarnOutsidePass(bool inPass) {
  if (!inPass) Log::Warning("GUI functions can only be called during a GUI pass (OnGUI)");
  return !inPass;
}

}  // namespace

GuiRecorder::GuiRecorder() : skin_(GUISkin::Default()) {}

void GuiRecorder::BeginPass(Vector2 screenSize) {
  inPass_ = true;
  screen_ = screenSize;
  pass_.clear();
  for (Request& r : requests_) r.takenThisPass = false;
  ResetOwnerState();
}

// Settles the requests. Press("Fire", 2) loses one count in each pass where a Fire button takes it
// and is removed at zero.
void GuiRecorder::EndPass() {
  inPass_ = false;
  takenLastPass_.clear();
  for (Request& r : requests_) {
    if (!r.takenThisPass) continue;
    takenLastPass_.push_back(r.label);
    --r.remaining;
  }
  // A press that found nothing to press in this pass is dropped.
  std::erase_if(requests_, [](const Request& r) { return !r.takenThisPass || r.remaining <= 0; });
  lastPass_ = std::move(pass_);
  pass_.clear();
  ++passCount_;
}

// Leaves one root clip and one root group, both covering the screen; other methods call back() on
// these stacks without a check, so neither may be empty. Restarting scrollCount_ lets a
// behaviour's scroll views get the same numbers in each pass, which is how they find their stored
// sizes.
void GuiRecorder::ResetOwnerState() {
  clips_.assign(1, Clip{{0.0f, 0.0f}, Rect(0.0f, 0.0f, screen_.x, screen_.y)});
  groups_.clear();
  Group root;
  root.inner = Rect(0.0f, 0.0f, screen_.x, screen_.y);
  groups_.push_back(root);
  scrollCount_ = 0;
  enabled = true;
  changed = false;
  color = backgroundColor = contentColor = Color::White();
}

void GuiRecorder::BeginOwner(int owner) {
  owner_ = owner;
  ResetOwnerState();
}

// Unbalanced calls are reported and then undone by the reset, so one behaviour's open groups do
// not move the elements of the next.
void GuiRecorder::EndOwner() {
  if (clips_.size() != 1 || groups_.size() != 1) {
    Log::Error("GUI Error: a group, area or scroll view was begun and not ended in the GUI pass");
  }
  ResetOwnerState();
  owner_ = 0;
}

Rect GuiRecorder::ScreenRect(const Rect& local) const {
  const Vector2 origin = clips_.back().origin;
  return {local.x + origin.x, local.y + origin.y, local.width, local.height};
}

GuiElement GuiRecorder::Record(GuiElement::Kind kind, const Rect& rect, const GUIContent& content,
                               const GUIStyle& style, bool on) {
  GuiElement e;
  e.kind = kind;
  e.rect = ScreenRect(rect);
  e.text = content.text;
  e.style = style.name;
  // A toggle that is on uses the onNormal colour. The tints multiply, so white leaves the style's
  // colour as it is.
  e.textColor = (on ? style.onNormal : style.normal).textColor * contentColor * color;
  e.fontSize = style.EffectiveFontSize();
  e.enabled = enabled;
  e.on = on;
  e.visible = Touches(clips_.back().clip, e.rect);
  e.owner = owner_;
  pass_.push_back(e);
  return e;
}

// One request answers one control per pass. With two buttons called OK and one request, the first
// enabled one drawn takes it; a second request for OK would reach the other.
bool GuiRecorder::TakePress(const std::string& label) {
  for (Request& r : requests_) {
    if (r.takenThisPass || r.remaining <= 0 || r.label != label) continue;
    r.takenThisPass = true;
    return true;
  }
  return false;
}

void GuiRecorder::Press(const std::string& label, int passes) { requests_.push_back({label, std::max(1, passes), false}); }

bool GuiRecorder::WasPressed(const std::string& label) const {
  return std::find(takenLastPass_.begin(), takenLastPass_.end(), label) != takenLastPass_.end();
}

void GuiRecorder::Label(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  if (WarnOutsidePass(inPass_)) return;
  Record(GuiElement::Kind::Label, rect, content, style);
}

void GuiRecorder::Box(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  if (WarnOutsidePass(inPass_)) return;
  Record(GuiElement::Kind::Box, rect, content, style);
}

bool GuiRecorder::Button(const Rect& rect, const GUIContent& content, const GUIStyle& style, bool repeat) {
  if (WarnOutsidePass(inPass_)) return false;
  // The enabled test comes first so that a disabled button does not use up a request that a later
  // one with the same text could take.
  const bool pressed = enabled && TakePress(content.text);
  Record(repeat ? GuiElement::Kind::RepeatButton : GuiElement::Kind::Button, rect, content, style);
  pass_.back().pressed = pressed;
  if (pressed) changed = true;
  return pressed;
}

bool GuiRecorder::Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style) {
  if (WarnOutsidePass(inPass_)) return value;
  const bool pressed = enabled && TakePress(content.text);
  // Computed before recording, so the element shows the new value in the pass where it flips.
  const bool result = pressed ? !value : value;
  Record(GuiElement::Kind::Toggle, rect, content, style, result);
  pass_.back().pressed = pressed;
  if (pressed) changed = true;
  return result;
}

void GuiRecorder::BeginGroup(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  if (WarnOutsidePass(inPass_)) return;
  // Compares addresses, so it is the shared None object that suppresses the element. Recording
  // comes before the push, so the group itself is placed and clipped by its parent.
  if (!content.text.empty() || &style != &GUIStyle::None()) Record(GuiElement::Kind::Group, rect, content, style);
  const Rect screen = ScreenRect(rect);
  clips_.push_back({{screen.x, screen.y}, Intersect(clips_.back().clip, screen)});
}

void GuiRecorder::EndGroup() {
  if (WarnOutsidePass(inPass_)) return;
  if (clips_.size() <= 1) {
    Log::Error("GUI Error: EndGroup without a matching BeginGroup");
    return;
  }
  clips_.pop_back();
}

Vector2 GuiRecorder::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view, bool alwaysHorizontal,
                                     bool alwaysVertical, const GUIStyle& horizontalBar,
                                     const GUIStyle& verticalBar) {
  if (WarnOutsidePass(inPass_)) return scroll;
  // For a 100 by 100 position and a 100 by 300 view, the vertical bar shows. With a bar 15 wide,
  // the visible part is 85 by 100 and scroll.y is held between 0 and 200.
  const bool vertical = alwaysVertical || view.height > position.height;
  const bool horizontal = alwaysHorizontal || view.width > position.width;
  const float width = position.width - (vertical ? verticalBar.fixedWidth : 0.0f);
  const float height = position.height - (horizontal ? horizontalBar.fixedHeight : 0.0f);
  scroll.x = std::clamp(scroll.x, 0.0f, std::max(0.0f, view.width - width));
  scroll.y = std::clamp(scroll.y, 0.0f, std::max(0.0f, view.height - height));
  Record(GuiElement::Kind::ScrollView, position, {}, skin_.scrollView);
  const Rect screen = ScreenRect(position);
  const Rect visible{screen.x, screen.y, std::max(0.0f, width), std::max(0.0f, height)};
  // Scrolling moves the origin back: with screen.y 50, view.y 0 and a scroll of 30, a child at y
  // 40 appears at 60.
  clips_.push_back({{screen.x - view.x - scroll.x, screen.y - view.y - scroll.y}, Intersect(clips_.back().clip, visible)});
  return scroll;
}

void GuiRecorder::EndScrollView() { EndGroup(); }

// Puts a box at the cursor and moves the cursor past it. Neighbouring margins overlap and do not
// add up: from a cursor at 0, two boxes 20 high with margins of 4 land at 4 to 24 and 28 to 48.
// extent keeps the largest size across the flow, margins included, which the group needs when it
// ends.
Rect GuiRecorder::Place(Vector2 size, const RectOffset& margin) {
  Group& g = groups_.back();
  Rect placed;
  if (!g.horizontal) {
    const float gap = g.any ? std::max(g.lastMargin, static_cast<float>(margin.top)) : static_cast<float>(margin.top);
    placed = {g.inner.x + static_cast<float>(margin.left), g.cursor + gap, size.x, size.y};
    g.cursor = placed.YMax();
    g.lastMargin = static_cast<float>(margin.bottom);
    g.extent = std::max(g.extent, static_cast<float>(margin.Horizontal()) + size.x);
  } else {
    const float gap = g.any ? std::max(g.lastMargin, static_cast<float>(margin.left)) : static_cast<float>(margin.left);
    placed = {g.cursor + gap, g.inner.y + static_cast<float>(margin.top), size.x, size.y};
    g.cursor = placed.XMax();
    g.lastMargin = static_cast<float>(margin.right);
    g.extent = std::max(g.extent, static_cast<float>(margin.Vertical()) + size.y);
  }
  g.any = true;
  return placed;
}

// The width is settled before the height, because wrapped text is measured at the final width.
// Limits apply to fixed and stretched sizes too.
Rect GuiRecorder::LayoutRect(const GUIContent& content, const GUIStyle& style,
                             const std::vector<GUILayoutOption>& options) {
  if (WarnOutsidePass(inPass_)) return {};
  const Sizing sizing = Read(options);
  const Group& g = groups_.back();
  Vector2 size = style.CalcSize(content);
  // An ExpandWidth option beats the style; without one, a style stretches unless it has a fixed
  // width. In a vertical group 200 wide, side margins of 4 leave 192.
  const bool stretch = sizing.stretchWidth >= 0 ? sizing.stretchWidth == 1 : (style.stretchWidth && style.fixedWidth <= 0.0f);
  if (sizing.fixedWidth >= 0.0f) size.x = sizing.fixedWidth;
  else if (stretch && !g.horizontal) size.x = std::max(0.0f, g.inner.width - static_cast<float>(style.margin.Horizontal()));
  size.x = Limit(size.x, sizing.minWidth, sizing.maxWidth);
  if (sizing.fixedHeight >= 0.0f) size.y = sizing.fixedHeight;
  else if (style.wordWrap && style.fixedHeight <= 0.0f) size.y = style.CalcHeight(content, size.x);
  size.y = Limit(size.y, sizing.minHeight, sizing.maxHeight);
  return Place(size, style.margin);
}

void GuiRecorder::Space(float pixels) {
  if (WarnOutsidePass(inPass_)) return;
  Group& g = groups_.back();
  // The pending margin is spent here and cleared. After a box ending at 48 with a margin of 4,
  // Space(10) moves the cursor to 62, and a box with a margin of 4 then starts at 66.
  g.cursor += g.lastMargin + pixels;
  g.lastMargin = 0.0f;
  g.any = true;
}

void GuiRecorder::BeginArea(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  if (WarnOutsidePass(inPass_)) return;
  if (!content.text.empty() || &style != &GUIStyle::None()) Record(GuiElement::Kind::Area, rect, content, style);
  const Rect screen = ScreenRect(rect);
  clips_.push_back({{screen.x, screen.y}, Intersect(clips_.back().clip, screen)});
  Group area;
  area.isArea = true;
  // Starts at 0, 0 because the clip pushed above already moved the origin to the area's corner.
  area.inner = style.padding.Remove(Rect(0.0f, 0.0f, rect.width, rect.height));
  area.cursor = area.inner.y;
  groups_.push_back(area);
}

void GuiRecorder::EndArea() {
  if (WarnOutsidePass(inPass_)) return;
  if (groups_.size() <= 1 || !groups_.back().isArea) {
    Log::Error("GUI Error: EndArea without a matching BeginArea");
    return;
  }
  groups_.pop_back();
  clips_.pop_back();
}

// Opens a group whose final size may not be known yet. The origin repeats the gap rule of Place,
// so children sit where EndLayoutGroup will later place the group; the parent's cursor does not
// move in between. No clip is pushed, so children keep the parent's coordinates.
void GuiRecorder::BeginLayoutGroup(bool horizontal, const GUIContent& content, const GUIStyle& style,
                                   const std::vector<GUILayoutOption>& options) {
  if (WarnOutsidePass(inPass_)) return;
  const Sizing sizing = Read(options);
  const Group& parent = groups_.back();
  const RectOffset& m = style.margin;
  Group g;
  g.horizontal = horizontal;
  g.margin = m;
  g.padding = style.padding;
  if (!parent.horizontal) {
    const float gap = parent.any ? std::max(parent.lastMargin, static_cast<float>(m.top)) : static_cast<float>(m.top);
    g.origin = {parent.inner.x + static_cast<float>(m.left), parent.cursor + gap};
  } else {
    const float gap = parent.any ? std::max(parent.lastMargin, static_cast<float>(m.left)) : static_cast<float>(m.left);
    g.origin = {parent.cursor + gap, parent.inner.y + static_cast<float>(m.top)};
  }
  float width = sizing.fixedWidth >= 0.0f ? sizing.fixedWidth
                                          : (!parent.horizontal ? parent.inner.width - static_cast<float>(m.Horizontal()) : 0.0f);
  // A size of 0 stands for fitting the content, which EndLayoutGroup works out.
  const float height = sizing.fixedHeight >= 0.0f ? sizing.fixedHeight : 0.0f;
  width = std::max(0.0f, width);
  g.inner = {g.origin.x + static_cast<float>(style.padding.left), g.origin.y + static_cast<float>(style.padding.top),
             std::max(0.0f, width - static_cast<float>(style.padding.Horizontal())),
             std::max(0.0f, height - static_cast<float>(style.padding.Vertical()))};
  g.cursor = horizontal ? g.inner.x : g.inner.y;
  g.outer = {width, height};
  // parent refers into groups_ and may dangle after this push, so it must not be read below.
  groups_.push_back(g);
  if (!content.text.empty()) Record(GuiElement::Kind::Group, {g.origin.x, g.origin.y, width, height}, content, style);
}

void GuiRecorder::EndLayoutGroup(bool horizontal) {
  if (WarnOutsidePass(inPass_)) return;
  if (groups_.size() <= 1 || groups_.back().isArea || groups_.back().isScroll || groups_.back().horizontal != horizontal) {
    Log::Error(std::string("GUI Error: End") + (horizontal ? "Horizontal" : "Vertical") + " without a matching Begin");
    return;
  }
  // Copied because the group is popped before Place, which must work on the parent.
  const Group g = groups_.back();
  groups_.pop_back();
  // Adds the last margin that is still pending: a cursor of 48 from a start at 0 with a margin of
  // 4 gives 52.
  const float along = g.cursor - (g.horizontal ? g.inner.x : g.inner.y) + (g.any ? g.lastMargin : 0.0f);
  const Vector2 used = g.horizontal ? Vector2{along, g.extent} : Vector2{g.extent, along};
  const Vector2 size{g.outer.x > 0.0f ? g.outer.x : used.x + static_cast<float>(g.padding.Horizontal()),
                     g.outer.y > 0.0f ? g.outer.y : used.y + static_cast<float>(g.padding.Vertical())};
  Place(size, g.margin);
}

Vector2 GuiRecorder::BeginLayoutScrollView(Vector2 scroll, bool alwaysHorizontal, bool alwaysVertical,
                                           const GUIStyle& horizontalBar, const GUIStyle& verticalBar,
                                           const GUIStyle& background, const std::vector<GUILayoutOption>& options) {
  if (WarnOutsidePass(inPass_)) return scroll;
  // The key pairs the behaviour with the order of the scroll view inside it, so a view finds its
  // own stored size as long as that order stays the same between passes.
  const std::pair<int, int> key{owner_, scrollCount_++};
  const Vector2 content = contentSizes_.count(key) ? contentSizes_[key] : Vector2::Zero();
  const Sizing sizing = Read(options);
  const Group& parent = groups_.back();
  const RectOffset& m = background.margin;
  // The view takes the rest of its group unless sized.
  float width = parent.horizontal ? content.x : parent.inner.width - static_cast<float>(m.Horizontal());
  float height = content.y;
  // In a vertical group of known height the view fills what is left: with the bottom at 600, the
  // cursor at 100 and margins of 4, it is 492 high. Groups that fit their content have an inner
  // height of 0 and leave the view at its content height.
  if (!parent.horizontal && parent.inner.height > 0.0f) {
    const float gap = parent.any ? std::max(parent.lastMargin, static_cast<float>(m.top)) : static_cast<float>(m.top);
    height = parent.inner.YMax() - (parent.cursor + gap) - static_cast<float>(m.bottom);
  }
  if (sizing.fixedWidth >= 0.0f) width = sizing.fixedWidth;
  if (sizing.fixedHeight >= 0.0f) height = sizing.fixedHeight;
  width = Limit(std::max(0.0f, width), sizing.minWidth, sizing.maxWidth);
  height = Limit(std::max(0.0f, height), sizing.minHeight, sizing.maxHeight);
  const Rect position = Place({width, height}, m);
  const Rect view{0.0f, 0.0f, content.x, content.y};
  const Vector2 clamped =
      BeginScrollView(position, scroll, view, alwaysHorizontal, alwaysVertical, horizontalBar, verticalBar);
  // Uses the same rule as BeginScrollView, so that stretching children leave room for the bar.
  const bool vertical = alwaysVertical || content.y > height;
  Group inside;
  inside.isScroll = true;
  inside.scrollKey = key;
  inside.padding = background.padding;
  // Coordinates start at the padding since the clip origin already includes the scroll. The height
  // of 0 marks the content as open-ended.
  inside.inner = {static_cast<float>(background.padding.left), static_cast<float>(background.padding.top),
                  std::max(0.0f, width - (vertical ? verticalBar.fixedWidth : 0.0f) -
                                     static_cast<float>(background.padding.Horizontal())),
                  0.0f};
  inside.cursor = inside.inner.y;
  groups_.push_back(inside);
  return clamped;
}

void GuiRecorder::EndLayoutScrollView() {
  if (WarnOutsidePass(inPass_)) return;
  if (groups_.size() <= 1 || !groups_.back().isScroll) {
    Log::Error("GUI Error: EndScrollView without a matching BeginScrollView");
    return;
  }
  const Group g = groups_.back();
  groups_.pop_back();
  // Measures the real content, for the next pass to decide on bars and scroll limits.
  const float height = g.cursor - g.inner.y + (g.any ? g.lastMargin : 0.0f) + static_cast<float>(g.padding.Vertical());
  contentSizes_[g.scrollKey] = {g.extent + static_cast<float>(g.padding.Horizontal()), height};
  EndScrollView();
}

}  // namespace engine
