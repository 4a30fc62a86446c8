/*
 * Turns each UI event that reaches this object into calls on a configurable list, so behaviour can
 * be attached without writing a handler class. ExecuteEvents finds the component through the
 * handler interfaces it implements; each override passes its own event type and the shared event
 * data to Fire, which runs the callbacks of the matching entries. The entries come either from
 * reflected data or from AddListener, and both kinds live in the same public list.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IBeginDragHandler.h"
#include "engine/ui/events/ICancelHandler.h"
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
#include "engine/ui/events/IScrollHandler.h"
#include "engine/ui/events/ISelectHandler.h"
#include "engine/ui/events/ISubmitHandler.h"
#include "engine/ui/events/IUpdateSelectedHandler.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Pointer and selection events of its object passed on to a list of entries: each entry names
// an event and holds calls bound in authored data and listeners added in code.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  ENGINE_TYPE(EventTrigger, Component)

 public:
  // The numbers are written out because eventID is a reflected field: data that stores an event by
  // number would bind to a different one if they were changed. Give a new event an unused number
  // instead of renumbering.
  enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
  };

  // An entry that never sets eventID answers to clicks.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UIEvent<PointerEventData&> callback;

    static void Reflect(Fields<Entry>& fields) {
      fields.Add("eventID", &Entry::eventID).Add("callback", &Entry::callback);
    }
  };

  // Several entries may name the same event. Fire runs them all in list order, while AddListener
  // extends only the first, so a listener added in code can run before callbacks of later entries.
  std::vector<Entry> triggers;

  static void Reflect(Fields<EventTrigger>& fields) { fields.Add("triggers", &EventTrigger::triggers); }

  bool IsBehaviour() const override { return false; }

  // Adds a listener to the first entry for the event, making the entry when there is none.
  void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

  // These overrides exist for every interface whether or not an entry matches, so ExecuteEvents
  // counts an enabled trigger as a handler of them all. A search that walks up the parents
  // therefore stops here: with only a PointerEnter entry, this object is still the one
  // GetEventHandler returns for a drag, and a drag handler on an ancestor is not reached.
  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
  void OnUpdateSelected(PointerEventData& e) override { Fire(EventTriggerType::UpdateSelected, e); }
  void OnSelect(PointerEventData& e) override { Fire(EventTriggerType::Select, e); }
  void OnDeselect(PointerEventData& e) override { Fire(EventTriggerType::Deselect, e); }
  void OnSubmit(PointerEventData& e) override { Fire(EventTriggerType::Submit, e); }
  void OnCancel(PointerEventData& e) override { Fire(EventTriggerType::Cancel, e); }

 private:
  // Works on copies of the list and of each callback, so an entry added by a listener is first
  // heard at the next event. With no matching entry it does nothing. All listeners get the same
  // eventData, so a Use() by one is visible to those after it.
  void Fire(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine
