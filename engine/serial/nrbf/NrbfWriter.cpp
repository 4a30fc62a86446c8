#include "engine/serial/nrbf/NrbfWriter.h"

#include "engine/serial/nrbf/NrbfGraphWriter.h"

namespace engine {

NrbfResult<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfRecord& root) const {
  return NrbfGraphWriter(libraryName_).Write(root);
}

}  // namespace engine
