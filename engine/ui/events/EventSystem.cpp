/*
 * Turns the frame's touches or mouse state into events on scene objects. Process finds or creates
 * the data of each pointer, raycasts its position through the root canvases, and then handles
 * press and release, hover and drag in that order. The state that outlives a frame sits in the
 * PointerEventData of each pointer: what was pressed, dragged and hovered. The selection is shared
 * by all pointers and changes through SetSelectedGameObject, which refuses nested calls.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIService.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/IBeginDragHandler.h"
#include "engine/ui/events/IDeselectHandler.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IDropHandler.h"
#include "engine/ui/events/IEndDragHandler.h"
#include "engine/ui/events/IInitializePotentialDragHandler.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerEnterHandler.h"
#include "engine/ui/events/IPointerExitHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "engine/ui/events/ISelectHandler.h"
#include "engine/ui/events/IUpdateSelectedHandler.h"

namespace engine {
namespace {

// A raycast result with two further sort keys, which Above needs and RaycastAll drops at the end.
struct Hit {
  RaycastResult result;
  bool overlay = true;
  float cameraDepth = 0.0f;
};

// Says whether a is drawn over b, and so comes first among the hits. The keys are tried in turn,
// and a later one counts only if the earlier ones tie: for two overlay hits, sorting order 1 with
// depth 2 beats sorting order 0 with depth 9.
bool Above(const Hit& a, const Hit& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
  // Distance is compared between different canvases only; within one canvas the drawing order
  // decides, even if the canvas is tilted towards the camera.
  if (!a.overlay && a.result.canvas != b.result.canvas && a.result.distance != b.result.distance) {
    return a.result.distance < b.result.distance;
  }
  return a.result.depth > b.result.depth;
}

// Finds a canvas on the object that sets its own sorting; null means the object keeps the sorting
// canvas of its parent.
Canvas* OverridingCanvas(const SceneObject* object, const Canvas* root) {
  for (Canvas* c : object->GetComponents<Canvas>()) {
    if (c != root && c->Enabled() && c->overrideSorting) return c;
  }
  return nullptr;
}

// Collects the graphics of a root canvas's subtree that the point hits, counting every
// graphic in drawing order (parents before children, siblings in order).
void CollectHits(SceneObject* object, Canvas* root, Canvas* sorting, const Camera* camera, Vector2 point, int& depth,
                 std::vector<Hit>& hits) {
  if (!object->ActiveInHierarchy()) return;
  // The parameter is passed by value, so the override reaches this object's descendants but not
  // its siblings.
  if (Canvas* own = OverridingCanvas(object, root)) sorting = own;
  for (Graphic* graphic : object->GetComponents<Graphic>()) {
    // Counted before the hit test, so graphics that are missed still take a number and the depth
    // stays a position in drawing order.
    const int order = depth++;
    if (!graphic->Raycast(point, camera)) continue;
    Hit hit;
    hit.overlay = camera == nullptr;
    hit.cameraDepth = camera ? camera->depth : 0.0f;
    RaycastResult& r = hit.result;
    r.gameObject = object;
    r.graphic = graphic;
    r.canvas = sorting;
    r.camera = const_cast<Camera*>(camera);
    r.screenPosition = point;
    r.sortingOrder = sorting->sortingOrder;
    r.depth = order;
    Vector3 world;
    // Without a point on the rectangle's plane, the world position and the distance keep their
    // defaults; without a camera, the distance does.
    if (graphic->GetRectTransform() &&
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic->GetRectTransform(), point, camera, world)) {
      r.worldPosition = world;
      if (camera) r.distance = Vector3::Distance(camera->GetTransform()->Position(), world);
    }
    hits.push_back(hit);
  }
  for (size_t i = 0; i < object->ChildCount(); ++i) {
    CollectHits(object->ChildAt(i), root, sorting, camera, point, depth, hits);
  }
}

// Finds the nearest object that is a or b itself or an ancestor of both. For Panel/Button/Icon and
// Panel/Button/Label it is Button; if either is null or they share no root, it is null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->Parent()) {
    for (SceneObject* y = b; y; y = y->Parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  auto* service = world->FindService<UIService>();
  return service ? service->CurrentEventSystem() : nullptr;
}

void EventSystem::Awake() {
  if (dontDestroyOnLoad) World::Current().DontDestroyOnLoad(GetSceneObject());
}

void EventSystem::OnEnable() {
  UIService& service = UIService::Get();
  service.AddEventSystem(this);
  // This system is already in the list, so a size above 1 means that another one is enabled too.
  if (service.EventSystems().size() > 1) {
    Log::Warning("There are " + std::to_string(service.EventSystems().size()) +
                 " event systems; only the first one routes pointers");
  }
}

void EventSystem::OnDisable() {
  if (World* world = World::TryCurrent()) {
    if (auto* service = world->FindService<UIService>()) service->RemoveEventSystem(this);
  }
  // Forgets presses, drags and hovers without sending their closing events.
  pointers_.clear();
}

void EventSystem::Start() {
  // A selection made before Start is kept.
  if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.Get());
}

void EventSystem::SetSelectedGameObject(SceneObject* object) { SetSelectedGameObject(object, selectionData_); }

void EventSystem::SetSelectedGameObject(SceneObject* object, PointerEventData& eventData) {
  // The handlers below may call back into this method. Such a call is refused, because it would
  // change selected_ halfway through the exchange.
  if (selecting_) {
    Log::Error("Attempting to select " + (object ? object->Name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  if (selected_.Get() == object) return;
  selecting_ = true;
  SceneObject* old = selected_.Get();
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
  // Assigned between the two events, so OnDeselect still sees the old selection and OnSelect
  // already sees the new one.
  selected_ = object;
  ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(eventData); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = PointerData(pointerId);
  return data && data->pointerCurrentRaycast.IsValid();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  std::vector<Hit> hits;
  // Shared by all canvases, so no two graphics get the same depth in one raycast.
  int depth = 0;
  for (Canvas* canvas : UIService::Get().Canvases()) {
    if (!canvas->IsRootCanvas()) continue;
    const Camera* camera = canvas->EventCamera();
    // A world canvas is seen only through a camera.
    if (!camera && canvas->renderMode == RenderMode::WorldSpace) continue;
    if (camera && !camera->PixelRect().Contains(screenPosition)) continue;
    CollectHits(canvas->GetSceneObject(), canvas, canvas, camera, screenPosition, depth, hits);
  }
  std::stable_sort(hits.begin(), hits.end(), Above);
  std::vector<RaycastResult> results;
  results.reserve(hits.size());
  for (Hit& hit : hits) results.push_back(std::move(hit.result));
  return results;
}

void EventSystem::Raycast(PointerEventData& data) const {
  std::vector<RaycastResult> results = RaycastAll(data.position);
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

// The data lives behind a unique_ptr, so the reference stays valid when other pointers are added.
// `created` tells the caller that there is no earlier position to take a delta from.
PointerEventData& EventSystem::Pointer(int id, bool& created) {
  auto it = pointers_.find(id);
  created = it == pointers_.end();
  if (created) {
    it = pointers_.emplace(id, std::make_unique<PointerEventData>()).first;
    it->second->pointerId = id;
  }
  return *it->second;
}

// Any touch suppresses the mouse for the frame. Lifted fingers are erased first, so a finger id
// that is used again starts with fresh data.
void EventSystem::Process() {
  // Fingers lifted last frame were kept so that over-UI questions about them could be answered.
  for (int id : liftedLastFrame_) pointers_.erase(id);
  liftedLastFrame_.clear();
  SendUpdateToSelected();
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) {
    // Handlers run inside the loop, so it walks a copy and not the input's own list.
    const std::vector<Touch> frame = touches;
    for (const Touch& touch : frame) ProcessTouch(touch);
    return;
  }
  if (Input::MousePresent()) ProcessMouse();
}

void EventSystem::ProcessTouch(const Touch& touch) {
  bool created = false;
  PointerEventData& data = Pointer(touch.fingerId, created);
  const bool pressed = touch.phase == TouchPhase::Began;
  const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  data.Reset();
  data.button = PointerEventData::InputButton::Left;
  // Taken before the position is overwritten: a move from (10, 10) to (14, 10) gives (4, 0). A new
  // press gives zero, so the jump from an earlier touch is not taken for movement.
  data.delta = (created || pressed) ? Vector2::Zero() : touch.position - data.position;
  data.position = touch.position;
  Raycast(data);
  ProcessPress(data, pressed, released);
  // The release has already ended hover and drag; ProcessMove would enter the object under the
  // finger again.
  if (released) {
    liftedLastFrame_.push_back(touch.fingerId);
    return;
  }
  ProcessMove(data);
  ProcessDrag(data);
}

void EventSystem::ProcessMouse() {
  bool created = false;
  PointerEventData& data = Pointer(kMousePointerId, created);
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  data.Reset();
  data.button = PointerEventData::InputButton::Left;
  data.delta = created ? Vector2::Zero() : position - data.position;
  data.position = position;
  Raycast(data);
  // Both flags can be true in one frame; ProcessPress then handles the press and the release in a
  // single call.
  const bool pressed = Input::GetMouseButtonDown(0);
  const bool released = Input::GetMouseButtonUp(0);
  ProcessPress(data, pressed, released);
  ProcessMove(data);
  ProcessDrag(data);
}

// Drops the click once the pointer is further from the press position than the threshold, and
// coming back does not restore it. Squares are compared: with a threshold of 10, a move of (6, 8)
// gives 100, which is not above 100, so the click survives.
void EventSystem::UpdateClickEligibility(PointerEventData& data) const {
  if (!data.eligibleForClick) return;
  const float limit = static_cast<float>(pixelDragThreshold);
  if ((data.position - data.pressPosition).SqrMagnitude() > limit * limit) data.eligibleForClick = false;
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before OnPointerDown, so a control that selects itself in that handler is not
    // deselected again.
    DeselectIfSelectionChanged(over, data);
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When no object takes the pointer down, the click handler becomes the press, so a control
    // that handles clicks alone can still be clicked.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    // Counts a repeated press on the same object, timed from press to press. Unscaled time keeps
    // this independent of the game's time scale.
    if (press && press == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = press;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (!released) return;
  // ProcessDrag has not run yet this frame, so the distance at release must be tested here.
  UpdateClickEligibility(data);
  SceneObject* press = data.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // A click needs the press and the release to lead to the same click handler: pressing one button
  // and releasing over another sends the first an up event and no click. Without a click, a
  // running drag is dropped on what lies under the pointer.
  if (press && press == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  // Null after a drag has taken over the press, so the next press starts counting at 1.
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // Comes after the drop, so OnDrop still finds pointerDrag set and dragging true.
  if (data.pointerDrag && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (data.pointerId == kMousePointerId) {
    // The mouse stays where it is; refresh what it is over.
    if (over != data.pointerEnter.Get()) {
      // Leaving everything first means that ancestors shared by both objects also hear an exit and
      // a new enter.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, over);
    }
    return;
  }
  // A lifted finger is over nothing any more.
  HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  UpdateClickEligibility(data);
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const float limit = static_cast<float>(pixelDragThreshold);
    // At exactly the threshold a drag begins, while UpdateClickEligibility still allows the click.
    // When useDragThreshold is false, the first movement is enough.
    const bool past = (data.position - data.pressPosition).SqrMagnitude() >= limit * limit;
    if (data.useDragThreshold && !past) return;
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // An object that handles both keeps its press and hears the up event on release.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // A drag takes over the press: the pressed control hears it end without a click.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from pointerEnter to newEnter and tells the objects on the way. Going from
// Panel/A to Panel/B, A exits and B enters, while Panel hears nothing because the pointer never
// left it. Hover includes ancestors, so `hovered` holds the whole chain from the entered object up
// to the root.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // With nothing on one side there is no shared ancestor to spare, so everything still hovered
  // exits.
  if (!newEnter || !data.pointerEnter) {
    for (auto it = data.hovered.begin(); it != data.hovered.end(); ++it) {
      ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;
  SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
  for (SceneObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Also clears out references to objects that are gone.
    std::erase_if(data.hovered, [t](const Ref<SceneObject>& r) { return r.Get() == t || !r; });
  }
  data.pointerEnter = newEnter;
  // The chain is gathered before any event is sent, so a handler that changes parents cannot alter
  // which objects are entered. The innermost object hears it first.
  std::vector<SceneObject*> entered;
  for (SceneObject* t = newEnter; t && t != common; t = t->Parent()) entered.push_back(t);
  for (SceneObject* t : entered) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(t);
  }
}

// Clears the selection when the press leads to a different select handler or to none; pressing
// inside the selected control keeps it. The newly pressed object is not selected here.
void EventSystem::DeselectIfSelectionChanged(SceneObject* current, PointerEventData& data) {
  SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr, data);
}

// Called before the pointers are handled, so an object selected by a press gets its first update
// in the next frame.
void EventSystem::SendUpdateToSelected() {
  SceneObject* selected = selected_.Get();
  if (!selected) return;
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                 [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(selectionData_); });
}

}  // namespace engine
