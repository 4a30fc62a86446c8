#pragma once
#include <optional>
#include <string>

#include "framework/diagnostics/QZBaseTestModeData.h"

namespace QZ::Base::TestMode::Services {

// Owns the test-mode record and keeps it in the stored settings, key and value both scrambled with the
// product name, so neither is readable text. Loading applies the start-up rules: the configuration
// can force test mode on, and while it is off the tier is always Production.
class QZBaseTestModeDataManager {
 public:
  inline static const std::string PrefsStoringKey = "TestModeData";

  // Reads the configuration's forceTestModeOn from the root.
  QZBaseTestModeDataManager();
  explicit QZBaseTestModeDataManager(bool forceTestModeOn);

  const QZBaseTestModeData& Data() const { return data; }

  // Each sets one field and saves the record, writing the settings store to disk at once.
  void SetIsEnabled(bool isEnabled);
  void SetTierType(QZBaseTestModeTierType tierType);

  // The stored key of the record.
  static std::string StoringKey();

  // The scramble: UTF-8 bytes of the text, each XORed with the low byte of the key's UTF-16 unit at the
  // same position (wrapping), then standard Base64. An empty key leaves the bytes as they are.
  static std::string XORencrypt(const std::string& text, const std::string& key);
  // The reverse; nothing when the text is not Base64.
  static std::optional<std::string> XORdecrypt(const std::string& text, const std::string& key);

 private:
  void Load();
  void Save() const;
  static std::string ScrambleKey();

  QZBaseTestModeData data;
};

}  // namespace QZ::Base::TestMode::Services
