#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/imgui/GuiRecorder.h"
#include "engine/loop/World.h"

namespace engine {

class GuiBehaviour;

// Runs one immediate-mode GUI pass per frame, after the cameras render: every enabled GUI
// behaviour's OnGUI in the order they were enabled, recorded by the world's recorder.
class GuiService : public WorldService {
 public:
  GuiService();
  ~GuiService() override;

  static GuiService& Get() { return World::Current().Service<GuiService>(); }
  static GuiRecorder& Recorder() { return Get().recorder_; }

  void Add(GuiBehaviour* behaviour);
  void Remove(GuiBehaviour* behaviour);
  // One pass now (the frame hook calls it).
  void RunPass();

  GuiRecorder& GetRecorder() { return recorder_; }

 private:
  GuiRecorder recorder_;
  std::vector<ObjectHandle> behaviours_;
  int hook_ = 0;
};

}  // namespace engine
