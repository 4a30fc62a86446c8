#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "toolkit/input/QZTouch.h"

namespace QZCommon {

using QZInputHandler = engine::Delegate<QZTouch>;

// Once per frame, raises OnTouchDown, OnTouching or OnTouchUp for every entry of the touch list,
// wherever the finger is. One hidden sender lives for the whole run.
class QZTouchEventSender : public engine::Component {
  ENGINE_TYPE(QZTouchEventSender, engine::Component)

 public:
  static constexpr const char* kObjectName = "TouchEventHandler";

  // Creates the sender on first use; null once it has been destroyed (it is never made again).
  static QZTouchEventSender* Instance();
  static bool Initialized();

  engine::Event<QZTouch> OnTouchDown;
  engine::Event<QZTouch> OnTouching;
  engine::Event<QZTouch> OnTouchUp;

  static void TriggerEvent(engine::Event<QZTouch>& handler, const QZTouch& touch);

  void Update() override;
  // Fingers held when the application pauses end there, once, as Canceled touch-ups.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

}  // namespace QZCommon
