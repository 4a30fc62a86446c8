/*
 * Works out the toolkit language in two steps: first a lower-case language text from the engine,
 * or from Android when the engine does not know it, then a decision that may also use the Android
 * locale. Failed lookups are logged and end in defaults, so a language always results.
 */
#include "toolkit/utilities/QZLanguageHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "engine/serial/StringUtil.h"

namespace QZCommon {
namespace {

constexpr const char* kLocaleClass = "java.util.Locale";
constexpr const char* kLogPrefix = "QZCommon language system -> ";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Matches region or script anywhere in the text: "zh_TW" and "zh_Hant" both count, while an empty
// locale does not.
bool IsTraditionalChinese(const std::string& locale) {
  const std::string lower = engine::StringUtil::ToLower(locale);
  return Contains(lower, "tw") || Contains(lower, "hk") || Contains(lower, "hant");
}

// Accepts both separators, since Java's Locale.toString writes "pt_PT" and language tags write
// "pt-PT".
bool IsPortugal(const std::string& locale) {
  const std::string lower = engine::StringUtil::ToLower(locale);
  return lower.starts_with("pt-pt") || lower.starts_with("pt_pt");
}

}  // namespace

std::string QZLanguageHelper::SystemLanguageText() {
  const engine::SystemLanguage system = engine::Application::systemLanguage();
  if (system == engine::SystemLanguage::Unknown) {
    const std::string display = AndroidDisplayLanguage();
    if (!display.empty()) return engine::StringUtil::ToLower(display);
    return "english";
  }
  return engine::StringUtil::ToLower(engine::SystemLanguageName(system));
}

QZLanguage QZLanguageHelper::GetLanguage() {
  const std::string language = SystemLanguageText();
  // Only these two languages split into variants by locale, so the others skip the Java call.
  const bool needsLocale = Contains(language, "chinese") || Contains(language, "portuguese");
  return FromLanguageAndLocale(language, needsLocale ? AndroidLocaleText() : std::string());
}

QZLanguage QZLanguageHelper::FromLanguageAndLocale(const std::string& languageText, const std::string& localeText) {
  const std::string language = engine::StringUtil::ToLower(languageText);
  if (Contains(language, "chinese")) {
    return IsTraditionalChinese(localeText) ? QZLanguage::ChineseTraditional : QZLanguage::ChineseSimplified;
  }
  // Must come before the parse below, which would accept "portuguese" directly and never reach the
  // locale check.
  if (Contains(language, "portuguese")) {
    return IsPortugal(localeText) ? QZLanguage::PortuguesePortugal : QZLanguage::Portuguese;
  }
  if (auto parsed = ParseQZLanguage(language)) return *parsed;
  engine::Log::Info(std::string(kLogPrefix) + "Unable to parse language string. Setting language to: " +
                    QZLanguageName(QZLanguage::English));
  return QZLanguage::English;
}

std::string QZLanguageHelper::AndroidDisplayLanguage() {
  engine::JavaClass locale(kLocaleClass);
  auto current = locale.CallStatic<engine::JavaObject>("getDefault");
  // Passing the US locale asks for the name in English, "German" and not "Deutsch", which is what
  // ParseQZLanguage can match.
  auto us = locale.GetStatic<engine::JavaObject>("US");
  if (current && us && !current.value.IsNull()) {
    if (auto display = current.value.Call<std::string>("getDisplayLanguage", us.value)) return display.value;
  }
  engine::Log::Info(std::string(kLogPrefix) + "Unable to get Android language string.");
  // The empty text makes SystemLanguageText settle on "english".
  return {};
}

std::string QZLanguageHelper::AndroidLocaleText() {
  auto current = engine::JavaClass(kLocaleClass).CallStatic<engine::JavaObject>("getDefault");
  if (current && !current.value.IsNull()) {
    if (auto text = current.value.Call<std::string>("toString")) return text.value;
  }
  engine::Log::Info(std::string(kLogPrefix) + "Unable to get Android locale string.");
  return {};
}

}  // namespace QZCommon
