#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class HeadlessHost;
class ScriptedInputDevice;
class SceneObject;

// Plays the UI as a finger would, for tests and scripted sessions: every press goes through
// the input device and the event system, so it lands on whatever is on top at that point.
// Objects are named by path ("Canvas/Panel/Button"); steps run frames on the host.
//
// A press that lands on something else than the named object still happens (as it would for
// a child) but is reported: the call logs a warning and answers false.
class UiDriver {
 public:
  // Uses the world's scripted input device, installing one when the world has none.
  explicit UiDriver(HeadlessHost& host);

  ScriptedInputDevice& Device() { return *device_; }
  // The finger the driver uses (0 unless changed).
  int finger = 0;
  // Frames a drag takes, and frames a finger rests before it lets go (so nothing glides).
  int dragFrames = 10;
  int restFrames = 20;

  // The screen point at the centre of an object's rectangle; none (and an error) when there
  // is no such active object on a canvas.
  std::optional<Vector2> ScreenPointOf(const std::string& path) const;

  // Down and up on the object's centre, a frame each.
  bool Click(const std::string& path);
  // Down on the object's centre and one frame; Release lifts the finger.
  bool Press(const std::string& path);
  void Release();
  // From the object's centre by `delta` screen pixels, then up.
  bool Drag(const std::string& path, Vector2 delta);
  void DragBetween(Vector2 from, Vector2 to);

  // Taps the input field (unless it is already editing) and types; false when the field is
  // missing or refused a character.
  bool TypeInto(const std::string& path, const std::string& text);
  // Ends the editing as the keyboard's done key does, or cancels it as the back key does.
  bool EndEdit(const std::string& path);
  bool CancelEdit(const std::string& path);

  // Drags a snapping scroller until the item sits at its centre and waits for it to stop.
  bool ScrollToIndex(const std::string& path, int index, double maxSeconds = 5.0);
  // Taps the first link of a link text with that target.
  bool ClickLink(const std::string& path, const std::string& target);

  // Presses the immediate-mode GUI button (or toggle) with that label in the next pass.
  bool PressGuiButton(const std::string& label);
  // Holds a repeat button for `frames` passes; true when it answered every one.
  bool HoldGuiButton(const std::string& label, int frames);

  // Scripted steps in the grammar of engine/input/ScriptSteps.h (click, drag, type, wait ...),
  // through this driver; false with `error` set when a line does not parse or a step does not
  // do what it says. RunScript stops at the first that fails.
  bool RunCommand(std::string_view line, std::string& error);
  bool RunScript(std::string_view text, std::string& error);

 private:
  SceneObject* FindObject(const std::string& path) const;
  // Whether the object (or a child of it) takes a touch at the point.
  bool Reaches(SceneObject* object, Vector2 point) const;

  HeadlessHost& host_;
  std::shared_ptr<ScriptedInputDevice> owned_;
  ScriptedInputDevice* device_ = nullptr;
};

}  // namespace engine
