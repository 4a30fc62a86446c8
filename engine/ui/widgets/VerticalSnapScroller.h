#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class ScrollRect;

// A vertical wheel of items (the content's active children, counted from the top) on a
// scroll rect. When the content comes to rest after a drag, it glides so that the item
// nearest the viewport's centre sits on it, and reports that item's index.
//
// With `layoutItems` the scroller stacks the items itself, `itemHeight` plus `spacing` apart,
// and sizes the content so that the first and the last item can both reach the centre.
class VerticalSnapScroller : public Component {
  ENGINE_TYPE(VerticalSnapScroller, Component)

 public:
  bool layoutItems = true;
  // 0 takes the first item's height.
  float itemHeight = 0.0f;
  float spacing = 0.0f;
  // Below this speed (pixels per second) a gliding wheel starts to snap.
  float stopSpeed = 100.0f;
  // How fast the snap closes the gap: the remaining distance shrinks by e^-snapSpeed per second.
  float snapSpeed = 12.0f;
  int startingIndex = 0;
  // The index the wheel stopped on, after a drag or an animated scroll.
  UIEvent<int> onStopped;

  static void Reflect(Fields<VerticalSnapScroller>& fields) {
    fields.Add("layoutItems", &VerticalSnapScroller::layoutItems)
        .Add("itemHeight", &VerticalSnapScroller::itemHeight)
        .Add("spacing", &VerticalSnapScroller::spacing)
        .Add("stopSpeed", &VerticalSnapScroller::stopSpeed)
        .Add("snapSpeed", &VerticalSnapScroller::snapSpeed)
        .Add("startingIndex", &VerticalSnapScroller::startingIndex)
        .Add("onStopped", &VerticalSnapScroller::onStopped);
  }

  // Gathers the items again (after adding or removing some), lays them out and centres the
  // starting index, without reporting a stop.
  void Initialize();
  int ItemCount() const;
  RectTransform* Item(int index) const;
  // The item at the centre when the wheel last stopped or was placed.
  int SelectedIndex() const { return selected_; }
  // The first text of the selected item; empty without one.
  std::string SelectedText() const;
  std::vector<std::string> ItemTexts() const;
  // Places the item at the centre at once (no report), or glides there and reports the stop.
  void ScrollTo(int index, bool animate = false);
  // The first item whose text is `text`; false when there is none.
  bool CenterOnText(const std::string& text);
  // The index whose centre is nearest the viewport's centre now.
  int NearestIndex() const;
  bool IsMoving() const { return state_ != State::Idle; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  enum class State { Idle, Dragging, Gliding, Snapping };

  ScrollRect* Scroll() const;
  RectTransform* View() const;
  RectTransform* Content() const;
  // How far the content must move up for the item to sit at the centre.
  float OffsetToCenter(int index) const;
  void LayOut();
  void Stop(int index);

  State state_ = State::Idle;
  int selected_ = 0;
  int target_ = 0;
  bool initialized_ = false;
};

}  // namespace engine
