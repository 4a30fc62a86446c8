#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/loop/World.h"

namespace farm {

// The game's own texts, table "FarmLocalize" of the framework's language service.
class FarmMessages {
 public:
  inline static const std::string ModuleKey = "FarmLocalize";
  inline static const std::string QuitConfirm = "QuitConfirm";
  inline static const std::string OK = "OK";
  inline static const std::string Cancel = "Cancel";

  // Loads the table once per run and builds the texts when it has loaded.
  static void LaunchLocalizedMessage();
  // The text of `targetMessage`, or the key itself when the table has none.
  static std::string GetLocalizedMessage(const std::string& targetMessage);
  static void InitializeDictionary();
  static void AddLocalizedMessageToDictionary(const std::string& moduleKey, const std::string& referenceString,
                                              bool literal);
  static bool HasDictionary();

 private:
  struct Shared : engine::WorldService {
    std::optional<std::map<std::string, std::string>> localizedMessagesDictionary;
    bool launched = false;
  };
  static Shared& Current();
};

}  // namespace farm
