/*
 * Picks the framework language from the device's language name, refined by the Android locale for
 * Chinese and English, whose variants the name alone does not settle. The engine's system language
 * comes first, Android's display language second and English last. The choice itself is made in
 * FromLanguageAndLocale from two texts alone, without asking the platform.
 */
#include "framework/language/QZBaseLanguageChecker.h"

#include <array>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "engine/serial/StringUtil.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::Language::Services {
namespace {

constexpr const char* kLocaleClass = "java.util.Locale";

bool EndsWithAny(const std::string& text, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings) {
    if (text.ends_with(ending)) return true;
  }
  return false;
}

bool ContainsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Java exists only on Android; elsewhere the locale is not asked for at all.
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

QZBaseLanguage QZBaseLanguageChecker::GetLanguage() {
  const std::string language = engine::StringUtil::ToLower(SystemLanguageText());
  // Other languages have no variants to tell apart, so the Java call is spared.
  const bool needsLocale = language.find("chinese") != std::string::npos || language.find("english") != std::string::npos;
  return FromLanguageAndLocale(language, needsLocale ? AndroidLocaleText() : std::string());
}

// The locale text must already be lower case, as only the language is lowered here. An empty
// locale gives ChineseSimplified or plain English.
QZBaseLanguage QZBaseLanguageChecker::FromLanguageAndLocale(const std::string& languageText,
                                                           const std::string& localeText) {
  const std::string language = engine::StringUtil::ToLower(languageText);
  if (language.find("chinese") != std::string::npos) {
    // Searched anywhere, because Java can put the script after the country: "zh_tw_#hant".
    return ContainsAny(localeText, {"tw", "hk", "hant"}) ? QZBaseLanguage::ChineseTraditional
                                                          : QZBaseLanguage::ChineseSimplified;
  }
  if (language.find("english") != std::string::npos) {
    // Country codes at the end of the locale: "en_in" gives EnglishGB and "en_nz" gives EnglishAU,
    // while "en_us" matches neither list and stays English.
    if (EndsWithAny(localeText, {"gb", "ie", "in", "za", "sg"})) return QZBaseLanguage::EnglishGB;
    if (EndsWithAny(localeText, {"au", "nz"})) return QZBaseLanguage::EnglishAU;
    return QZBaseLanguage::English;
  }
  // Case must be ignored, since the text was lowered above: "german" has to match "German". A name
  // outside the list, such as "czech", falls through to English.
  if (auto parsed = QZBaseLanguageNames::Parse(language, true)) return *parsed;
  QZLogger::Log(languageCheckerLogTag, "Unable to parse language string. Setting language to: English\n");
  return QZBaseLanguage::English;
}

std::string QZBaseLanguageChecker::SystemLanguageText() {
  const engine::SystemLanguage system = engine::Application::systemLanguage();
  // A language the engine knows is used without asking Java.
  if (system != engine::SystemLanguage::Unknown) return engine::SystemLanguageName(system);
  const std::string display = AndroidDisplayLanguage();
  // Empty off Android or after a failed Java call.
  return display.empty() ? "English" : display;
}

std::string QZBaseLanguageChecker::AndroidDisplayLanguage() {
  if (!OnAndroid()) return {};
  engine::JavaClass locale(kLocaleClass);
  auto current = locale.CallStatic<engine::JavaObject>("getDefault");
  auto us = locale.GetStatic<engine::JavaObject>("US");
  if (!current || !us || current.value.IsNull()) {
    QZLogger::Log(languageCheckerLogTag, "Unable to get Android language string.");
    return {};
  }
  // Passing the US locale asks for the name in English, "German" rather than "Deutsch", which is
  // the form the language names can match.
  auto display = current.value.Call<std::string>("getDisplayLanguage", us.value);
  if (!display) {
    QZLogger::Log(languageCheckerLogTag, "Unable to get Android language string.");
    return {};
  }
  return display.value;
}

// Gives the whole default locale in lower case, such as "en_gb" for en_GB, as
// FromLanguageAndLocale expects. Off Android it is empty without a log line; on Android a failure
// is logged.
std::string QZBaseLanguageChecker::AndroidLocaleText() {
  if (!OnAndroid()) return {};
  auto current = engine::JavaClass(kLocaleClass).CallStatic<engine::JavaObject>("getDefault");
  if (current && !current.value.IsNull()) {
    if (auto text = current.value.Call<std::string>("toString")) return engine::StringUtil::ToLower(text.value);
  }
  QZLogger::Log(languageCheckerLogTag, "Unable to get Android locale string.");
  return {};
}

}  // namespace QZ::Base::Language::Services
