#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ScriptSteps.h"

namespace engine {

// A scripted play session as read from text or a file, in the grammar of
// engine/input/ScriptSteps.h; a ScriptSession plays it on a host.
class InputScript {
 public:
  using Step = ScriptStep;

  // Nothing on a bad line; `error` then names the line ("line N: ...").
  static std::optional<InputScript> Parse(std::string_view text, std::string& error, std::string source = "script");
  // As Parse; errors and failures name the file ("FILE line N: ...").
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

  const std::vector<Step>& Steps() const { return steps_; }
  // What failures name the script by: its file, or "script".
  const std::string& Source() const { return source_; }

 private:
  std::vector<Step> steps_;
  std::string source_;
};

}  // namespace engine
