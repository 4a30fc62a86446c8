#include "engine/platform/HeadlessJavaClasses.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

#include "engine/platform/AndroidBridge.h"
#include "engine/serial/Md5.h"

namespace engine {
namespace {

constexpr const char* kLocale = "java.util.Locale";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kResolver = "android.content.ContentResolver";

// In the order of SystemLanguage.
constexpr std::array<const char*, 44> kLocales = {
    "af_ZA", "ar_SA", "eu_ES", "be_BY", "bg_BG", "ca_ES", "zh_CN", "cs_CZ", "da_DK", "nl_NL", "en_US",
    "et_EE", "fo_FO", "fi_FI", "fr_FR", "de_DE", "el_GR", "he_IL", "hu_HU", "is_IS", "id_ID", "it_IT",
    "ja_JP", "ko_KR", "lv_LV", "lt_LT", "nb_NO", "pl_PL", "pt_BR", "ro_RO", "ru_RU", "sr_RS", "sk_SK",
    "sl_SI", "es_ES", "sv_SE", "th_TH", "tr_TR", "uk_UA", "vi_VN", "zh_CN", "zh_TW", "",      "hi_IN"};

std::shared_ptr<JavaInstance> MakeLocale(const std::string& language, const std::string& country) {
  auto locale = std::make_shared<JavaInstance>();
  locale->className = kLocale;
  locale->fields = {{"language", language}, {"country", country}};
  return locale;
}

std::shared_ptr<JavaInstance> ParseLocale(const std::string& text) {
  const auto split = text.find_first_of("_-");
  if (split == std::string::npos) return MakeLocale(text, "");
  return MakeLocale(text.substr(0, split), text.substr(split + 1));
}

std::string Field(const JavaInstance& instance, const char* name) {
  auto it = instance.fields.find(name);
  const auto* text = it == instance.fields.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

std::string LocaleText(const JavaInstance& locale) {
  const std::string language = Field(locale, "language");
  const std::string country = Field(locale, "country");
  return country.empty() ? language : language + "_" + country;
}

std::shared_ptr<JavaInstance> DefaultLocale() {
  World& world = World::Current();
  if (auto text = world.Setting("locale"); !text.empty()) return ParseLocale(text);
  return ParseLocale(HeadlessJavaClasses::LocaleOf(world.Service<ApplicationService>().systemLanguage));
}

std::string DisplayLanguage(const JavaInstance& locale, const JavaInstance& in) {
  const std::string language = Field(locale, "language");
  if (language.empty()) return {};
  icu::UnicodeString name;
  icu::Locale(language.c_str()).getDisplayLanguage(icu::Locale(Field(in, "language").c_str()), name);
  std::string text;
  name.toUTF8String(text);
  return text;
}

std::string DeviceId() {
  World& world = World::Current();
  if (auto id = world.Setting("android-id"); !id.empty()) return id;
  return Md5::HexDigest(world.Service<ApplicationService>().identifier).substr(0, 16);
}

void InstallLocale(AndroidBridge& bridge) {
  auto us = MakeLocale("en", "US");
  bridge.DefineClass(kLocale)
      .Constructor([](JavaCall& call) -> JavaReply {
        call.Self()->fields = {{"language", call.StringArg(0)}, {"country", call.StringArg(1)}};
        return JavaValue();
      })
      .ComputedStaticField("US", [us](JavaCall& call) -> JavaReply { return call.Reference(us); })
      .StaticMethod("getDefault", [](JavaCall& call) -> JavaReply { return call.Reference(DefaultLocale()); })
      .Method("toString", [](JavaCall& call) -> JavaReply { return LocaleText(*call.Self()); })
      .Method("getLanguage", [](JavaCall& call) -> JavaReply { return Field(*call.Self(), "language"); })
      .Method("getCountry", [](JavaCall& call) -> JavaReply { return Field(*call.Self(), "country"); })
      .Method("getDisplayLanguage", [](JavaCall& call) -> JavaReply {
        if (call.ArgCount() == 0) return DisplayLanguage(*call.Self(), *DefaultLocale());
        auto in = call.ObjectArg(0);
        if (!in) return JavaReply::Failure("java.lang.NullPointerException: getDisplayLanguage of a null locale");
        return DisplayLanguage(*call.Self(), *in);
      });
}

void InstallBuildVersion(AndroidBridge& bridge) {
  bridge.DefineClass("android.os.Build$VERSION").ComputedStaticField("SDK_INT", [](JavaCall&) -> JavaReply {
    return JavaValue(static_cast<std::int32_t>(World::Current().Service<ApplicationService>().apiLevel));
  });
}

void InstallActivity(AndroidBridge& bridge) {
  auto resolver = std::make_shared<JavaInstance>();
  resolver->className = kResolver;
  bridge.DefineClass(kResolver);
  bridge.DefineClass(kActivity)
      .Method("getContentResolver", [resolver](JavaCall& call) -> JavaReply { return call.Reference(resolver); })
      .Method("getPackageName", [](JavaCall&) -> JavaReply {
        return World::Current().Service<ApplicationService>().identifier;
      });
  auto activity = std::make_shared<JavaInstance>();
  activity->className = kActivity;
  bridge.SetCurrentActivity(activity);

  bridge.DefineClass("android.provider.Settings$Secure")
      .StaticField("ANDROID_ID", std::string("android_id"))
      .StaticMethod("getString", [](JavaCall& call) -> JavaReply {
        auto target = call.ObjectArg(0);
        if (!target || target->className != kResolver) {
          return JavaReply::Failure("java.lang.NullPointerException: getString needs a content resolver");
        }
        if (call.StringArg(1) == "android_id") return DeviceId();
        return JavaValue();
      });
}

// What the maker's stand-ins were asked, kept with the run.
struct StandInLedger : WorldService {
  std::vector<HeadlessJavaClasses::StandInCall> calls;
};

void Note(const char* className, const char* method, const JavaCall& call) {
  World::Current().Service<StandInLedger>().calls.push_back({className, method, call.Args()});
}

void InstallSensorsData(AndroidBridge& bridge) {
  constexpr const char* kName = HeadlessJavaClasses::kSensorsDataClass;
  JavaClassDefinition& type = bridge.DefineClass(kName);
  for (const char* method : {"Initialize", "Track", "TrackWithProperties", "StartTimeTrackingEvent",
                             "StopTimeTrackingEvent", "StopTimeTrackingEventWithProperties", "Login",
                             "LoginWithProperties", "SetProfile", "Logout"}) {
    type.StaticMethod(method, [method](JavaCall& call) -> JavaReply {
      Note(kName, method, call);
      return JavaValue();
    });
  }
}

void InstallAppReview(AndroidBridge& bridge) {
  constexpr const char* kName = HeadlessJavaClasses::kAppReviewClass;
  bridge.DefineClass(kName).StaticMethod("TryOpenAppPageInStore", [](JavaCall& call) -> JavaReply {
    Note(kName, "TryOpenAppPageInStore", call);
    return World::Current().Setting("app-store") != "none";
  });
}

}  // namespace

const std::vector<HeadlessJavaClasses::StandInCall>& HeadlessJavaClasses::StandInCalls() {
  return World::Current().Service<StandInLedger>().calls;
}

void HeadlessJavaClasses::ClearStandInCalls() { World::Current().Service<StandInLedger>().calls.clear(); }

std::string HeadlessJavaClasses::LocaleOf(SystemLanguage language) {
  return kLocales[static_cast<std::size_t>(language)];
}

void HeadlessJavaClasses::Install(AndroidBridge& bridge) {
  InstallLocale(bridge);
  InstallBuildVersion(bridge);
  InstallActivity(bridge);
  InstallSensorsData(bridge);
  InstallAppReview(bridge);
}

}  // namespace engine
