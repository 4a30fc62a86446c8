/*
 * Wraps the engine's development console and passes its visibility changes on to registered
 * listeners. The listener list and the flag for the one subscription live in a service of the
 * current world, so a new world starts with neither. Load subscribes to the console, and each
 * change then reaches the listeners that are still alive, newest first.
 */
#include "framework/diagnostics/QZConsole.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/loop/World.h"
#include "engine/platform/DevConsoleService.h"

namespace QZ::Base {
namespace {

struct Listener {
  QZConsole::IQZConsoleListener* listener;
  // Set for listeners that are engine objects, so a destroyed one is skipped.
  engine::ObjectHandle object;
};

struct ConsoleState : engine::WorldService {
  std::vector<Listener> listeners;
  bool followingVisibility = false;
};

ConsoleState& State() { return engine::World::Current().Service<ConsoleState>(); }

// A listener that is no engine object has no handle and counts as alive, so it must unregister
// before it is destroyed.
bool Alive(const Listener& entry) { return entry.object.IsNone() || engine::Object::Resolve(entry.object); }

}  // namespace

void QZConsole::Load() {
  engine::DevConsole::Load();
  engine::DevConsole::SetOpenButtonCorner(engine::ConsoleCorner::BottomLeft);
  engine::DevConsole::SetOpenButtonLabel("Open Console");
  ConsoleState& state = State();
  // A repeated Load sets the corner and label again but must not subscribe twice, or listeners
  // would hear each change twice.
  if (state.followingVisibility) return;
  state.followingVisibility = true;
  engine::DevConsole::VisibilityChanged().Add([](bool isVisible) { HandleOnConsoleVisibilityChanged(isVisible); });
}

void QZConsole::Toggle(bool isVisible) {
  if (!engine::DevConsole::Exists() && isVisible) Load();
  // Covers both a hide before any load and a load that left no console.
  if (!engine::DevConsole::Exists()) return;
  engine::DevConsole::SetOpenButtonVisible(isVisible);
  // The and keeps a closed window closed on show: true and false gives false.
  engine::DevConsole::SetWindowVisible(isVisible && engine::DevConsole::IsWindowVisible());
  engine::DevConsole::SetAutoOpen(isVisible, false, false);
}

bool QZConsole::IsVisible() { return engine::DevConsole::Exists() && engine::DevConsole::IsWindowVisible(); }

bool QZConsole::IsVisibleAndMaximized() { return IsVisible() && engine::DevConsole::IsWindowMaximized(); }

void QZConsole::RegisterListener(IQZConsoleListener* listener) {
  if (!listener) return;
  auto& listeners = State().listeners;
  auto held = std::find_if(listeners.begin(), listeners.end(), [listener](const Listener& e) { return e.listener == listener; });
  if (held != listeners.end()) return;
  // Casts across from the listener interface to the engine base; null means a plain object, stored
  // with an empty handle.
  const auto* object = dynamic_cast<const engine::Object*>(listener);
  listeners.push_back({listener, object ? object->Handle() : engine::ObjectHandle{}});
}

void QZConsole::UnregisterListener(IQZConsoleListener* listener) {
  std::erase_if(State().listeners, [listener](const Listener& e) { return e.listener == listener; });
}

std::vector<QZConsole::IQZConsoleListener*> QZConsole::ConsoleListeners() {
  std::vector<IQZConsoleListener*> live;
  for (const Listener& entry : State().listeners) {
    // Destroyed listeners are left out of the result but stay in the list.
    if (Alive(entry)) live.push_back(entry.listener);
  }
  return live;
}

void QZConsole::HandleOnConsoleVisibilityChanged(bool isVisible) {
  // The latest listener first; a copy, as a listener may register or unregister others.
  const std::vector<Listener> listeners = State().listeners;
  // Liveness is tested just before each call, so a listener destroyed by an earlier one is
  // skipped. One registered during the pass first hears the next change.
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    if (Alive(*it)) it->listener->HandleOnConsoleToggled(isVisible);
  }
}

}  // namespace QZ::Base
