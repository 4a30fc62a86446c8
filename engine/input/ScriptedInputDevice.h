#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace engine {

// An input device driven by code or by a script: touches (down, move, hold, up, cancel), the
// mouse and keys. Calls without a time take effect at the next frame; At() and scripts place
// events at a time of the run (unscaled seconds).
//
// Scripts are in the grammar of engine/input/ScriptSteps.h; the device plays its input steps
// (touches, keys, the mouse) and the times between them, from the start time on.
class ScriptedInputDevice : public InputDevice {
 public:
  void TouchDown(int finger, Vector2 position);
  void TouchMove(int finger, Vector2 position);
  // Lifts the finger where it last was.
  void TouchUp(int finger);
  void TouchUp(int finger, Vector2 position);
  void TouchCancel(int finger);
  // Down in the next frame, up in the one after.
  void Tap(Vector2 position, int finger = 0);
  // Moves the finger in a straight line to `to` over `seconds`, one step per frame.
  void Drag(int finger, Vector2 to, double seconds);
  void MouseMove(Vector2 position);
  void MouseDown(int button = 0);
  void MouseUp(int button = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down in the next frame, up in the one after.
  void KeyPress(KeyCode key);
  // The Android back key.
  void Back() { KeyPress(KeyCode::Escape); }

  void At(double time, const InputEvent& event);
  // Schedules a whole script; on a bad line (or a step that needs a running game, such as a
  // wait) nothing is scheduled and `error` names the line.
  bool LoadScript(std::string_view text, std::string& error, double startTime = 0.0);
  // Nothing left to report.
  bool Idle() const { return timed_.empty() && glides_.empty(); }

  void Poll(double time, std::vector<InputEvent>& events) override;

 private:
  struct Timed {
    double time;
    uint64_t order;
    InputEvent event;
  };
  struct Glide {
    int finger;
    Vector2 from;
    Vector2 to;
    double start;  // negative: at the first poll
    double seconds;
    uint64_t order;
  };
  void Now(InputEvent::Type type, int code, Vector2 position = {});
  void Schedule(double time, const InputEvent& event);
  Vector2 FingerAt(int finger) const;

  std::vector<Timed> timed_;
  std::vector<Glide> glides_;
  std::map<int, Vector2> fingers_;  // where each scripted finger was last put
  uint64_t order_ = 0;
  double lastPoll_ = 0.0;
};

}  // namespace engine
