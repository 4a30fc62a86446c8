/*
 * Checks the text forms that analytics parameters take on their way out: compact JSON, debug and
 * key strings, and the label for a part of the day. Most tests build a parameter set, turn it into
 * text and compare that with an exact string, and the JSON tests also parse the result or run
 * under a hostile number locale. Locale, clock and local offset are process-wide state, so the
 * tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "engine/serial/Json.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

using QZ::Analytics::QZAnalyticsList;
using QZ::Analytics::QZAnalyticsParameters;
using QZ::Analytics::QZAnalyticsRuntimeUtils;

namespace {

std::string Json(const QZAnalyticsParameters& parameters) {
  return QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters);
}

bool IsValidJson(const std::string& text) { return engine::ParseJson(text).ok; }

// A decimal comma and digit grouping for C++ streams while it lives, and for the C library too when
// the machine has such a locale: numbers on the wire must not follow either.
class DecimalCommaLocale {
 public:
  // A grouping of "\3" means groups of three digits counted from the right, so 12345 prints as
  // 12.345 and 3.16 as 3,16.
  struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };

  // The new locale takes ownership of the CommaPunct facet, so nothing here deletes it.
  // std::locale::global returns the locale it replaces, which is kept for the destructor.
  DecimalCommaLocale() : previousGlobal_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {
    // A null name asks for the current C locale without changing it. The answer is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    previousC_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
      // The first name the machine knows wins. If none is installed the C library keeps its
      // locale, and the streams still use the comma.
      if (std::setlocale(LC_ALL, name)) return;
    }
  }
  // Without this, tests that run later in the same process would inherit the comma and the digit
  // groups.
  ~DecimalCommaLocale() {
    std::setlocale(LC_ALL, previousC_.c_str());
    std::locale::global(previousGlobal_);
  }

 private:
  std::locale previousGlobal_;
  std::string previousC_;
};

TEST(QZAnalyticsRuntimeUtilsTest, ValuesKeepTheirOrderAndKindWithoutSpaces) {
  const QZAnalyticsParameters parameters{{"BoolTest", true}, {"IntTest", 1}, {"DoubleTest", 3.16}};
  // The keys come out as they were given; sorted by name, DoubleTest would stand before IntTest.
  EXPECT_EQ(Json(parameters), R"({"BoolTest":true,"IntTest":1,"DoubleTest":3.16})");

  struct Case {
    const char* name;
    QZAnalyticsParameters parameters;
    std::string json;
  };
  // Numbers stay bare at the top level but become strings inside a list, while a missing value is
  // null in both places. 1 << 40 is 1099511627776, too large for 32 bits. 3.16f has to print as
  // 3.16, not with the extra digits it shows once widened to double. JSON has no spelling for NaN
  // or infinity, hence null. Adding A again changes 1 to 3 and leaves A ahead of B.
  const Case cases[] = {
      {"empty set", {}, "{}"},
      {"a date is its calendar day", {{"Date", engine::DateTime(2019, 4, 11, 17, 45, 3)}}, R"({"Date":"2019-04-11"})"},
      {"numbers in a list become strings", {{"List", QZAnalyticsList{1, 2, 3}}}, R"({"List":["1","2","3"]})"},
      {"texts in an array", {{"Array", QZAnalyticsList{std::string("a"), std::string("b")}}}, R"({"Array":["a","b"]})"},
      {"text", {{"State", "On"}}, R"({"State":"On"})"},
      {"false, a 64-bit and a negative real",
       {{"B", false}, {"L", std::int64_t{1} << 40}, {"R", -0.5}},
       R"({"B":false,"L":1099511627776,"R":-0.5})"},
      {"a float keeps its short form", {{"F", 3.16f}}, R"({"F":3.16})"},
      {"NaN is null", {{"N", std::nan("")}}, R"({"N":null})"},
      {"infinities are null",
       {{"P", std::numeric_limits<double>::infinity()}, {"M", -std::numeric_limits<float>::infinity()}},
       R"({"P":null,"M":null})"},
      {"a missing value is null", {{"Missing", std::monostate{}}}, R"({"Missing":null})"},
      {"a missing item is null", {{"L", QZAnalyticsList{std::monostate{}, std::string("x")}}}, R"({"L":[null,"x"]})"},
      {"a key given again keeps its place", QZAnalyticsParameters{{"A", 1}, {"B", 2}}.Add("A", 3), R"({"A":3,"B":2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Json(c.parameters), c.json);
    EXPECT_TRUE(IsValidJson(Json(c.parameters)));
  }
}

TEST(QZAnalyticsRuntimeUtilsTest, QuotesAndControlCharactersInKeysAndValuesStayValidJson) {
  const QZAnalyticsParameters parameters{{"Say \"hi\"", "a \"quoted\" \\ text\nwith\ta line"},
                                         {"List", QZAnalyticsList{std::string("x\"y"), std::string("\x01")}}};
  const std::string json = Json(parameters);
  EXPECT_EQ(json, R"({"Say \"hi\"":"a \"quoted\" \\ text\nwith\ta line","List":["x\"y","\u0001"]})");
  const engine::JsonParseResult parsed = engine::ParseJson(json);
  ASSERT_TRUE(parsed.ok);
  // Parsing gives back the original key and values, which shows the escapes lose nothing.
  EXPECT_EQ(parsed.value.at("Say \"hi\"").get<std::string>(), "a \"quoted\" \\ text\nwith\ta line");
  EXPECT_EQ(parsed.value.at("List").at(1).get<std::string>(), "\x01");
}

TEST(QZAnalyticsRuntimeUtilsTest, NumbersStayInvariantUnderADecimalCommaLocale) {
  DecimalCommaLocale locale;
  // A stream picks up the global locale when it is constructed, so the probe has to come after the
  // DecimalCommaLocale.
  std::ostringstream probe;
  probe << 3.16 << " " << 12345;
  ASSERT_EQ(probe.str(), "3,16 12.345");  // the locale is in force
  // If the output followed the locale, 1234567 would become 1.234.567 and 3.16 would become 3,16,
  // which breaks the JSON. The list covers the second path, where numbers are turned into strings.
  const QZAnalyticsParameters parameters{{"BoolTest", true},
                                         {"IntTest", 1},
                                         {"DoubleTest", 3.16},
                                         {"Big", 1234567},
                                         {"FloatList", QZAnalyticsList{2.5f, 1000000}}};
  EXPECT_EQ(Json(parameters),
            R"({"BoolTest":true,"IntTest":1,"DoubleTest":3.16,"Big":1234567,"FloatList":["2.5","1000000"]})");
}

TEST(QZAnalyticsRuntimeUtilsTest, DebugAndKeyTexts) {
  const QZAnalyticsParameters parameters{{"State", "On"}, {"Count", 2}};
  // Each entry brings its own leading and trailing space, so two spaces stand between neighbours
  // and an empty set gives an empty string.
  EXPECT_EQ(QZAnalyticsRuntimeUtils::DictionaryToString(parameters), " - State = On  - Count = 2 ");
  EXPECT_EQ(QZAnalyticsRuntimeUtils::DictionaryToString(QZAnalyticsParameters{}), "");
  EXPECT_EQ(QZAnalyticsRuntimeUtils::KeysToString(parameters), "[State, Count]");
  EXPECT_EQ(QZAnalyticsRuntimeUtils::KeysToString(QZAnalyticsParameters{}), "[]");
  const auto texts = QZAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(
      {{"B", true}, {"D", engine::DateTime(2019, 4, 11)}, {"L", QZAnalyticsList{1, 2}}});
  // The size is asserted first because the lines below index into the result, whose entries keep
  // the order given.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].second, "true");
  EXPECT_EQ(texts[1].second, "2019-04-11");
  EXPECT_EQ(texts[2].second, R"(["1","2"])");
}

TEST(QZAnalyticsRuntimeUtilsTest, HoursOfDayChangeAtEachBoundary) {
  struct Case {
    int hour;
    int minute;
    const char* label;
  };
  // The cases come in pairs, the first and the last minute of each span. A span includes its start
  // and excludes its end: 5:59 is still in "12am - 6am", and 6:00 is already in "6am - 12pm".
  const Case cases[] = {{0, 0, "12am - 6am"},  {5, 59, "12am - 6am"},  {6, 0, "6am - 12pm"}, {11, 59, "6am - 12pm"},
                        {12, 0, "12pm - 2pm"}, {13, 59, "12pm - 2pm"}, {14, 0, "2pm - 8pm"}, {19, 59, "2pm - 8pm"},
                        {20, 0, "8pm - 12am"}, {23, 59, "8pm - 12am"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    EXPECT_EQ(QZAnalyticsRuntimeUtils::GetHoursOfDay(
                  engine::DateTime(2026, 12, 29, c.hour, c.minute, 0, engine::DateTimeKind::Local)),
              c.label);
  }
}

TEST(QZAnalyticsRuntimeUtilsTest, HoursOfDayReadTheLocalClock) {
  // 14:00 UTC plus six hours is 20:00 local, which gives "8pm - 12am". Reading the UTC hour by
  // mistake would give "2pm - 8pm".
  engine::DateTime::SetClock([] { return engine::DateTime(2026, 12, 29, 14, 0, 0, engine::DateTimeKind::Utc); });
  engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(6));
  const std::string label = QZAnalyticsRuntimeUtils::GetHoursOfDay();
  // Both overrides are undone before the check, so a wrong label can't leave them in place for
  // later tests.
  engine::DateTime::ResetLocalOffset();
  engine::DateTime::ResetClock();
  EXPECT_EQ(label, "8pm - 12am");
}

}  // namespace
