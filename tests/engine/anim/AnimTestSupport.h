#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/loop/Clock.h"

namespace animtest {

// One message received: which recorder, which method, the argument and the game time.
struct Received {
  std::string who;
  std::string method;
  engine::MessageArg arg;
  float time;
};

inline std::vector<Received>& Calls() {
  static std::vector<Received> calls;
  return calls;
}

inline std::vector<std::string> Methods() {
  std::vector<std::string> names;
  for (const Received& r : Calls()) names.push_back(r.who + "." + r.method);
  return names;
}

// Takes the messages clips send; `onCall` lets a test act from inside one.
class EventRecorder : public engine::Component {
  ENGINE_TYPE(EventRecorder, engine::Component)
 public:
  std::string who = "rec";
  std::function<void(const std::string& method)> onCall;

  static void Reflect(engine::Fields<EventRecorder>& f) {
    f.Method("AnimationFinishedCallback", &EventRecorder::AnimationFinishedCallback)
        .Method("OnStep", &EventRecorder::OnStep)
        .Method("OnNote", &EventRecorder::OnNote);
  }
  void AnimationFinishedCallback() { Record("AnimationFinishedCallback", {}); }
  void OnStep(int step) { Record("OnStep", step); }
  void OnNote(std::string note) { Record("OnNote", note); }

 private:
  void Record(const std::string& method, engine::MessageArg arg) {
    Calls().push_back({who, method, std::move(arg), engine::Time::time()});
    if (onCall) onCall(method);
  }
};

// A second kind of receiver with only the finished message.
class FinishListener : public engine::Component {
  ENGINE_TYPE(FinishListener, engine::Component)
 public:
  static void Reflect(engine::Fields<FinishListener>& f) {
    f.Method("AnimationFinishedCallback", &FinishListener::AnimationFinishedCallback);
  }
  void AnimationFinishedCallback() {
    Calls().push_back({"listener", "AnimationFinishedCallback", {}, engine::Time::time()});
  }
};

}  // namespace animtest
