#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Writes an object graph as one binary object stream. The same graph always
// gives the same bytes. All user classes are written under one library name.
class NrbfWriter {
 public:
  static constexpr const char* kDefaultLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  NrbfWriter() : libraryName_(kDefaultLibraryName) {}
  explicit NrbfWriter(std::string libraryName) : libraryName_(std::move(libraryName)) {}

  const std::string& LibraryName() const { return libraryName_; }

  // Fails on a graph the format cannot carry: a class met with two member
  // layouts, a duplicate or empty member name, an unusable type name.
  NrbfResult<std::vector<std::uint8_t>> Write(const NrbfRecord& root) const;

 private:
  std::string libraryName_;
};

}  // namespace engine
