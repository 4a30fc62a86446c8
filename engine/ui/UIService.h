#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;

// The UI state of one world: the live canvases and event systems, the rectangles still to be
// solved, and the on-screen keyboard. Each frame, before the event system routes pointers and
// again before the cameras render, it solves pending rectangles and lets every root canvas
// fit itself to the screen; in between, the current event system routes the frame's pointers.
class UIService : public WorldService {
 public:
  UIService();
  ~UIService() override;

  static UIService& Get() { return World::Current().Service<UIService>(); }

  void AddPendingRect(RectTransform* rect);
  void SolvePendingRects();

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Enabled canvases on active objects, in the order they were enabled.
  std::vector<Canvas*> Canvases() const;

  void AddEventSystem(EventSystem* system);
  void RemoveEventSystem(EventSystem* system);
  // The first enabled event system, or none.
  EventSystem* CurrentEventSystem() const;
  std::vector<EventSystem*> EventSystems() const;

  // Solves pending rectangles, fits the root canvases to the screen and runs their layouts now.
  void UpdateCanvases();
  // Lets the current event system route this frame's pointers.
  void RoutePointers();

  // The on-screen keyboard, opened and closed by input fields.
  bool keyboardVisible = false;
  bool keyboardHidesInput = false;
  int keyboardOpenCount = 0;

 private:
  std::vector<ObjectHandle> pendingRects_;
  std::vector<ObjectHandle> canvases_;
  std::vector<ObjectHandle> eventSystems_;
  int earlyHook_ = 0;
  int routeHook_ = 0;
  int renderHook_ = 0;
};

}  // namespace engine
