#include "framework/diagnostics/QZBaseTestModeDataManager.h"

#include "engine/platform/Application.h"
#include "engine/serial/Base64.h"
#include "engine/serial/JsonUtility.h"
#include "engine/serial/Utf.h"
#include "engine/platform/StoredSettings.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::TestMode::Services {
namespace {

const std::string LogTag = "<color=yellow>QZBaseTestModeDataManager</color>";

std::string XorWithKey(std::string bytes, const std::u16string& key) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ (key[i % key.size()] & 0xFF));
  }
  return bytes;
}

bool IsKnownTier(QZBaseTestModeTierType tier) {
  return tier == QZBaseTestModeTierType::Production || tier == QZBaseTestModeTierType::Preview ||
         tier == QZBaseTestModeTierType::Staging;
}

}  // namespace

QZBaseTestModeDataManager::QZBaseTestModeDataManager()
    : QZBaseTestModeDataManager(QZBaseRoot::RuntimeCoreData().baseInformationData.forceTestModeOn) {}

QZBaseTestModeDataManager::QZBaseTestModeDataManager(bool forceTestModeOn) {
  Load();
  if (!data.IsTestModeEnabled() && forceTestModeOn) SetIsEnabled(true);
  if (!data.IsTestModeEnabled()) SetTierType(QZBaseTestModeTierType::Production);
}

std::string QZBaseTestModeDataManager::ScrambleKey() {
  const std::string productName = engine::Application::productName();
  // The scramble has no meaning without a key; a product always has a name, this one stands in otherwise.
  return productName.empty() ? std::string("QZBaseTestMode") : productName;
}

std::string QZBaseTestModeDataManager::StoringKey() { return XORencrypt(PrefsStoringKey, ScrambleKey()); }

// A stored value that does not unscramble into a JSON object counts as no record: test mode must
// never keep the application from starting.
void QZBaseTestModeDataManager::Load() {
  data = QZBaseTestModeData();
  const std::string key = StoringKey();
  if (!engine::StoredSettings::HasKey(key)) return;
  const std::optional<std::string> json = XORdecrypt(engine::StoredSettings::GetString(key), ScrambleKey());
  QZBaseTestModeData read;
  if (!json || !engine::JsonUtility::FromJsonOverwrite(*json, read) || !IsKnownTier(read.TestModeTierType())) {
    QZLogger::LogWarning(LogTag, "The stored test-mode record is unreadable; starting from the defaults.");
    return;
  }
  data = read;
}

void QZBaseTestModeDataManager::Save() const {
  engine::StoredSettings::SetString(StoringKey(), XORencrypt(engine::JsonUtility::ToJson(data), ScrambleKey()));
  engine::StoredSettings::Save();
}

void QZBaseTestModeDataManager::SetIsEnabled(bool isEnabled) {
  data.SetIsTestModeEnabled(isEnabled);
  Save();
}

void QZBaseTestModeDataManager::SetTierType(QZBaseTestModeTierType tierType) {
  data.SetTestModeTierType(tierType);
  Save();
}

std::string QZBaseTestModeDataManager::XORencrypt(const std::string& text, const std::string& key) {
  const std::u16string units = engine::Utf::ToUtf16(key);
  if (units.empty()) return engine::Base64::Encode(text);
  return engine::Base64::Encode(XorWithKey(text, units));
}

std::optional<std::string> QZBaseTestModeDataManager::XORdecrypt(const std::string& text, const std::string& key) {
  std::optional<std::string> bytes = engine::Base64::DecodeToString(text);
  if (!bytes) return std::nullopt;
  const std::u16string units = engine::Utf::ToUtf16(key);
  if (units.empty()) return bytes;
  return XorWithKey(std::move(*bytes), units);
}

}  // namespace QZ::Base::TestMode::Services
