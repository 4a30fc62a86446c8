/*
 * Writes a run's log lines, scene loads, events and script steps to a file as they happen. The
 * constructor subscribes to the first three and Follow adds a script session; their callbacks
 * format the fields and pass them to Write, which puts the frame and time in front. The world and
 * a followed session must both outlive the trace, because its destructor unsubscribes from them.
 */
#include "engine/testing/RunTrace.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/loop/EventNotices.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptSession.h"

namespace engine {
namespace {

std::string Field(const char* name, const std::string& text) {
  // The leading comma lets fields be chained after the time. The JSON library escapes quotes and
  // line breaks, which keeps each record on one line, and replaces invalid UTF-8 instead of
  // throwing.
  return std::string(",\"") + name + "\":" + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

RunTrace::RunTrace(World& world, const std::filesystem::path& file)
    : world_(world), out_(file, std::ios::binary | std::ios::trunc), mainThread_(std::this_thread::get_id()) {
  logListener_ = Log::AddListener([this](LogType type, const std::string& text) {
    const std::string fields = Field("level", LogTypeName(type)) + Field("text", text);
    if (std::this_thread::get_id() == mainThread_) {
      Write("log", fields);
    } else {
      std::lock_guard lock(mutex_);
      // Only the fields are kept: Write reads the world's clock, which the main thread may be
      // advancing at this moment.
      queued_.push_back(fields);
    }
  });
  sceneToken_ = world_.Scenes().SceneLoaded.Add([this](Scene scene, LoadSceneMode) { Write("scene", Field("name", scene.Name())); });
  eventToken_ = world_.Service<EventNotices>().Raised.Add([this](std::string name) { Write("event", Field("name", name)); });
  frameHook_ = world_.AddFrameHook(FrameHook::TraceFlush, [this] { FlushQueued(); });
}

RunTrace::~RunTrace() {
  // The listener is removed before the last flush, so what was queued up to here still reaches the
  // file while it is open.
  Log::RemoveListener(logListener_);
  FlushQueued();
  world_.RemoveFrameHook(frameHook_);
  world_.Scenes().SceneLoaded.Remove(sceneToken_);
  if (auto* notices = world_.FindService<EventNotices>()) notices->Raised.Remove(eventToken_);
  if (session_) session_->StepDone.Remove(stepToken_);
}

void RunTrace::Follow(ScriptSession& session) {
  session_ = &session;
  stepToken_ = session.StepDone.Add([this](const ScriptStep* step, std::string outcome) {
    std::string text = step->verb;
    if (!step->text.empty()) text += " " + step->text;
    if (!step->value.empty()) text += " " + step->value;
    // The line number goes in bare, as a JSON number; Field would turn it into a string.
    Write("step", ",\"line\":" + std::to_string(step->line) + Field("step", text) + Field("outcome", outcome));
  });
}

void RunTrace::FlushQueued() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock and written after it, because Write takes the same mutex and it
    // is not recursive.
    lines.swap(queued_);
  }
  for (const std::string& fields : lines) Write("log", fields);
}

void RunTrace::Write(const std::string& kind, const std::string& fields) {
  const Clock& clock = world_.GetClock();
  std::lock_guard lock(mutex_);
  out_ << "{\"frame\":" << clock.frameCount << ",\"time\":" << nlohmann::json(clock.unscaledTime).dump()
       << Field("kind", kind) << fields << "}\n";
}

}  // namespace engine
