#include "engine/serial/nrbf/NrbfReader.h"

#include "engine/core/Log.h"
#include "engine/serial/nrbf/NrbfGraphBuilder.h"
#include "engine/serial/nrbf/NrbfParser.h"

namespace engine {
namespace {

// The graph may take this many bytes of memory per byte of stream, plus a
// fixed allowance. A one-byte Boolean member costs about a hundred bytes of
// model, so honest streams stay below it; null runs and reused metadata are
// what could exceed it.
constexpr std::size_t kBudgetPerByte = 128;
constexpr std::size_t kBudgetAllowance = 64 * 1024;

}  // namespace

NrbfResult<std::shared_ptr<NrbfRecord>> NrbfReader::Read(std::span<const std::uint8_t> bytes) {
  auto parsed = NrbfParser(bytes).Parse();
  if (!parsed) return NrbfResult<std::shared_ptr<NrbfRecord>>::Failure(parsed.Error());
  const NrbfParsedStream& stream = parsed.Value();
  if (stream.trailingBytes > 0) {
    Log::Warning("Binary object stream: " + std::to_string(stream.trailingBytes) +
                 " bytes after the end of the stream at offset " + std::to_string(stream.length) + " are ignored");
  }
  // Only the stream itself earns memory; ignored bytes after it do not.
  return NrbfGraphBuilder(stream, kBudgetPerByte * stream.length + kBudgetAllowance).Build();
}

NrbfResult<std::shared_ptr<NrbfRecord>> NrbfReader::Read(std::span<const std::uint8_t> bytes,
                                                        std::string_view rootClass) {
  auto result = Read(bytes);
  if (!result) return result;
  const std::string& found = result.Value()->ClassName();
  if (found != rootClass) {
    return NrbfResult<std::shared_ptr<NrbfRecord>>::Failure("the root is a " + found + ", not a " +
                                                            std::string(rootClass));
  }
  return result;
}

}  // namespace engine
