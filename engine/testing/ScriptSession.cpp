/*
 * Plays a parsed script against a host's world, giving input at the right frames and checking what
 * came of it. Run and RunToEnd alternate Advance with single host frames; Advance works through
 * the steps that are due, testing waits with WaitMet and handing the rest to Perform, which passes
 * checks on to Expect. Finished steps go through Finish, which moves next_ on, records a failure
 * if there is one and raises StepDone. Listeners gather log lines and events, and cursors into
 * them stop one line or event from satisfying two waits. Times are the world's unscaled time, and
 * last_ is the moment the next step counts from.
 */
#include "engine/testing/ScriptSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/loop/EventNotices.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"

namespace engine {
namespace {

using Kind = ScriptStep::Kind;
// Absorbs the rounding that builds up when frame times are summed, so a step due exactly on a
// frame does not slip to the next.
constexpr double kEpsilon = 1e-9;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A stored setting as the script writes it: text as is, numbers as numbers.
bool SettingMatches(const nlohmann::ordered_json& entry, const std::string& wanted, std::string& found) {
  const auto& value = entry["value"];
  if (value.is_string()) {
    found = value.get<std::string>();
    return found == wanted;
  }
  // Filled in before the comparison, so a mismatch can report what is really stored.
  found = value.dump();
  char* end = nullptr;
  const double number = std::strtod(wanted.c_str(), &end);
  // The whole text must be a number: "3x" stops at the x and does not match a stored 3.
  if (wanted.empty() || !end || *end != 0) return false;
  const double stored = value.get<double>();
  // The tolerance is 1e-6 up to a magnitude of 1 and grows with the wanted number: for 2000 it is
  // 0.002.
  return std::fabs(stored - number) <= 1e-6 * std::max(1.0, std::fabs(number));
}

// A name that stays inside the data folder: relative, with no step up.
bool InsideFolder(const std::filesystem::path& name) {
  if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
  for (const auto& part : name) {
    // Judged by the parts as written, so "a/../b" is refused although it would end up inside.
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

ScriptSession::ScriptSession(HeadlessHost& host, InputScript script, UiDriver* ui)
    : host_(host), script_(std::move(script)), ui_(ui) {
  World& world = host_.GetWorld();
  InputService& input = world.Service<InputService>();
  // A scripted device already installed is reused; otherwise the session installs its own in place
  // of the current one.
  device_ = dynamic_cast<ScriptedInputDevice*>(input.Device());
  if (!device_) {
    owned_ = std::make_shared<ScriptedInputDevice>();
    input.SetDevice(owned_);
    device_ = owned_.get();
  }
  last_ = Now();
  logListener_ = Log::AddListener([this](LogType, const std::string& text) {
    // The session's own failure messages quote the text that was looked for, so collecting them
    // could satisfy a later log step.
    if (reporting_) return;
    // Messages can be logged from other threads, hence the lock around log_.
    std::lock_guard lock(logMutex_);
    log_.push_back(text);
  });
  eventToken_ = world.Service<EventNotices>().Raised.Add([this](std::string name) { events_.push_back(std::move(name)); });
}

ScriptSession::~ScriptSession() {
  Log::RemoveListener(logListener_);
  // The host and its world must still exist here. The service is looked up again because it may be
  // absent, in which case there is nothing to remove.
  if (auto* notices = host_.GetWorld().FindService<EventNotices>()) notices->Raised.Remove(eventToken_);
}

UiDriver& ScriptSession::Ui() {
  // A driver is made only when a step first needs one and the caller supplied none.
  if (!ui_) {
    ownedUi_ = std::make_unique<UiDriver>(host_);
    ui_ = ownedUi_.get();
  }
  return *ui_;
}

double ScriptSession::Now() const { return host_.GetWorld().GetClock().unscaledTime; }
double ScriptSession::NextFrameTime() const { return Now() + host_.FrameTime(); }

// A step with an absolute time never comes before the step ahead of it. If a wait ended at 3 s,
// "at 2" is due at 3, "after 0.5" at 3.5, and a step without a time at 3.
double ScriptSession::DueTime(const ScriptStep& step) const {
  switch (step.timing) {
    case ScriptStep::Timing::At: return std::max(step.time, last_);
    case ScriptStep::Timing::After: return last_ + step.time;
    case ScriptStep::Timing::Next: break;
  }
  return last_;
}

// Carries out the steps in order until one is not due yet or a wait is not met. It must run before
// each host frame, so that the frame finds its input already given.
void ScriptSession::Advance() {
  while (!stopped_ && !Finished()) {
    const ScriptStep& step = script_.Steps()[next_];
    const double due = DueTime(step);
    // Looks one frame ahead: with frames of 0.1 s and the clock at 0.9, a step due at 1.0 is done
    // now, before the frame that reaches 1.0.
    if (NextFrameTime() < due - kEpsilon) return;
    std::string problem;
    if (step.IsWait()) {
      // A negative value means no wait is running. The time-out therefore counts from when the
      // wait became due, not from the end of the step before.
      if (waitingSince_ < 0.0) waitingSince_ = Now();
      std::string found;
      if (!WaitMet(step, found)) {
        // Time-outs count frames' time, so pacing to the wall clock moves nothing.
        if (Now() - waitingSince_ < step.timeout - kEpsilon) return;
        // A timed-out wait ends the session even when stopAtFirstFailure is off.
        stopped_ = true;
        Finish(step, "timed out after " + FormatSeconds(step.timeout) + " s; " + found);
        return;
      }
      // Steps after a wait count from the moment it was met, however long that took.
      last_ = Now();
    } else {
      Perform(step, problem);
      // Timed steps keep to the script's times; steps that ran frames continue from where they ended.
      last_ = step.IsInput() || step.kind == Kind::Time || step.IsExpect() ? due : Now();
      // The next step starts from the end of the drag: due at 1.0 and lasting 0.5, it makes a
      // following "after 0.2" due at 1.7.
      if (step.kind == Kind::Drag) last_ += step.seconds;
    }
    Finish(step, problem);
  }
}

int64_t ScriptSession::Run(double seconds) {
  World& world = host_.GetWorld();
  const int64_t first = world.GetClock().frameCount;
  const double end = Now() + seconds;
  // Steps due at the very start are done before the first frame, even if seconds is zero.
  Advance();
  while (!stopped_ && !world.QuitRequested() && Now() < end - kEpsilon) {
    host_.StepFrames(1);
    Advance();
  }
  // A step the run never reached fails it: a check that did not run passed nothing.
  if (!stopped_ && !Finished()) {
    // Only this step is reported; the ones behind it are not listed as failures.
    const ScriptStep& step = script_.Steps()[next_];
    std::string found;
    if (step.IsWait() && !WaitMet(step, found)) {
      stopped_ = true;
      Finish(step, "the run ended while it waited; " + found);
    } else if (!step.IsWait()) {
      stopped_ = true;
      Finish(step, "the run ended before this step");
    }
  }
  // Taken from the world's clock and not from the loop, because some steps run frames of their
  // own.
  return world.GetClock().frameCount - first;
}

bool ScriptSession::RunToEnd(double maxSeconds) {
  const double end = Now() + maxSeconds;
  Advance();
  while (!stopped_ && !Finished()) {
    // Running out of time records no failure here, unlike in Run. The pending step stays where it
    // is, so another call can continue with it.
    if (Now() >= end - kEpsilon) return false;
    host_.StepFrames(1);
    Advance();
  }
  return Finished() && Passed();
}

void ScriptSession::Finish(const ScriptStep& step, const std::string& problem) {
  // Moving on does not invalidate step, which refers to an element of the script and not to a
  // position that next_ changes.
  ++next_;
  waitingSince_ = -1.0;
  if (!problem.empty()) {
    std::string message = script_.Source() + " line " + std::to_string(step.line) + ": " + step.verb;
    if (!step.text.empty()) message += " " + step.text;
    if (!step.value.empty()) message += " " + step.value;
    message += ": " + problem;
    failures_.push_back(message);
    reporting_ = true;
    Log::Error(message);
    reporting_ = false;
    if (stopAtFirstFailure) stopped_ = true;
  }
  // Raised last, so listeners find the failure already recorded and logged.
  StepDone.Raise(&step, problem.empty() ? std::string("done") : problem);
}

std::string ScriptSession::FormatSeconds(double seconds) {
  std::string text = std::to_string(seconds);
  // to_string writes six decimals: "2.500000" becomes "2.5". For 10 the stripping stops at the
  // point, leaving "10.", and the next line drops the point without touching the 10.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Does one step that is not a wait. An untouched, empty problem means success, so each branch
// writes to it only on failure.
void ScriptSession::Perform(const ScriptStep& step, std::string& problem) {
  ScriptedInputDevice& d = *device_;
  auto did = [&](bool ok) {
    if (!ok) problem = "it did not happen as asked (see the log)";
  };
  switch (step.kind) {
    // Nothing to do: the step works through Advance, which sets last_ to its due time.
    case Kind::Time: return;
    case Kind::Tap: d.Tap(step.position, step.finger); return;
    case Kind::Down: d.TouchDown(step.finger, step.position); return;
    case Kind::Move: d.TouchMove(step.finger, step.position); return;
    case Kind::Up:
      if (step.hasPosition) {
        d.TouchUp(step.finger, step.position);
      } else {
        d.TouchUp(step.finger);
      }
      return;
    case Kind::Cancel: d.TouchCancel(step.finger); return;
    case Kind::Drag: d.Drag(step.finger, step.position, step.seconds); return;
    case Kind::Key: d.KeyPress(step.key); return;
    case Kind::KeyDown: d.KeyDown(step.key); return;
    case Kind::KeyUp: d.KeyUp(step.key); return;
    case Kind::MouseMove: d.MouseMove(step.position); return;
    case Kind::MouseDown: d.MouseDown(step.number); return;
    case Kind::MouseUp: d.MouseUp(step.number); return;
    case Kind::TapObject: {
      Vector2 point;
      // The object is located at the moment of the tap, so one that has moved is still hit at its
      // present place.
      if (Aim(step.text, point, problem)) d.Tap(point, step.finger);
      return;
    }
    case Kind::Click: return did(Ui().Click(step.text));
    case Kind::Press: return did(Ui().Press(step.text));
    case Kind::Release: Ui().Release(); return;
    case Kind::UiDrag: return did(Ui().Drag(step.text, step.position));
    case Kind::Type: return did(Ui().TypeInto(step.text, step.value));
    case Kind::EndEdit: return did(Ui().EndEdit(step.text));
    case Kind::CancelEdit: return did(Ui().CancelEdit(step.text));
    case Kind::ScrollTo: return did(Ui().ScrollToIndex(step.text, step.number));
    case Kind::Link: return did(Ui().ClickLink(step.text, step.value));
    case Kind::Gui: return did(Ui().PressGuiButton(step.text));
    case Kind::GuiHold: return did(Ui().HoldGuiButton(step.text, step.number));
    // Advance settles waits through WaitMet and does not send them here.
    case Kind::WaitScene:
    case Kind::WaitObject:
    case Kind::WaitLog:
    case Kind::WaitEvent: return;
    case Kind::ExpectLog:
    case Kind::ExpectNoLog:
    case Kind::ExpectSetting:
    case Kind::ExpectFile: {
      std::string found;
      if (!Expect(step, found)) problem = found;
      return;
    }
  }
}

// Turns an object's name into the screen point at the centre of its collider's bounds. Whether
// that point is on the screen or covered by another object is not tested.
bool ScriptSession::Aim(const std::string& name, Vector2& point, std::string& problem) const {
  SceneObject* object = ObjectFinder::Find(name);
  if (!object) {
    problem = "no active object named " + Quoted(name);
    return false;
  }
  const Collider* collider = object->GetComponent<Collider>();
  if (!collider) {
    problem = Quoted(name) + " has no collider";
    return false;
  }
  const Camera* camera = Camera::Main();
  if (!camera) {
    problem = "there is no main camera";
    return false;
  }
  const Vector3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
  // The z value is the depth in front of the camera. A point behind it would still give x and y,
  // so without this test the tap would land somewhere meaningless.
  if (screen.z <= 0.0f) {
    problem = Quoted(name) + " is behind the main camera";
    return false;
  }
  point = {screen.x, screen.y};
  return true;
}

// Returns the index of the first line from the given position that contains the text, or -1. The
// line count and last line are read under the same lock, so the failure message fits the search it
// describes.
int64_t ScriptSession::FindLog(const std::string& text, size_t from, size_t& lines, std::string& last) {
  std::lock_guard lock(logMutex_);
  lines = log_.size();
  last = log_.empty() ? std::string() : log_.back();
  for (size_t i = from; i < log_.size(); ++i) {
    if (log_[i].find(text) != std::string::npos) return static_cast<int64_t>(i);
  }
  return -1;
}

// Tests a wait once without blocking; Advance asks again after each frame. The found text is
// written when the answer is false and becomes part of the failure message.
bool ScriptSession::WaitMet(const ScriptStep& step, std::string& found) {
  World& world = host_.GetWorld();
  switch (step.kind) {
    case Kind::WaitScene: {
      const Scene active = world.Scenes().GetActiveScene();
      if (active.IsValid() && active.IsLoaded() && active.Name() == step.text) return true;
      found = "the active scene is " + (active.IsValid() ? Quoted(active.Name()) : std::string("none"));
      return false;
    }
    case Kind::WaitObject:
      if (ObjectFinder::Find(step.text)) return true;
      found = "there is no active object of that path";
      return false;
    case Kind::WaitLog: {
      size_t lines = 0;
      std::string last;
      const int64_t at = FindLog(step.text, logCursor_, lines, last);
      if (at >= 0) {
        // The matched line is used up, along with those before it. For lines a, b, a, the first
        // wait for a moves the cursor to 1 and the second to 3.
        logCursor_ = static_cast<size_t>(at) + 1;
        return true;
      }
      // Taking the minimum keeps this unsigned subtraction from wrapping.
      found = std::to_string(lines - std::min(lines, logCursor_)) + " log lines since the last log step, none holding it" +
              (last.empty() ? std::string() : "; the last: " + Quoted(last));
      return false;
    }
    case Kind::WaitEvent:
      for (size_t i = eventCursor_; i < events_.size(); ++i) {
        // Event names must match in full, while log steps accept part of a line. Events have a
        // cursor of their own, so log steps do not move it.
        if (events_[i] == step.text) {
          eventCursor_ = i + 1;
          return true;
        }
      }
      found = "no event raised since the event step before";
      if (eventCursor_ < events_.size()) {
        found = "raised since the event step before:";
        for (size_t i = eventCursor_; i < events_.size(); ++i) found += " " + events_[i];
      }
      return false;
    default: return true;
  }
}

// Checks the state as it is now, with a single try. Log checks share logCursor_ with the log
// waits, so they continue from the last line matched by either.
bool ScriptSession::Expect(const ScriptStep& step, std::string& found) {
  World& world = host_.GetWorld();
  switch (step.kind) {
    case Kind::ExpectLog:
    case Kind::ExpectNoLog: {
      size_t lines = 0;
      std::string last;
      const int64_t at = FindLog(step.text, logCursor_, lines, last);
      if (step.kind == Kind::ExpectNoLog) {
        // The cursor stays put when nothing is found, so the next log step searches the same lines
        // again.
        if (at < 0) return true;
        // FindLog has released the lock by now. The index still names the same line because new
        // ones are added at the end.
        std::lock_guard lock(logMutex_);
        found = "found " + Quoted(log_[static_cast<size_t>(at)]);
        return false;
      }
      if (at >= 0) {
        logCursor_ = static_cast<size_t>(at) + 1;
        return true;
      }
      found = "not in the " + std::to_string(lines - std::min(lines, logCursor_)) + " log lines since the last log step" +
              (last.empty() ? std::string() : "; the last: " + Quoted(last));
      return false;
    }
    case Kind::ExpectSetting: {
      const auto& entries = world.Service<StoredSettingsService>().Store().Entries();
      const auto it = entries.find(step.text);
      if (it == entries.end()) {
        found = "there is no such setting";
        return false;
      }
      std::string value;
      if (SettingMatches(*it, step.value, value)) return true;
      found = "it is " + Quoted(value);
      return false;
    }
    case Kind::ExpectFile: {
      const std::filesystem::path name(step.text);
      if (!InsideFolder(name)) {
        found = "the name must stay inside the data folder";
        return false;
      }
      std::error_code ec;
      // The overload with an error code answers false for a missing path or folder instead of
      // throwing.
      if (std::filesystem::is_regular_file(world.DataDir() / name, ec)) return true;
      found = "no such file in the data folder; it holds:";
      size_t shown = 0;
      for (const auto& entry : std::filesystem::directory_iterator(world.DataDir(), ec)) {
        // Ten names are listed at most, and an eleventh entry adds the dots. Their order is
        // whatever the file system gives.
        if (++shown > 10) {
          found += " ...";
          break;
        }
        found += " " + entry.path().filename().string();
      }
      // A folder that cannot be opened also ends up here, since the iterator then starts at its
      // end.
      if (shown == 0) found += " nothing";
      return false;
    }
    default: return true;
  }
}

}  // namespace engine
