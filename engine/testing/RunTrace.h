#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loop/World.h"

namespace engine {

class ScriptSession;
struct ScriptStep;

// What happened in a run, one JSON object a line, each with the frame and the simulated time:
//   {"frame":1,"time":0.016,"kind":"scene","name":"TouchDemo"}        a scene finished loading
//   {"frame":1,"time":0.016,"kind":"event","name":"OnDataFetchStartedEvent"}   a bus event raised
//   {"frame":9,"time":0.15,"kind":"step","line":3,"step":"tap","outcome":"done"}
//   {"frame":9,"time":0.15,"kind":"log","level":"info","text":"..."}
// Lines logged on other threads join at the end of the frame they came in.
class RunTrace {
 public:
  // False from Open() when the file cannot be written.
  RunTrace(World& world, const std::filesystem::path& file);
  ~RunTrace();
  RunTrace(const RunTrace&) = delete;
  RunTrace& operator=(const RunTrace&) = delete;

  bool IsOpen() const { return out_.is_open() && out_.good(); }
  void Follow(ScriptSession& session);

 private:
  void Write(const std::string& kind, const std::string& fields);
  void FlushQueued();

  World& world_;
  std::ofstream out_;
  std::thread::id mainThread_;
  std::mutex mutex_;
  std::vector<std::string> queued_;  // lines from other threads, as fields
  int logListener_ = 0;
  int frameHook_ = 0;
  EventToken sceneToken_;
  EventToken eventToken_;
  ScriptSession* session_ = nullptr;
  EventToken stepToken_;
};

}  // namespace engine
