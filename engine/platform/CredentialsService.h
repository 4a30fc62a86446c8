#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/loop/World.h"

namespace engine {

// Secrets of the run (account tokens), kept apart from the settings store in their own
// file "credentials.json" in the persistent data folder, readable by the owner only
// (0600). Every change is written at once and atomically; the file is never looked at by
// anything else. Values never reach the log, not even in error messages.
class CredentialsService : public WorldService {
 public:
  CredentialsService();

  bool Has(const std::string& key);
  std::optional<std::string> Get(const std::string& key);
  // False (and logged) when the key is empty or the file cannot be written.
  bool Set(const std::string& key, const std::string& secret);
  // A missing key is success.
  bool Delete(const std::string& key);
  bool DeleteAll();

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void Load();
  bool Save();

  std::filesystem::path path_;
  std::map<std::string, std::string> secrets_;
  bool loaded_ = false;
};

// Static access for game code.
class Credentials {
 public:
  static bool Has(const std::string& key);
  static std::optional<std::string> Get(const std::string& key);
  static bool Set(const std::string& key, const std::string& secret);
  static bool Delete(const std::string& key);
  static bool DeleteAll();
};

}  // namespace engine
