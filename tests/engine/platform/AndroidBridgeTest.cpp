/*
 * Checks Java calls made from C++ against bridges that answer without a device, first with the
 * headless host's own classes and then with classes a test registers. Host settings such as
 * language, API level and platform decide the answers. A call yields a result that holds either a
 * value or the text of a Java exception, and ValueOr replaces a failure with the caller's default.
 * Handles work only while their world exists, so a host is created before any handle is used.
 */
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/HeadlessJavaClasses.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/ScriptedAndroidBridge.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Only the settings differ from a default configuration; the map is taken by value so that it can
// be moved in.
WorldConfig WithSettings(std::map<std::string, std::string> settings) {
  WorldConfig config;
  config.settings = std::move(settings);
  return config;
}

struct LocaleCase {
  // Holds the setting to run with and three expected answers: the locale's text, the language name
  // in its own language, and the name when asked for in the US locale.
  const char* language;
  const char* text;
  const char* nativeName;
  const char* englishName;
};

class AndroidLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(AndroidLocale, FollowsTheSystemLanguageOfTheRun) {
  HeadlessHost host(WithSettings({{"language", GetParam().language}}));
  JavaClass locale("java.util.Locale");
  JavaObject current = locale.CallStatic<JavaObject>("getDefault").ValueOr({});
  JavaObject us = locale.GetStatic<JavaObject>("US").ValueOr({});
  // Stops here if either lookup failed, because the calls below would then run on an empty object.
  ASSERT_TRUE(current);
  ASSERT_TRUE(us);
  // The fallback is "?" and not an empty string, because the Unknown case expects empty answers
  // and a failed call must not look like one.
  EXPECT_EQ(current.Call<std::string>("toString").ValueOr("?"), GetParam().text);
  EXPECT_EQ(current.Call<std::string>("getDisplayLanguage").ValueOr("?"), GetParam().nativeName);
  // Passing a locale object selects the language of the answer, so German is "Deutsch" above and
  // "German" here.
  EXPECT_EQ(current.Call<std::string>("getDisplayLanguage", us).ValueOr("?"), GetParam().englishName);
  EXPECT_EQ(us.Call<std::string>("toString").ValueOr("?"), "en_US");
}

// The two Chinese settings share their language names and differ only in the region, zh_CN against
// zh_TW. Unknown is a valid setting with empty answers, not a failure.
INSTANTIATE_TEST_SUITE_P(Languages, AndroidLocale,
                         testing::Values(LocaleCase{"English", "en_US", "English", "English"},
                                         LocaleCase{"ChineseSimplified", "zh_CN", "中文", "Chinese"},
                                         LocaleCase{"ChineseTraditional", "zh_TW", "中文", "Chinese"},
                                         LocaleCase{"German", "de_DE", "Deutsch", "German"},
                                         LocaleCase{"Unknown", "", "", ""}));

TEST(AndroidBridge, TheLocaleSettingOverridesTheLanguage) {
  // English alone would give en_US, so en_GB can only come from the locale setting.
  HeadlessHost host(WithSettings({{"language", "English"}, {"locale", "en_GB"}}));
  JavaObject current = JavaClass("java.util.Locale").CallStatic<JavaObject>("getDefault").ValueOr({});
  EXPECT_EQ(current.Call<std::string>("toString").ValueOr("?"), "en_GB");
  EXPECT_EQ(current.Call<std::string>("getCountry").ValueOr("?"), "GB");
}

