#pragma once
#include <array>
#include <cstdio>
#include <string>

namespace test {

// Runs a shell command and gathers its standard output; the exit status as pclose gives it
// (0 for success), or -1 when the command could not be started.
inline int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
  return ::pclose(pipe);
}

}  // namespace test
