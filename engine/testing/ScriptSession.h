#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/testing/InputScript.h"

namespace engine {

class HeadlessHost;
class ScriptedInputDevice;
class UiDriver;

// Plays a script on a host, running its steps between frames: a step is due when the next frame
// reaches its time, so its input shows in that frame; a wait is checked on the state each frame
// leaves, never on the wall clock, so it resolves in the frame of what it waits for however the
// frames are paced. A wait that times out stops the session; a failed check or UI step is noted
// and the session goes on. Failures name the script and the line, and are logged as errors.
class ScriptSession {
 public:
  // UI steps go through `ui` when given, else through a driver of the session's own.
  ScriptSession(HeadlessHost& host, InputScript script, UiDriver* ui = nullptr);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  // Runs the steps that are due before the next frame.
  void Advance();
  // Frames like the player, steps between them, until `seconds` pass, the game quits or a wait
  // times out; returns the frames run.
  int64_t Run(double seconds);
  // Until every step ran or the session stopped; false when it did not finish in `maxSeconds`
  // or anything failed.
  bool RunToEnd(double maxSeconds);

  bool Finished() const { return next_ >= script_.Steps().size(); }
  // A wait timed out (or, with stopAtFirstFailure, anything failed): no further step runs.
  bool Stopped() const { return stopped_; }
  bool Passed() const { return failures_.empty(); }
  const std::vector<std::string>& Failures() const { return failures_; }
  bool stopAtFirstFailure = false;

  // Each step as it is done: the step and "done" or what went wrong.
  Event<const ScriptStep*, std::string> StepDone;

  ScriptedInputDevice& Device() { return *device_; }
  UiDriver& Ui();

 private:
  double DueTime(const ScriptStep& step) const;
  // Runs a step that is due (not a wait); `problem` says what went wrong.
  void Perform(const ScriptStep& step, std::string& problem);
  bool WaitMet(const ScriptStep& step, std::string& found);
  bool Expect(const ScriptStep& step, std::string& found);
  bool Aim(const std::string& name, Vector2& point, std::string& problem) const;
  // The first log line from `from` holding `text`, or -1; `lines` is how many there are.
  int64_t FindLog(const std::string& text, size_t from, size_t& lines, std::string& last);
  void Finish(const ScriptStep& step, const std::string& problem);
  static std::string FormatSeconds(double seconds);
  double Now() const;
  double NextFrameTime() const;

  HeadlessHost& host_;
  InputScript script_;
  std::shared_ptr<ScriptedInputDevice> owned_;
  ScriptedInputDevice* device_ = nullptr;
  UiDriver* ui_ = nullptr;
  std::unique_ptr<UiDriver> ownedUi_;
  size_t next_ = 0;
  double last_ = 0.0;          // when the step before was done
  double waitingSince_ = -1.0;  // when the current wait began
  bool stopped_ = false;
  std::vector<std::string> failures_;

  // The log as it came, from any thread; log steps read it in order.
  std::mutex logMutex_;
  std::vector<std::string> log_;
  int logListener_ = 0;
  std::atomic<bool> reporting_{false};
  size_t logCursor_ = 0;
  // Bus events by name, as they were raised; event waits read them in order.
  std::vector<std::string> events_;
  size_t eventCursor_ = 0;
  EventToken eventToken_;
};

}  // namespace engine
