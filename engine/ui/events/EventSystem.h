#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

struct Touch;

// Routes this frame's touches (or, without touches, the mouse) to the UI: each pointer goes
// to the topmost raycast-target graphic under it, and the handlers of that object and its
// ancestors hear of enters and exits, presses, clicks, drags and drops. Keeps the selected
// object. Runs each frame at the start of the frame, after input sampling, for the first
// enabled event system.
//
// A click is a press and release on the same control without the pointer moving further than
// `pixelDragThreshold` from where it went down; past the threshold a drag may begin instead.
class EventSystem : public Component {
  ENGINE_TYPE(EventSystem, Component)

 public:
  static constexpr int kMousePointerId = -1;
  // A second press on the same object within this many seconds counts up clickCount.
  static constexpr float kMultiClickSeconds = 0.3f;

  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;
  Ref<SceneObject> firstSelectedGameObject;
  // Kept across scene loads when set, so that later scenes share it.
  bool dontDestroyOnLoad = false;

  static void Reflect(Fields<EventSystem>& fields) {
    fields.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Add("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Add("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Add("dontDestroyOnLoad", &EventSystem::dontDestroyOnLoad);
  }

  // The event system that routes pointers: the first enabled one.
  static EventSystem* Current();

  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // True while a selection change is being announced.
  bool AlreadySelecting() const { return selecting_; }
  // Deselects the old object and selects the new one (none selects nothing).
  void SetSelectedGameObject(SceneObject* object);
  void SetSelectedGameObject(SceneObject* object, PointerEventData& eventData);

  // Whether the pointer (a finger id, or -1 for the mouse) was over a UI element at the last
  // routing; a finger lifted this frame still answers for where it was lifted.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  // Every raycast-target graphic under the point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  // The last data of a pointer; none when the pointer is unknown.
  const PointerEventData* PointerData(int pointerId) const;

  // One routing pass over this frame's input; run by the frame hook.
  void Process();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  PointerEventData& Pointer(int id, bool& created);
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void UpdateClickEligibility(PointerEventData& data) const;
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void DeselectIfSelectionChanged(SceneObject* current, PointerEventData& data);
  void SendUpdateToSelected();
  void Raycast(PointerEventData& data) const;

  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::vector<int> liftedLastFrame_;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
  PointerEventData selectionData_;
};

}  // namespace engine
