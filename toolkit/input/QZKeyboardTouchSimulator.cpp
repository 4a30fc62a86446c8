/*
 * Turns the keyboard into a fake finger for the editor. Start claims the world's single instance
 * slot or destroys the component, and OnDestroy gives the slot back. Each Update first queues a
 * touch into QZInput according to the state of right Alt, then lets the arrows move the position.
 * A queued touch therefore reports the position reached by the previous frame's move.
 */
#include "toolkit/input/QZKeyboardTouchSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "toolkit/input/QZInput.h"

namespace QZCommon {
namespace {

struct SimulatorState : engine::WorldService {
  engine::Ref<QZKeyboardTouchSimulator> instance;
};

SimulatorState& State() { return engine::World::Current().Service<SimulatorState>(); }

}  // namespace

QZKeyboardTouchSimulator* QZKeyboardTouchSimulator::Instance() { return State().instance.Get(); }

bool QZKeyboardTouchSimulator::RunningInEditor() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::LinuxEditor:
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
      return true;
    default:
      return false;
  }
}

void QZKeyboardTouchSimulator::Start() {
  SimulatorState& state = State();
  // A second copy leaves before it touches the slot, so the first simulator stays registered.
  if (!RunningInEditor() || state.instance) {
    engine::Object::Destroy(this);
    return;
  }
  state.instance = this;
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  if (!engine::Camera::Main()) {
    engine::Log::Warning("to work with QZKeyboardTouchSimulator you need to have the main camera with the main camera tag");
  }
}

void QZKeyboardTouchSimulator::Update() {
  if (Instance() != this) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::RightAlt)) {
    // The arrows also move the position while Alt is up; resetting here keeps that travel out of
    // the press's first delta.
    previousPosition = currentPosition;
    QueueTouch(engine::TouchPhase::Began, {});
  } else if (Input::GetKeyUp(KeyCode::RightAlt)) {
    QueueTouch(engine::TouchPhase::Ended, currentPosition - previousPosition);
  } else if (Input::GetKey(KeyCode::RightAlt)) {
    // Stationary even while the arrows move it.
    QueueTouch(engine::TouchPhase::Stationary, currentPosition - previousPosition);
    previousPosition = currentPosition;
  }
  MoveByArrows();
}

void QZKeyboardTouchSimulator::OnDestroy() {
  SimulatorState& state = State();
  // A rejected copy is destroyed too and must not clear the live simulator's slot.
  if (state.instance == this) state.instance = nullptr;
}

void QZKeyboardTouchSimulator::QueueTouch(engine::TouchPhase phase, engine::Vector2 delta) const {
  // A fake touch is listed for one frame only, so a held key has to queue one every frame.
  QZInput::AddFakeTouch(QZTouch(kFingerId, phase, currentPosition, delta, engine::Time::deltaTime(), false, true));
}

void QZKeyboardTouchSimulator::MoveByArrows() {
  using engine::Input;
  using engine::KeyCode;
  // At speed 200 and a frame of 0.02 s the step is 4 pixels; opposite arrows cancel out.
  const float step = speed * engine::Time::deltaTime();
  if (Input::GetKey(KeyCode::LeftArrow)) currentPosition.x -= step;
  if (Input::GetKey(KeyCode::RightArrow)) currentPosition.x += step;
  if (Input::GetKey(KeyCode::DownArrow)) currentPosition.y -= step;
  if (Input::GetKey(KeyCode::UpArrow)) currentPosition.y += step;
}

}  // namespace QZCommon