TEST(AndroidBridge, SdkLevelComesFromTheApiLevelSetting) {
  {
    // The inner scope ends this host before the next one is created, so the second reading comes
    // from default settings. The fallback of -1 cannot be mistaken for an API level.
    HeadlessHost host(WithSettings({{"api-level", "18"}}));
    EXPECT_EQ(JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT").ValueOr(-1), 18);
  }
  HeadlessHost host;
  EXPECT_EQ(JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT").ValueOr(-1), 30);
}

TEST(AndroidBridge, AnUnknownClassIsLoggedAndTheCallerKeepsItsDefault) {
  HeadlessHost host;
  test::LogCapture log;
  // Constructing a handle for an unknown class does not throw. It logs the exception once and
  // leaves a handle whose Exists is false.
  JavaClass helper("com.quazo.qzmycenter.StoreRatingHelper");
  EXPECT_FALSE(helper.Exists());
  EXPECT_EQ(log.CountContaining("java.lang.ClassNotFoundException: com.quazo.qzmycenter.StoreRatingHelper"), 1);

  JavaResult<bool> opened = helper.CallStatic<bool>("TryOpenAppPageInStore", "https://review", "com.quazo.farm");
  EXPECT_FALSE(opened.Ok());
  EXPECT_NE(opened.error.find("ClassNotFoundException"), std::string::npos);
  // A default of true shows that the caller's own value comes back and not a plain false. The
  // result is moved from here, so its error text is read first.
  EXPECT_TRUE(std::move(opened).ValueOr(true));
  // One error comes from looking up the class and one from the call on it.
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(AndroidBridge, MissingMembersAndWrongReturnTypesFailWithTheirJavaExceptions) {
  HeadlessHost host;
  test::LogCapture log;
  JavaClass version("android.os.Build$VERSION");
  EXPECT_FALSE(version.GetStatic<int>("NO_SUCH_FIELD"));
  EXPECT_FALSE(version.CallStatic<int>("noSuchMethod"));
  // The field exists and holds a number. Reading it as a string fails with a cast exception
  // instead of converting it.
  JavaResult<std::string> asText = version.GetStatic<std::string>("SDK_INT");
  EXPECT_FALSE(asText);
  EXPECT_TRUE(log.Contains("java.lang.NoSuchFieldError"));
  EXPECT_TRUE(log.Contains("java.lang.NoSuchMethodError"));
  EXPECT_TRUE(log.Contains("java.lang.ClassCastException"));

  // A default-constructed object behaves like a Java null: calling a method on it gives a failed
  // result and a log entry.
  JavaObject nothing;
  EXPECT_FALSE(nothing.Call<std::string>("toString"));
  EXPECT_TRUE(log.Contains("java.lang.NullPointerException"));
}

TEST(AndroidBridge, DeviceIdChainAnswersAndEveryReferenceIsReleased) {
  HeadlessHost host(WithSettings({{"android-id", "a1b2c3d4e5f60718"}}));
  // Created after the host, so that it takes over the calls made below and can count references
  // and record calls.
  ScriptedAndroidBridge bridge;
  {
    JavaObject activity = JavaObject::CurrentActivity().ValueOr({});
    JavaObject resolver = activity.Call<JavaObject>("getContentResolver").ValueOr({});
    JavaClass secure("android.provider.Settings$Secure");
    EXPECT_EQ(secure.CallStatic<std::string>("getString", resolver, "android_id").ValueOr(""), "a1b2c3d4e5f60718");
    // Three handles are in scope but two references are live: the activity and the resolver count,
    // the class handle does not.
    EXPECT_EQ(bridge.LiveReferences(), 2u);
  }
  EXPECT_EQ(bridge.LiveReferences(), 0u);
  // In the recorded text, "#" marks a call on an object and "." a static call. Object arguments
  // appear as their class name and strings in quotes. Fetching the current activity leaves no
  // entry.
  EXPECT_EQ(bridge.CallTexts(), (std::vector<std::string>{
                                    "android.app.Activity#getContentResolver()",
                                    "android.provider.Settings$Secure.getString(android.content.ContentResolver, "
                                    "\"android_id\")"}));
}

TEST(AndroidBridge, WithoutAnAndroidIdSettingTheDeviceIdIsStablePerApplication) {
  // Looks everything up anew on each call, so that it can run in two separate worlds without
  // carrying a handle across.
  auto deviceId = [] {
    JavaObject resolver =
        JavaObject::CurrentActivity().ValueOr({}).Call<JavaObject>("getContentResolver").ValueOr({});
    return JavaClass("android.provider.Settings$Secure").CallStatic<std::string>("getString", resolver, "android_id");
  };
  std::string first;
  {
    HeadlessHost host;
    first = deviceId().ValueOr("");
  }
  HeadlessHost host;
  // The length check matters: if both lookups failed, two empty strings would compare equal below
  // and the test would pass for nothing.
  EXPECT_EQ(first.size(), 16u);
  EXPECT_EQ(deviceId().ValueOr(""), first);
  // An empty resolver together with an unknown key gives a failed result, not an invented id.
  EXPECT_EQ(JavaClass("android.provider.Settings$Secure").CallStatic<std::string>("getString", JavaObject(), "x").Ok(),
            false);
}

TEST(AndroidBridge, TheMakersAnalyticsClassTakesEveryCallTheSinkMakesAndRecordsIt) {
  HeadlessHost host;
  test::LogCapture log;
  JavaClass sensors(HeadlessJavaClasses::kSensorsDataClass);
  // CallStatic without a type argument expects no return value, so the check is only whether the
  // call succeeded.
  EXPECT_TRUE(sensors.CallStatic("Initialize", "Farm", "Android", "https://sensors.example/sa", true));
  EXPECT_TRUE(sensors.CallStatic("Track", "SessionEnd"));
  EXPECT_TRUE(sensors.CallStatic("TrackWithProperties", "SessionEnd", "{\"Duration\":42}"));
  EXPECT_TRUE(sensors.CallStatic("StartTimeTrackingEvent", "TestTimeEvent"));
  EXPECT_TRUE(sensors.CallStatic("StopTimeTrackingEvent", "TestTimeEvent"));
  EXPECT_TRUE(sensors.CallStatic("StopTimeTrackingEventWithProperties", "TestTimeEvent", "{}"));
  EXPECT_TRUE(sensors.CallStatic("Login", "user-1"));
  EXPECT_TRUE(sensors.CallStatic("LoginWithProperties", "user-1", "{}"));
  EXPECT_TRUE(sensors.CallStatic("SetProfile", "{}"));
  EXPECT_TRUE(sensors.CallStatic("Logout"));
  // The log is checked too, because a call that the class did not accept would leave an entry
  // there.
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(log.Count(LogType::Exception), 0);

  const auto& calls = HeadlessJavaClasses::StandInCalls();
  // An assertion that ends the test, since the indexing below would read past the end of a shorter
  // list.
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0].method, "Initialize");
  EXPECT_EQ(calls[0].args.size(), 4u);
  // Arguments are kept with their type. std::get throws if the flag was stored as anything but a
  // bool, so this checks the conversion as well as the value.
  EXPECT_EQ(std::get<bool>(calls[0].args[3]), true);
  EXPECT_EQ(calls[2].method, "TrackWithProperties");
  EXPECT_EQ(std::get<std::string>(calls[2].args[1]), "{\"Duration\":42}");
  EXPECT_EQ(calls[9].method, "Logout");
  EXPECT_TRUE(calls[9].args.empty());
  for (const auto& call : calls) EXPECT_EQ(call.className, HeadlessJavaClasses::kSensorsDataClass);
}

TEST(AndroidBridge, TheReviewHelperOpensTheStorePageUnlessTheDeviceHasNoStore) {
  struct Case {
    const char* store;
    bool opened;
  } cases[] = {{"", true}, {"none", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    HeadlessHost host(WithSettings({{"app-store", c.store}}));
    test::LogCapture log;
    JavaClass helper(HeadlessJavaClasses::kAppReviewClass);
    // The fallback is the opposite of the expected answer, so a failed call can never pass. For
    // "none" the expected value is false and the fallback true.
    EXPECT_EQ(helper.CallStatic<bool>("TryOpenAppPageInStore", "https://review", "com.quazo.farm").ValueOr(!c.opened),
              c.opened);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // The size is 1 in the second round as well, which shows that recorded calls do not carry over
    // from one host to the next.
    ASSERT_EQ(HeadlessJavaClasses::StandInCalls().size(), 1u);
    EXPECT_EQ(std::get<std::string>(HeadlessJavaClasses::StandInCalls()[0].args[1]), "com.quazo.farm");
  }
}

TEST(AndroidBridge, OtherPlatformsHaveNoJava) {
  HeadlessHost host(WithSettings({{"platform", "IPhonePlayer"}}));
  test::LogCapture log;
  EXPECT_FALSE(JavaClass("java.util.Locale").CallStatic<JavaObject>("getDefault"));
  EXPECT_FALSE(JavaObject::CurrentActivity());
  // A missing runtime is an ordinary failure that is logged, with exactly two messages for the two
  // expressions above together.
  EXPECT_EQ(log.CountContaining("no Java runtime"), 2);
}

TEST(ScriptedAndroidBridge, RegisteredClassesAnswerAndCallsAreRecorded) {
  // This platform has no Java of its own, so the answers below can only come from the scripted
  // bridge.
  HeadlessHost host(WithSettings({{"platform", "IPhonePlayer"}}));
  ScriptedAndroidBridge bridge(ScriptedAndroidBridge::Start::Empty);
  std::vector<std::string> tracked;
  bridge.Register("com.quazo.sensorsdata.QZAnalyticsSensorsData")
      .StaticField("VERSION", std::string("2.1"))
      .StaticMethod("Track", [&](JavaCall& call) -> JavaReply {
        // The handler records the argument itself, so the test can compare what reached it with
        // what the bridge noted.
        tracked.push_back(call.StringArg(0));
        // An empty JavaValue stands for a void return and counts as success.
        return JavaValue();
      })
      .StaticMethod("Login", [](JavaCall&) -> JavaReply { return JavaReply::Failure("java.lang.SecurityException"); });

  JavaClass sensors("com.quazo.sensorsdata.QZAnalyticsSensorsData");
  EXPECT_TRUE(sensors.CallStatic("Track", "SessionEnd"));
  EXPECT_EQ(sensors.GetStatic<std::string>("VERSION").ValueOr(""), "2.1");
  // Capturing starts only now, so the entry found below belongs to the failing Login.
  test::LogCapture log;
  EXPECT_EQ(sensors.CallStatic("Login", "user", 7, 8L, true).error, "java.lang.SecurityException");
  EXPECT_TRUE(log.Contains("java.lang.SecurityException"));

  EXPECT_EQ(tracked, std::vector<std::string>{"SessionEnd"});
  // Field reads are recorded in order with the calls, but without parentheses. The failed Login is
  // listed too, and a long keeps its suffix: 7 stays "7" while 8L becomes "8L".
  EXPECT_EQ(bridge.CallTexts(), (std::vector<std::string>{
                                    "com.quazo.sensorsdata.QZAnalyticsSensorsData.Track(\"SessionEnd\")",
                                    "com.quazo.sensorsdata.QZAnalyticsSensorsData.VERSION",
                                    "com.quazo.sensorsdata.QZAnalyticsSensorsData.Login(\"user\", 7, 8L, true)"}));
  EXPECT_EQ(bridge.Calls().back().error, "java.lang.SecurityException");
  EXPECT_EQ(bridge.CountCalls("Track"), 1);
  // Starting empty removes even the headless classes.
  EXPECT_FALSE(JavaClass("java.util.Locale").Exists());
}

TEST(ScriptedAndroidBridge, ObjectsKeepTheirStateUntilReleased) {
  HeadlessHost host;
  ScriptedAndroidBridge bridge;
  bridge.Register("com.example.Counter")
      .Constructor([](JavaCall& call) -> JavaReply {
        // get_if returns null when the argument has another type, and the counter then starts at
        // 0. A missing argument makes at(0) throw.
        auto* start = std::get_if<std::int32_t>(&call.Args().at(0));
        call.Self()->fields["count"] = start ? *start : 0;
        return JavaValue();
      })
      .Method("next", [](JavaCall& call) -> JavaReply {
        // Must be a reference, so that the increment is written back to the object's field.
        // Starting from 41, the call returns 42 and a later read of "count" also gives 42.
        auto& count = std::get<std::int32_t>(call.Self()->fields["count"]);
        return JavaValue(++count);
      })
      .Method("thrower", [](JavaCall&) -> JavaReply { throw std::runtime_error("boom"); });

  JavaObject counter = JavaObject::New("com.example.Counter", 41).ValueOr({});
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter.ClassName(), "com.example.Counter");
  EXPECT_EQ(counter.Call<int>("next").ValueOr(0), 42);
  EXPECT_EQ(counter.Get<int>("count").ValueOr(0), 42);
  test::LogCapture log;
  // The C++ exception does not escape from the call. It becomes a failed result, logged as a Java
  // RuntimeException with the text "boom".
  EXPECT_FALSE(counter.Call("thrower"));
  EXPECT_TRUE(log.Contains("java.lang.RuntimeException: boom"));
  // Only the counter is live: neither the finished calls nor the one that threw left a reference
  // behind.
  EXPECT_EQ(bridge.LiveReferences(), 1u);
  counter.Dispose();
  EXPECT_EQ(bridge.LiveReferences(), 0u);
  // After Dispose the handle is empty, so the call fails and does not reach the old object.
  EXPECT_FALSE(counter.Call<int>("next"));
}

TEST(ScriptedAndroidBridge, AHandleThatOutlivesItsWorldIsHarmless) {
  // The optional lets a handle be created inside the host's scope and destroyed at a chosen point
  // after it.
  std::optional<JavaObject> survivor;
  {
    HeadlessHost host;
    survivor = JavaClass("java.util.Locale").CallStatic<JavaObject>("getDefault").ValueOr({});
    // The dereference tests the handle itself; the optional holds a value even when the lookup
    // failed.
    ASSERT_TRUE(*survivor);
  }
  EXPECT_FALSE(survivor->Call<std::string>("toString"));
  // Runs the handle's destructor after its world has gone, so releasing the reference must cope
  // with having no world.
  survivor.reset();
}

}  // namespace
