/*
 * Checks mapping between JSON text and plain structs through a static Reflect function that binds
 * each key to a member. Reading starts from the struct's current or default values and overlays
 * the keys it finds; writing follows the order of the Add calls.
 */
#include "engine/serial/JsonUtility.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

enum class Tier { Production = 0, Preview = 1, Staging = 2 };

struct Inner {
  int level = 1;
  // Reflecting this type too is what lets a vector of it be read and written inside another
  // record.
  static void Reflect(Fields<Inner>& f) { f.Add("level", &Inner::level); }
};

struct Record {
  bool isTestModeEnabled = false;
  Tier testModeTierType = Tier::Production;
  std::string name = "farm";
  float ratio = 0.1f;
  std::vector<Inner> items;
  static void Reflect(Fields<Record>& f) {
    f.Add("isTestModeEnabled", &Record::isTestModeEnabled)
        .Add("testModeTierType", &Record::testModeTierType)
        .Add("name", &Record::name)
        .Add("ratio", &Record::ratio)
        .Add("items", &Record::items);
  }
};

TEST(JsonUtility, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // The second item is an empty object, so it still becomes an element, with its default level of
  // 1.
  auto r = JsonUtility::FromJson<Record>(R"({"testModeTierType": 2, "surprise": [1, 2], "items": [{"level": 4}, {}]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->testModeTierType, Tier::Staging);
  EXPECT_FALSE(r->isTestModeEnabled);
  EXPECT_EQ(r->name, "farm");
  ASSERT_EQ(r->items.size(), 2u);
  EXPECT_EQ(r->items[0].level, 4);
  EXPECT_EQ(r->items[1].level, 1);
}

TEST(JsonUtility, OverwriteOverlaysOnlyThePresentKeys) {
  Record r;
  r.name = "kept";
  r.isTestModeEnabled = true;
  ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"ratio": 2.5})", r));
  EXPECT_EQ(r.name, "kept");
  EXPECT_TRUE(r.isTestModeEnabled);
  EXPECT_FLOAT_EQ(r.ratio, 2.5f);
}

TEST(JsonUtility, WritesFieldsInDeclarationOrderWithEnumsAsIntegers) {
  Record r;
  r.testModeTierType = Tier::Preview;
  r.items.push_back({3});
  // The float must appear as 0.1, not as the longer digits it gets when widened to double.
  EXPECT_EQ(JsonUtility::ToJson(r),
            R"({"isTestModeEnabled":false,"testModeTierType":1,"name":"farm","ratio":0.1,"items":[{"level":3}]})");
  auto back = JsonUtility::FromJson<Record>(JsonUtility::ToJson(r, true));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->testModeTierType, Tier::Preview);
}

TEST(JsonUtility, BadTextIsAnErrorWithItsPositionAndLeavesTheRecordAlone) {
  std::string error;
  Record r;
  r.name = "untouched";
  // The text is parsed before a field is touched, so a syntax error cannot leave a half-filled
  // record.
  EXPECT_FALSE(JsonUtility::FromJsonOverwrite("{\n  \"name\": ]", r, &error));
  EXPECT_EQ(r.name, "untouched");
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(JsonUtility::FromJson<Record>("[1, 2]", &error));
  EXPECT_FALSE(JsonUtility::FromJson<Record>("", &error));
}

TEST(JsonUtility, AWronglyTypedFieldKeepsItsValueAndIsReported) {
  std::string error;
  // A type mismatch is softer than a syntax error: the call succeeds, the other fields are read,
  // and the error names the path of the skipped one. The integer 3 is fine for a float.
  auto r = JsonUtility::FromJson<Record>(R"({"name": 5, "ratio": 3})", &error);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "farm");
  EXPECT_FLOAT_EQ(r->ratio, 3.0f);
  EXPECT_NE(error.find("/name"), std::string::npos) << error;
}

}  // namespace
