#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileResult.h"

namespace engine {

// File and directory helpers for the persistent data folder. Every operation reports failure
// through its result ("Cannot read file "<path>": <reason>"); none throws.
class Files {
 public:
  using Path = std::filesystem::path;
  using Bytes = std::vector<std::uint8_t>;

  // Creates the directory and any missing parents; an existing directory is success.
  static FileResult<> CreateDirectory(const Path& path);
  // Removes the directory with everything in it; a missing directory is success.
  static FileResult<> DeleteDirectory(const Path& path);
  static bool DirectoryExists(const Path& path);

  // Full paths of the regular files (or directories) directly inside `directory` whose names
  // match `pattern`, sorted by name. The pattern knows "*" (any run) and "?" (one character).
  static FileResult<std::vector<Path>> ListFiles(const Path& directory, std::string_view pattern = "*");
  static FileResult<std::vector<Path>> ListDirectories(const Path& directory, std::string_view pattern = "*");
  static bool MatchesPattern(std::string_view name, std::string_view pattern);

  static bool FileExists(const Path& path);
  static FileResult<Bytes> ReadAllBytes(const Path& path);
  static FileResult<std::string> ReadAllText(const Path& path);
  // Lines without their "\n" or "\r\n"; a final line break does not add an empty line.
  static FileResult<std::vector<std::string>> ReadAllLines(const Path& path);

  // Atomic: the data goes to a temporary file in the same folder, is flushed to the disk and
  // then renamed over the target, so readers see the old file or the new one, never a part.
  static FileResult<> WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);
  static FileResult<> WriteAllText(const Path& path, std::string_view text);

  // Appends, creating the file when missing. Not atomic.
  static FileResult<> AppendAllBytes(const Path& path, std::span<const std::uint8_t> bytes);
  static FileResult<> AppendAllText(const Path& path, std::string_view text);

  // Deletes a file; a missing file is success.
  static FileResult<> DeleteFile(const Path& path);
  // Renames, replacing an existing target.
  static FileResult<> MoveFile(const Path& from, const Path& to);
};

}  // namespace engine
