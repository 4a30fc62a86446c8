/*
 * Holds the tags as compile-time constants, so a caller names the language in code and nothing is
 * looked up at run time. They are plain character pointers: compare them as text, since == would
 * compare addresses.
 */
#pragma once

namespace QZ::Base::Language {

// Language tags by language name. Norwegian, Polish and Thai have none.
class QZBaseLanguageTagToName {
 public:
  // The two Chinese tags differ only in their region.
  static constexpr const char* ChineseSimplified = "zh-CN";
  static constexpr const char* ChineseTraditional = "zh-TW";
  static constexpr const char* Danish = "da";
  static constexpr const char* Dutch = "nl";
  static constexpr const char* English = "en";
  static constexpr const char* EnglishAU = "en-AU";
  static constexpr const char* EnglishGB = "en-GB";
  static constexpr const char* Finnish = "fi";
  static constexpr const char* French = "fr";
  static constexpr const char* German = "de";
  static constexpr const char* Indonesian = "id";
  static constexpr const char* Italian = "it";
  static constexpr const char* Japanese = "ja";
  static constexpr const char* Korean = "ko";
  // Carries the Brazilian region, although the name does not say so.
  static constexpr const char* Portuguese = "pt-BR";
  static constexpr const char* Russian = "ru";
  static constexpr const char* Spanish = "es";
  static constexpr const char* Swedish = "sv";
  static constexpr const char* Turkish = "tr";
};

}  // namespace QZ::Base::Language
