/*
 * Puts the current bridge into a scripted state for a test and reads back what was called on it.
 * The constructor optionally empties the bridge, then makes it available and turns recording on;
 * the call queries read that record.
 */
#include "engine/testing/ScriptedAndroidBridge.h"

#include <algorithm>

namespace engine {

ScriptedAndroidBridge::ScriptedAndroidBridge(Start start) : bridge_(AndroidBridge::Current()), lifetime_(bridge_.Lifetime()) {
  if (start == Start::Empty) {
    bridge_.RemoveAllClasses();
    bridge_.SetCurrentActivity(nullptr);
  }
  bridge_.SetAvailable(true);
  bridge_.SetRecording(true);
}

ScriptedAndroidBridge::~ScriptedAndroidBridge() {
  // The bridge is held by plain reference, so the weak pointer tells whether it still exists. Only
  // recording is undone here; classes, activity and availability stay as the test left them.
  if (!lifetime_.expired()) bridge_.SetRecording(false);
}

void ScriptedAndroidBridge::SetCurrentActivity(const std::string& className) {
  if (className.empty()) {
    bridge_.SetCurrentActivity(nullptr);
    return;
  }
  if (!bridge_.HasClass(className)) bridge_.DefineClass(className);
  auto activity = std::make_shared<JavaInstance>();
  activity->className = className;
  bridge_.SetCurrentActivity(std::move(activity));
}

std::vector<std::string> ScriptedAndroidBridge::CallTexts() const {
  std::vector<std::string> texts;
  for (const JavaCallRecord& call : bridge_.Calls()) texts.push_back(call.Text());
  return texts;
}

int ScriptedAndroidBridge::CountCalls(const std::string& member) const {
  const auto& calls = bridge_.Calls();
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [&](const JavaCallRecord& call) { return call.member == member; }));
}

}  // namespace engine
