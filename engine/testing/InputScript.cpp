/*
 * Builds a script from text in memory or from a file, passing parse errors back through a string
 * instead of throwing them.
 */
#include "engine/testing/InputScript.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error, std::string source) {
  auto steps = ParseScriptSteps(text, error);
  if (!steps) return std::nullopt;
  InputScript script;
  script.steps_ = std::move(*steps);
  script.source_ = std::move(source);
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  // Opening is checked on its own, so an unreadable file is not taken for an empty script.
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = Parse(text.str(), error, file.string());
  // Parse's error starts with the line number, so putting the file in front gives "FILE line N:
  // ...".
  if (!script) error = file.string() + " " + error;
  return script;
}

}  // namespace engine
