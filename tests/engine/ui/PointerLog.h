/*
 * Turns UI events into text lines such as "a:down", so that a test can compare a whole sequence of
 * events with a list. Each handler passes a fixed word to Write, which puts the object's name
 * before it and appends the line to a vector that the test supplies. Presses and drags are
 * recorded by separate components, so adding the press log does not make an object a drag handler.
 * Both can point to one vector, which then shows the two kinds interleaved in the order they were
 * delivered.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/events/IBeginDragHandler.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IDropHandler.h"
#include "engine/ui/events/IEndDragHandler.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerEnterHandler.h"
#include "engine/ui/events/IPointerExitHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "engine/ui/events/PointerEventData.h"

namespace uitest {

// Writes "<object>:<event>" for every pointer event its object receives into a shared list.
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
  ENGINE_TYPE(PointerLog, engine::Component)
 public:
  // Not owned: the vector must live as long as events can reach this component. While it is null,
  // events are dropped.
  std::vector<std::string>* lines = nullptr;
  void Write(const char* what) {
    if (lines) lines->push_back(GetSceneObject()->Name() + ":" + what);
  }
  void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
};

// The same for drags.
class DragLog : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler {
  ENGINE_TYPE(DragLog, engine::Component)
 public:
  std::vector<std::string>* lines = nullptr;
  // Uses the same line format as the press log, so both can share one list.
  void Write(const char* what) {
    if (lines) lines->push_back(GetSceneObject()->Name() + ":" + what);
  }
  void OnBeginDrag(engine::PointerEventData&) override { Write("begin"); }
  void OnDrag(engine::PointerEventData&) override { Write("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Write("end"); }
  void OnDrop(engine::PointerEventData&) override { Write("drop"); }
};

}  // namespace uitest
