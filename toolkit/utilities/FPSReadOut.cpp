/*
 * Averages the frame rate over updateInterval and writes it to the Text on the same object, while
 * a world-wide reference claimed in Start keeps one instance and makes later ones destroy their
 * object.
 */
#include "toolkit/utilities/FPSReadOut.h"

#include <cstdio>

#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/ui/Text.h"

namespace QZCommon {
namespace {

struct ReadOutState : engine::WorldService {
  engine::Ref<FPSReadOut> instance;
};

}  // namespace

void FPSReadOut::Start() {
  auto& state = engine::World::Current().Service<ReadOutState>();
  if (state.instance && state.instance.Get() != this) {
    engine::Object::Destroy(GetSceneObject());
    return;
  }
  state.instance = this;
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  text = GetComponent<engine::Text>();
  timeleft = updateInterval;
}

void FPSReadOut::OnDestroy() {
  auto* state = engine::World::Current().FindService<ReadOutState>();
  // A duplicate that removes itself must leave the surviving instance registered.
  if (state && state->instance.Get() == this) state->instance = nullptr;
}

void FPSReadOut::Update() {
  if (!HasStarted() || IsDestroying()) return;
  const float step = engine::Time::deltaTime();
  timeleft -= step;
  // At timeScale 1 a step of 0.02 adds 50; the guard avoids dividing by a zero step.
  if (step > 0.0f) accum += engine::Time::timeScale() / step;
  ++frames;
  if (timeleft > 0.0f) return;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f", frames > 0 ? accum / static_cast<float>(frames) : 0.0f);
  if (text) text->SetText(shown);
  accum = 0.0f;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace QZCommon
