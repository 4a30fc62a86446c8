#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace farm {

// The game's delayed calls: cancellable, and all cancelled when the scene loader's page covers the
// screen, so no call started in one scene runs in the next. Lives on the persistent object "Helper".
class Helper : public engine::Component {
  ENGINE_TYPE(Helper, engine::Component)

 public:
  // The started timer; an empty handle stands for none.
  using InvokeHandle = engine::RoutineHandle;

  // Made, with its persistent object, on the first call of a run.
  static Helper* Instance();

  // Runs `method` once after `waitingTime` seconds of game time, never inside this call.
  static InvokeHandle Invoke(std::function<void()> method, float waitingTime);
  // The same, skipped when `owner` is gone by then.
  static InvokeHandle Invoke(const engine::Object* owner, std::function<void()> method, float waitingTime);
  static InvokeHandle Invoke(const engine::Delegate<>& method, float waitingTime);
  template <class T>
  static InvokeHandle Invoke(std::function<void(T)> method, T parameter, float waitingTime) {
    return Invoke([method = std::move(method), parameter = std::move(parameter)] { method(parameter); }, waitingTime);
  }
  template <class T>
  static InvokeHandle Invoke(const engine::Delegate<T>& method, T parameter, float waitingTime) {
    return Invoke(Owned(method.Owner(), [method, parameter = std::move(parameter)] { method(parameter); }),
                  waitingTime);
  }

  // An empty handle, or one whose call already ran, only leaves the list.
  static void CancelInvoke(InvokeHandle invoke);
  // Cancels every pending call, from the last started to the first.
  static void CleanInvokes();
  // What the scene loader calls once its page covers the screen.
  static void OnLoaderAnimatedIn();

  // An unstarted routine that waits and then runs `action`; it lives on whatever component the
  // caller starts it, not on the Helper, so a scene change does not cancel it.
  static engine::Routine DelayRun(std::function<void()> action, float delayTime);

  // The handles of the started calls, ran or not, until cancelled or cleaned.
  static const std::vector<InvokeHandle>& Invokes();

  bool IsBehaviour() const override { return false; }

 private:
  static std::function<void()> Owned(engine::ObjectHandle owner, std::function<void()> method);
  static engine::Routine Wait(std::function<void()> method, float waitingTime);

  std::vector<InvokeHandle> invokes;
};

}  // namespace farm
