/*
 * Runs three frame hooks over lists of object handles: two solve and lay out the canvases, and one
 * routes pointers between them. Handles are resolved when a list is read, so a destroyed object
 * drops out of the results even while its entry remains. The lists keep the order of registration,
 * which decides the current event system.
 */
#include "engine/ui/UIService.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Counts the ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

template <class T>
std::vector<T*> Live(const std::vector<ObjectHandle>& handles) {
  std::vector<T*> result;
  for (ObjectHandle h : handles) {
    if (auto* t = dynamic_cast<T*>(Object::Resolve(h))) result.push_back(t);
  }
  return result;
}

void AddOnce(std::vector<ObjectHandle>& list, ObjectHandle handle) {
  if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

}  // namespace

UIService::UIService() {
  World& world = World::Current();
  // Before the event system routes pointers (order 100), and before the cameras render.
  earlyHook_ = world.AddFrameHook(FrameHook::CanvasLayout, [this] { UpdateCanvases(); });
  routeHook_ = world.AddFrameHook(FrameHook::EventRouting, [this] { RoutePointers(); });
  renderHook_ = world.AddFrameHook(FrameHook::CanvasRefresh, [this] { UpdateCanvases(); });
}

UIService::~UIService() {
  // The hooks capture this, so they must go before the service does; with no current world there
  // is nothing to remove them from.
  if (World* world = World::TryCurrent()) {
    world->RemoveFrameHook(earlyHook_);
    world->RemoveFrameHook(routeHook_);
    world->RemoveFrameHook(renderHook_);
  }
}

// Repeats are not filtered, so a rectangle queued twice is solved twice.
void UIService::AddPendingRect(RectTransform* rect) { pendingRects_.push_back(rect->Handle()); }

void UIService::SolvePendingRects() {
  if (pendingRects_.empty()) return;
  std::vector<RectTransform*> rects = Live<RectTransform>(pendingRects_);
  // Emptied before solving, so a rectangle queued while the loop runs stays for the next call.
  pendingRects_.clear();
  // Parents first, so each child is placed in its parent's final rectangle.
  std::stable_sort(rects.begin(), rects.end(),
                   [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
  for (RectTransform* rect : rects) {
    if (Object::Resolve(rect->Handle())) rect->Solve();
  }
}

void UIService::AddCanvas(Canvas* canvas) { AddOnce(canvases_, canvas->Handle()); }

void UIService::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas->Handle()); }

std::vector<Canvas*> UIService::Canvases() const { return Live<Canvas>(canvases_); }

void UIService::AddEventSystem(EventSystem* system) { AddOnce(eventSystems_, system->Handle()); }

void UIService::RemoveEventSystem(EventSystem* system) { std::erase(eventSystems_, system->Handle()); }

EventSystem* UIService::CurrentEventSystem() const {
  // Returns on the first pass, so the loop picks the earliest live entry.
  for (EventSystem* system : Live<EventSystem>(eventSystems_)) return system;
  return nullptr;
}

std::vector<EventSystem*> UIService::EventSystems() const { return Live<EventSystem>(eventSystems_); }

void UIService::RoutePointers() {
  EventSystem* system = CurrentEventSystem();
  // If the first system is inactive, no later one takes over for the frame.
  if (system && system->IsActiveAndEnabled()) system->Process();
}

void UIService::UpdateCanvases() {
  SolvePendingRects();
  for (Canvas* canvas : Canvases()) {
    if (!canvas->IsRootCanvas()) continue;
    canvas->UpdateRoot();
    if (RectTransform* rect = canvas->GetRectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

}  // namespace engine
