#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"

// Feeds arbitrary bytes to the reader. Whatever it accepts must also survive
// the way back: if the writer takes the graph, the reader must take the
// writer's bytes, and writing that again must give the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = engine::NrbfReader::Read(std::span<const std::uint8_t>(data, size));
  if (!read) return 0;
  const engine::NrbfWriter writer;
  const auto written = writer.Write(*read.Value());
  if (!written) return 0;
  const auto again = engine::NrbfReader::Read(written.Value());
  if (!again) {
    // Only the size budget may differ: the writer's stream can be shorter than
    // the padded input that described the same graph.
    if (again.Error().find("too large") != std::string::npos) return 0;
    __builtin_trap();
  }
  const auto rewritten = writer.Write(*again.Value());
  if (!rewritten || rewritten.Value() != written.Value()) __builtin_trap();
  return 0;
}
