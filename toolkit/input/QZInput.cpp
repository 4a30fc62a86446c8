/*
 * Keeps one list of touches for all readers, merged from the device's fingers, the mouse and
 * injected fake touches. The first read in a frame rebuilds it and later reads in that frame share
 * the result. A touch that ends or is cancelled stays visible until the next rebuild, which
 * removes it before taking in new input. Held touches can also be cancelled from code, and are
 * then kept out until they are let go or pressed afresh.
 */
#include "toolkit/input/QZInput.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/events/EventSystem.h"

namespace QZCommon {
namespace {

using engine::TouchPhase;

// The list and its queues live as long as the run.
struct TouchListState : engine::WorldService {
  TouchListState() {
    touchList.reserve(QZInput::maximumTouchesCount);
    touchesToRemoveOnNextFrame.reserve(QZInput::maximumTouchesCount);
  }

  // Matches no real frame, so the first read builds the list.
  int64_t frameCount = -1;
  bool considerMouseTouch = false;
  engine::Vector2 lastMousePosition;
  std::vector<QZTouch> touchList;
  // Copies of entries that have had their last showing; the next rebuild looks them up by finger
  // id.
  std::vector<QZTouch> touchesToRemoveOnNextFrame;
  std::vector<QZTouch> fakeTouches;
  // Fingers cancelled while still down: kept out until the device lets go of them.
  std::set<int> cancelledFingers;
  // The mouse's counterpart to cancelledFingers.
  bool mouseCancelled = false;
};

TouchListState& State() { return engine::World::Current().Service<TouchListState>(); }

bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

void RemoveFirst(std::vector<QZTouch>& list, int fingerId) {
  // Only the first entry with this id goes; an id that is no longer listed is ignored.
  auto it = std::find_if(list.begin(), list.end(), [fingerId](const QZTouch& t) { return t.fingerId == fingerId; });
  if (it != list.end()) list.erase(it);
}

// This position minus the finger's previous entry, which makes way for the new one.
engine::Vector2 TakeDelta(std::vector<QZTouch>& list, int fingerId, engine::Vector2 position) {
  auto it = std::find_if(list.begin(), list.end(), [fingerId](const QZTouch& t) { return t.fingerId == fingerId; });
  if (it == list.end()) return {};
  // A finger going from (10, 10) to (13, 14) yields (3, 4); one without a previous entry yields
  // zero.
  const engine::Vector2 delta = position - it->touchPosition;
  list.erase(it);
  return delta;
}

void Append(TouchListState& s, const QZTouch& touch) {
  s.touchList.push_back(touch);
  if (touch.IsFinished()) s.touchesToRemoveOnNextFrame.push_back(touch);
}

// Entries the device no longer reports (and did not end) are ended here as Canceled.
void CancelLostFingers(TouchListState& s, const std::vector<engine::Touch>& device, bool mouseIsOurs) {
  for (QZTouch& entry : s.touchList) {
    // The mouse never shows up among the device's fingers, so without this test its entry would be
    // cancelled at each rebuild.
    if (mouseIsOurs && entry.fingerId == QZInput::mouseFingerId) continue;
    if (entry.IsFinished() || entry.isFake) continue;
    const bool reported = std::any_of(device.begin(), device.end(),
                                      [&entry](const engine::Touch& t) { return t.fingerId == entry.fingerId; });
    if (reported) continue;
    // Changed in place, so readers see the finger once more, as Canceled at its last known
    // position.
    entry.touchPhase = TouchPhase::Canceled;
    entry.deltaPosition = {};
    entry.deltaTime = engine::Time::deltaTime();
    s.touchesToRemoveOnNextFrame.push_back(entry);
  }
}

// A finger cancelled earlier stays out until it ends, disappears or goes down afresh.
bool StillCancelled(TouchListState& s, const engine::Touch& touch) {
  if (!s.cancelledFingers.count(touch.fingerId)) return false;
  if (touch.phase != TouchPhase::Began) {
    // The end of a cancelled finger is swallowed as well, since readers have already seen it as
    // Canceled. For a cancelled finger 2, Moved is skipped, Ended is skipped but forgets the
    // finger, and a Began lets it in.
    if (Finished(touch.phase)) s.cancelledFingers.erase(touch.fingerId);
    return true;
  }
  s.cancelledFingers.erase(touch.fingerId);
  return false;
}

void GetTouchesOnIOSAndAndroid(TouchListState& s, bool mouseIsOurs) {
  const std::vector<engine::Touch>& device = engine::Input::Touches();
  CancelLostFingers(s, device, mouseIsOurs);
  // Fingers that vanished without reporting an end are forgotten, so the set holds only ids the
  // device still reports.
  std::erase_if(s.cancelledFingers, [&device](int id) {
    return std::none_of(device.begin(), device.end(), [id](const engine::Touch& t) { return t.fingerId == id; });
  });
  for (const engine::Touch& touch : device) {
    if (StillCancelled(s, touch)) continue;
    const bool overUI = QZInput::IsOverUI(touch.fingerId);
    // Takes the old entry out before the new one is appended, which keeps one entry per device
    // finger.
    const engine::Vector2 delta = TakeDelta(s.touchList, touch.fingerId, touch.position);
    Append(s, QZTouch(touch.fingerId, touch.phase, touch.position, delta, touch.deltaTime, overUI, false));
  }
}

TouchPhase MousePhase(TouchListState& s, engine::Vector2 mouse) {
  if (engine::Input::GetMouseButtonDown(0)) {
    s.considerMouseTouch = true;
    // Set only at the press, so movement is judged against the press point, not the previous
    // frame. After a press at (100, 100), a mouse resting at (103, 104) is 5 away and keeps
    // reporting Moved, while (100.5, 100) is Stationary.
    s.lastMousePosition = mouse;
    return TouchPhase::Began;
  }
  if (engine::Input::GetMouseButton(0)) {
    return (mouse - s.lastMousePosition).Magnitude() > 1.0f ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  if (engine::Input::GetMouseButtonUp(0)) return TouchPhase::Ended;
  // The release came in a frame nobody read the list: the press is over all the same.
  return TouchPhase::Canceled;
}

void GetTouchesOnEditor(TouchListState& s) {
  if (s.mouseCancelled) {
    // A cancelled press stays out while the button is held and in the frame where it is found
    // released; a new press is accepted at once.
    if (!engine::Input::GetMouseButtonDown(0)) {
      if (!engine::Input::GetMouseButton(0)) s.mouseCancelled = false;
      return;
    }
    s.mouseCancelled = false;
  }
  const engine::Vector3 mouse3 = engine::Input::MousePosition();
  const engine::Vector2 mouse{mouse3.x, mouse3.y};
  const TouchPhase phase = MousePhase(s, mouse);
  // Has to follow MousePhase, which sets the flag when the button goes down.
  if (!s.considerMouseTouch) return;
  const bool overUI = QZInput::IsOverUI(QZInput::mouseFingerId);
  const engine::Vector2 delta = TakeDelta(s.touchList, QZInput::mouseFingerId, mouse);
  Append(s, QZTouch(QZInput::mouseFingerId, phase, mouse, delta, engine::Time::deltaTime(), overUI, false));
  if (Finished(phase)) s.considerMouseTouch = false;
}

void Rebuild(TouchListState& s) {
  const int64_t frame = engine::Time::frameCount();
  if (s.frameCount == frame) return;
  s.frameCount = frame;

  // Done before input is read, so a finger id that is used again starts with a zero delta instead
  // of one measured from the finished touch.
  for (const QZTouch& done : s.touchesToRemoveOnNextFrame) RemoveFirst(s.touchList, done.fingerId);
  s.touchesToRemoveOnNextFrame.clear();

  switch (QZInput::Source()) {
    case QZTouchSource::Device:
      GetTouchesOnIOSAndAndroid(s, false);
      break;
    case QZTouchSource::Mouse:
      GetTouchesOnEditor(s);
      break;
    case QZTouchSource::DeviceAndMouse:
      GetTouchesOnIOSAndAndroid(s, true);
      GetTouchesOnEditor(s);
      break;
  }

  // Fake touches last for a single rebuild whatever their phase, hence the immediate entry in the
  // removal list.
  for (const QZTouch& fake : s.fakeTouches) {
    s.touchList.push_back(fake);
    s.touchesToRemoveOnNextFrame.push_back(fake);
  }
  s.fakeTouches.clear();
}

TouchListState& Current() {
  TouchListState& s = State();
  Rebuild(s);
  return s;
}

}  // namespace

// This is the shared list itself, which the next rebuild or CancelHeldTouches alters; copy it to
// keep a snapshot.
const std::vector<QZTouch>& QZInput::Touches() { return Current().touchList; }

int QZInput::TouchCount() { return static_cast<int>(Current().touchList.size()); }

QZTouch QZInput::GetTouch(int fingerId) {
  for (const QZTouch& touch : Current().touchList) {
    if (touch.fingerId == fingerId) return touch;
  }
  return QZTouch::None();
}

// Does not trigger a rebuild: the touch appears in this frame if nobody has read the list yet,
// otherwise at the next rebuild.
void QZInput::AddFakeTouch(const QZTouch& touch) { State().fakeTouches.push_back(touch); }

std::vector<QZTouch> QZInput::CancelHeldTouches() {
  TouchListState& s = Current();
  std::vector<QZTouch> cancelled;
  for (QZTouch& entry : s.touchList) {
    if (entry.IsFinished()) continue;
    // Changes the list entry and returns a copy, so readers later in this frame find the touch
    // Canceled as well.
    entry.touchPhase = TouchPhase::Canceled;
    entry.deltaPosition = {};
    cancelled.push_back(entry);
    s.touchesToRemoveOnNextFrame.push_back(entry);
    if (entry.isFake) continue;
    // With Device as the source no mouse is read, so an entry with this id is a finger and belongs
    // in cancelledFingers.
    if (entry.fingerId == mouseFingerId && Source() != QZTouchSource::Device) {
      s.considerMouseTouch = false;
      s.mouseCancelled = true;
    } else {
      s.cancelledFingers.insert(entry.fingerId);
    }
  }
  return cancelled;
}

QZTouchSource QZInput::Source() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::IPhonePlayer:
      return QZTouchSource::Device;
    case engine::RuntimePlatform::LinuxEditor:
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
      return QZTouchSource::Mouse;
    default:
      // Every other platform may have a touch screen, a mouse or both, so both are read.
      return QZTouchSource::DeviceAndMouse;
  }
}

bool QZInput::IsOverUI(int fingerId) {
  const engine::EventSystem* eventSystem = engine::EventSystem::Current();
  return eventSystem && eventSystem->IsPointerOverGameObject(fingerId);
}

}  // namespace QZCommon
