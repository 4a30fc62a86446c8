/*
 * Checks the toolkit's random draws, list bag, spline, colour and vector helpers against results
 * worked out by hand. The tests that draw random numbers build an engine World with a fixed seed
 * first and keep it alive until they end, while the arithmetic ones need no World. Longer checks
 * run through a local table of cases and put a label on each row with SCOPED_TRACE, so a failure
 * names the row it came from.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/math/Color32.h"
#include "toolkit/utilities/HSBColorModel.h"
#include "toolkit/utilities/Mathf2.h"
#include "toolkit/utilities/RandomList.h"
#include "toolkit/utilities/Vector3Extensions.h"
#include "toolkit/utilities/Vector3Helper.h"

using namespace QZCommon;
using engine::Vector2;
using engine::Vector3;

namespace {

engine::WorldConfig Seeded(uint32_t seed) {
  engine::WorldConfig config;
  config.seed = seed;
  return config;
}

// The tolerance of 0.01 is 1000 draws out of 100000. The standard deviation is about 137 draws for
// an inner value and 105 for an end, so a correct distribution stays well inside it with other
// seeds too.
TEST(BetterRandomInt, EndsAreAboutHalfAsLikelyAsInnerValues) {
  engine::World world(Seeded(7));
  std::map<int, int> counts;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[Mathf2::BetterRandomInt(0, 4)];
  // The size is asserted first because begin and rbegin need a filled map, and because the lookups
  // below would quietly insert a missing value with a count of zero.
  ASSERT_EQ(counts.size(), 5u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 4);
  // Four steps: ends 1/8 each, inner values 1/4 each.
  for (int inner : {1, 2, 3}) EXPECT_NEAR(counts[inner] / double(draws), 0.25, 0.01) << inner;
  for (int end : {0, 4}) EXPECT_NEAR(counts[end] / double(draws), 0.125, 0.01) << end;
  // About 12500 draws against 25000. A uniform draw would give a ratio near 1 and fail here.
  EXPECT_NEAR(counts[0] / double(counts[2]), 0.5, 0.05);
}

// A range with equal ends has no step at all and must return that one value on each draw.
TEST(BetterRandomInt, DegenerateAndTwoValueRanges) {
  engine::World world(Seeded(3));
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) {
    EXPECT_EQ(Mathf2::BetterRandomInt(3, 3), 3);
    ++counts[Mathf2::BetterRandomInt(0, 1)];
  }
  // With one step both values are ends, so they come about equally often.
  EXPECT_NEAR(counts[0] / 20000.0, 0.5, 0.02);
  // A draw outside 0 and 1 would be counted under its own key, and the sum of these two would then
  // fall short of 20000.
  EXPECT_EQ(counts[0] + counts[1], 20000);
}

// Negative counts give an empty list just as zero does, and Between includes both of its limits.
TEST(Mathf2, NumberListRangeTestAndSplinePoint) {
  EXPECT_EQ(Mathf2::createNumberList(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Mathf2::createNumberList(0).empty());
  EXPECT_TRUE(Mathf2::createNumberList(-2).empty());
  EXPECT_TRUE(Mathf2::Between(1.0f, 1.0f, 2.0f));
  EXPECT_TRUE(Mathf2::Between(2.0f, 1.0f, 2.0f));
  EXPECT_FALSE(Mathf2::Between(2.01f, 1.0f, 2.0f));

  // The curve runs from p1 to p2, while p0 and p3 only shape it. So t = 0 must give (1, 0) and t =
  // 1 must give (2, 1).
  const Vector2 p0{0, 0}, p1{1, 0}, p2{2, 1}, p3{3, 3};
  const Vector2 start = Mathf2::GetSplinePoint(p0, p1, p2, p3, 0.0f);
  const Vector2 end = Mathf2::GetSplinePoint(p0, p1, p2, p3, 1.0f);
  EXPECT_FLOAT_EQ(start.x, 1.0f);
  EXPECT_FLOAT_EQ(start.y, 0.0f);
  EXPECT_FLOAT_EQ(end.x, 2.0f);
  EXPECT_FLOAT_EQ(end.y, 1.0f);
  // Halfway: 0.5 * (2 p1 + 0.5 (p2 - p0) + 0.25 (2 p0 - 5 p1 + 4 p2 - p3) + 0.125 (3 p1 - p0 - 3 p2 + p3)).
  const Vector2 mid = Mathf2::GetSplinePoint(p0, p1, p2, p3, 0.5f);
  // For x the square and cubic terms cancel: 0.5 * (2 + 0.5 * 2 + 0.25 * 0 + 0.125 * 0) = 1.5. For
  // y the same formula gives 0.375.
  EXPECT_FLOAT_EQ(mid.x, 1.5f);
  EXPECT_FLOAT_EQ(mid.y, 0.5f * (0.5f * 1 + 0.25f * (4 - 3) + 0.125f * (-3 + 3)));
}

TEST(RandomList, EveryElementOncePerRoundAndTheSourceByReference) {
  engine::World world(Seeded(11));
  std::vector<std::string> source{"A", "B", "C"};
  RandomList<std::string> bag(source);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) seen.insert(bag.GetAny());
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
    // After the third draw the bag already holds three elements again, so the refill comes with
    // the draw that empties it and not with the next one.
    EXPECT_EQ(bag.GetRemaining().size(), 3u);
  }
  // Changes to the caller's list show at the next refill.
  source.push_back("D");
  std::set<std::string> seen;
  // These three still come from the round that was filled before "D" was added. The refill after
  // them reads the longer source, so the next four draws must include "D".
  for (int i = 0; i < 3; ++i) seen.insert(bag.GetAny());
  for (int i = 0; i < 4; ++i) seen.insert(bag.GetAny());
  EXPECT_TRUE(seen.contains("D"));
  EXPECT_EQ(bag.GetSource().size(), 4u);

  std::vector<std::string> one{"only"};
  RandomList<std::string> single(one);
  // With one element each draw empties the bag and refills it, so the same element may come again
  // at once.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(single.GetAny(), "only");
}

TEST(RandomList, RemoveAndAddChangeOnlyTheRemainingElements) {
  engine::World world(Seeded(5));
  const std::vector<int> source{1, 2, 3};
  RandomList<int> bag(source);
  bag.RemoveFromRemaining(2);
  bag.AddToRemaining(9);
  bag.AddToRemaining(9);
  EXPECT_EQ(bag.GetRemaining(), (std::vector<int>{1, 3, 9, 9}));
  EXPECT_EQ(bag.GetSource(), source);
  // Draws come in random order, so they are compared as a multiset. A plain set would fold the two
  // nines into one and hide a lost duplicate.
  std::multiset<int> round;
  for (int i = 0; i < 4; ++i) round.insert(bag.GetAny());
  EXPECT_EQ(round, (std::multiset<int>{1, 3, 9, 9}));
  bag.Reset();
  EXPECT_EQ(bag.GetRemaining(), source);
}

// Rounds to the nearest byte, since the cast alone cuts off the fraction: a channel that comes
// back as 126.9999 must read as 127. Channels have to lie within 0 to 1, or the cast goes beyond
// what a byte can hold.
engine::Color32 Bytes(engine::Color c) {
  return {static_cast<uint8_t>(c.r * 255.0f + 0.5f), static_cast<uint8_t>(c.g * 255.0f + 0.5f),
          static_cast<uint8_t>(c.b * 255.0f + 0.5f), static_cast<uint8_t>(c.a * 255.0f + 0.5f)};
}

TEST(HSBColorModel, ColoursFromHue) {
  struct Case {
    int alpha;
    float hue, saturation, brightness;
    int r, g, b, a;
  };
  // Brightness acts as lightness, so full colours sit at 0.5. In the last row the highest channel
  // is 0.8 + 0.8 - 0.64 = 0.96, or 244.8, and the lowest is 2 * 0.8 - 0.96 = 0.64, or 163.2. The
  // expected bytes 244 and 163 show that fractions are cut off, as does 127 for one half.
  const Case cases[] = {
      {255, 0, 1, 0.5f, 255, 0, 0, 255},     {255, 120, 1, 0.5f, 0, 255, 0, 255},
      {255, 240, 1, 0.5f, 0, 0, 255, 255},   {255, 360, 1, 0.5f, 255, 0, 0, 255},
      {255, 60, 1, 0.5f, 255, 255, 0, 255},  {255, 300, 1, 0.5f, 255, 0, 255, 255},
      {128, 0, 0, 0.5f, 127, 127, 127, 128}, {255, 30, 1, 0.5f, 255, 127, 0, 255},
      {255, 200, 0.8f, 0.8f, 163, 217, 244, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hue " + std::to_string(c.hue) + " saturation " + std::to_string(c.saturation));
    const engine::Color32 got = Bytes(HSBColorModel::FromAhsb(c.alpha, c.hue, c.saturation, c.brightness));
    EXPECT_EQ(got.r, c.r);
    EXPECT_EQ(got.g, c.g);
    EXPECT_EQ(got.b, c.b);
    EXPECT_EQ(got.a, c.a);
  }
}

TEST(HSBColorModel, OutOfRangeArgumentsNameTheirParameterInOrder) {
  struct Case {
    int alpha;
    float hue, saturation, brightness;
    const char* param;
    const char* message;
  };
  // Rows two to four hold more than one bad argument and expect the first of them by name, which
  // fixes the order of the checks: alpha, hue, saturation, brightness.
  const Case cases[] = {
      {256, 0, 0, 0, "alpha", "Value must be within a range of 0 - 255."},
      {-1, 400, 2, 2, "alpha", "Value must be within a range of 0 - 255."},
      {255, 360.5f, 2, 0, "hue", "Value must be within a range of 0 - 360."},
      {255, 10, 1.5f, 2, "saturation", "Value must be within a range of 0 - 1."},
      {255, 10, 1, -0.1f, "brightness", "Value must be within a range of 0 - 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    try {
      HSBColorModel::FromAhsb(c.alpha, c.hue, c.saturation, c.brightness);
      // Reached only when the call returns normally. Without it a row that raises no error would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
      EXPECT_EQ(error.ParamName, c.param);
      EXPECT_EQ(error.Message, c.message);
    }
  }
}

TEST(Vector3Extensions, CopiesAndPlanarDistances) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(Vector3Extensions::CopyChangeX(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(Vector3Extensions::CopyChangeY(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(Vector3Extensions::CopyChangeZ(v, 9), Vector3(1, 2, 9));
  EXPECT_EQ(Vector3Extensions::CopyChangeXY(v, 7, 8), Vector3(7, 8, 3));
  EXPECT_EQ(Vector3Extensions::CopyChangeYZ(v, 7, 8), Vector3(1, 7, 8));
  EXPECT_EQ(Vector3Extensions::CopyChangeXZ(v, 7, 8), Vector3(7, 2, 8));
  // The length of (3, 0, 4) is 5, so a new length of 10 doubles each part. The zero vector has no
  // direction to stretch and stays zero.
  const Vector3 long3 = Vector3Extensions::CopyChangeMagnitude({3, 0, 4}, 10);
  EXPECT_FLOAT_EQ(long3.x, 6);
  EXPECT_FLOAT_EQ(long3.z, 8);
  EXPECT_EQ(Vector3Extensions::CopyChangeMagnitude(Vector3::Zero(), 5), Vector3::Zero());
  EXPECT_FLOAT_EQ(Vector3Extensions::CopyClampMagnitude({0, 10, 0}, 1, 2).y, 2);
  // The clamp works from below as well: a length of 0.5 is stretched to the minimum of 1.
  EXPECT_FLOAT_EQ(Vector3Extensions::CopyClampMagnitude({0, 0.5f, 0}, 1, 2).y, 1);
  // The dropped axis differs between the two points in these three checks, so a distance that
  // included it would come out longer than 5.
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceInXYPlane({0, 0, 5}, {3, 4, -5}), 5);
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceInXZPlane({0, 9, 0}, {3, -9, 4}), 5);
  EXPECT_FLOAT_EQ(Vector3Extensions::DistanceInYZPlane({9, 0, 0}, {-9, 3, 4}), 5);
}

TEST(Vector3Extensions, SignedPlanarAngles) {
  struct Case {
    const char* name;
    float got;
    float expected;
  };
  // Positive means clockwise with y up, and exactly opposite directions give 180 and not -180. The
  // XZ plane has the other sense: turning from x to z gives 90, while the same turn from x to y in
  // the plain two-dimensional case gives -90.
  const Case cases[] = {
      {"up to right is clockwise", Vector3Extensions::GetCWAngleInPlane({0, 1}, {1, 0}), 90},
      {"right to up is counter-clockwise", Vector3Extensions::GetCWAngleInPlane({1, 0}, {0, 1}), -90},
      {"opposite", Vector3Extensions::GetCWAngleInPlane({1, 0}, {-2, 0}), 180},
      {"lengths do not matter", Vector3Extensions::GetCWAngleInPlane({0, 3}, {5, 5}), 45},
      {"XZ drops y", Vector3Helper::GetAngleInXZPlane({1, 5, 0}, {0, -3, 1}), 90},
      {"XZ the other way", Vector3Helper::GetAngleInXZPlane({0, 0, 1}, {1, 0, 0}), -90},
      {"XY drops z", Vector3Helper::GetAngleInXYPlane({0, 1, 7}, {1, 0, -7}), 90},
      {"YZ drops x", Vector3Helper::GetAngleInYZPlane({4, 1, 0}, {-4, 0, 1}), -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got, c.expected, 1e-3);
  }
}

}  // namespace
