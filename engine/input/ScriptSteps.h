#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// The one grammar of scripted play, read alike by the scripted input device, the UI driver and
// `farm run --script`. One step a line; '#' starts a comment (not inside "double quotes").
//
// A line may start with a time: `at <s>` (seconds of the run) or `after <s>` (seconds after the
// step before ran). Without one, the step runs as soon as the one before is done. A line with a
// time and no step only moves the time on; `wait <s>` and `hold <s>` are `after <s>` alone.
//
// Input (the touch screen, keys, mouse):
//   tap <x> <y> [<finger>]     down <finger> <x> <y>     move <finger> <x> <y>
//   up <finger> [<x> <y>]      cancel <finger>           drag <finger> <x> <y> <seconds>
//   key <name>   keydown <name>   keyup <name>   back    mousemove <x> <y>
//   mousedown [<button>]       mouseup [<button>]
// Aimed at the game (a running world):
//   tap-object <name or path>  taps the object's collider centre through the main camera
//   click <path>   press <path>   release   drag <path> <dx> <dy>   type <path> <text>
//   endedit <path>   canceledit <path>   scrollto <path> <index>   link <path> <target>
//   gui <label>   guihold <frames> <label>
// Waiting on the game, each failing the run when `timeout <s>` (default 10) passes first:
//   wait scene <name>   wait object <path>   wait log <text>   wait event <event class name>
// Checks, each failing the run (which goes on) with what was found:
//   expect log <text>   expect no log <text>   expect setting <key> <value>   expect file <name>
// Log steps read the log in order: each looks after the line the log step before it matched.
// Screen points are pixels from the bottom left.
struct ScriptStep {
  enum class Timing { Next, At, After };
  enum class Kind {
    Time,  // only moves the time
    Tap, Down, Move, Up, Cancel, Drag, Key, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp,
    TapObject, Click, Press, Release, UiDrag, Type, EndEdit, CancelEdit, ScrollTo, Link, Gui, GuiHold,
    WaitScene, WaitObject, WaitLog, WaitEvent,
    ExpectLog, ExpectNoLog, ExpectSetting, ExpectFile,
  };
  static constexpr double kDefaultTimeout = 10.0;

  int line = 0;
  Timing timing = Timing::Next;
  double time = 0.0;  // at: seconds of the run; after: seconds after the step before
  Kind kind = Kind::Time;
  std::string verb;  // as written, e.g. "tap", "wait scene"
  int finger = 0;
  int number = 0;  // a mouse button, an index or a count of frames
  Vector2 position;
  bool hasPosition = false;
  double seconds = 0.0;  // how long a finger drag takes
  KeyCode key = KeyCode::None;
  std::string text;   // a name, path, label, log text or key
  std::string value;  // typed text, a link target or a setting's value
  double timeout = kDefaultTimeout;

  // Touches, keys and the mouse alone: what a bare input device can play.
  bool IsInput() const;
  bool IsWait() const { return kind >= Kind::WaitScene && kind <= Kind::WaitEvent; }
  bool IsExpect() const { return kind >= Kind::ExpectLog; }
};

// Every step of `text`; nothing on a bad line, and `error` then says "line N: expected ...".
std::optional<std::vector<ScriptStep>> ParseScriptSteps(std::string_view text, std::string& error);

}  // namespace engine
