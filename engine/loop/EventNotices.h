#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/loop/World.h"

namespace engine {

// Notices of events raised by the layers above the engine (the framework's bus), by their class
// name, as they are raised: traces and scripted waits listen here, since the engine cannot know
// those events. Main thread only.
class EventNotices : public WorldService {
 public:
  // Whether the current world has anyone listening, so a raiser can skip working out the name.
  static bool Listening();
  // Tells the current world's listeners; nothing when there are none.
  static void Report(std::string_view name);

  Event<std::string> Raised;
};

}  // namespace engine
