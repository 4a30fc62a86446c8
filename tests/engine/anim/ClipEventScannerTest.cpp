/*
 * Checks which clip events ClipEventScanner::Collect reports for a step from one time to another,
 * and in which order. Most cases run through one table over a clip of length 1 with events at its
 * start, middle and end; Names turns the returned pointers into strings to compare. Times keep
 * growing past the clip's length, and the wrap mode decides what lies there. Two further tests
 * cover event lists out of order, clips without length and steps over very many loops.
 */
#include "engine/anim/ClipEventScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One step over the clip. An event exactly at from counts only with includeFrom, so that two steps
// that meet at a time do not both report it; one exactly at to counts. A to below from means
// playing backwards.
struct ScanCase {
  const char* what;
  WrapMode mode;
  double from;
  double to;
  bool includeFrom;
  std::vector<std::string> expected;
};

std::vector<AnimationEvent> StartMidEnd() {
  return {{0.0f, "start", {}}, {0.5f, "mid", {}}, {1.0f, "end", {}}};
}

std::vector<std::string> Names(const std::vector<const AnimationEvent*>& events) {
  std::vector<std::string> names;
  for (const AnimationEvent* e : events) names.push_back(e->functionName);
  return names;
}

class ClipEventScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ClipEventScan, PassesTheEventsBetweenTwoTimesInOrder) {
  const ScanCase& c = GetParam();
  const auto events = StartMidEnd();
  EXPECT_EQ(Names(ClipEventScanner::Collect(events, 1.0, c.mode, c.from, c.to, c.includeFrom)), c.expected)
      << c.what;
}

// Worked example for several loops, 0.25 to 2.75: mid at 0.5, end and start both at 1.0, mid at
// 1.5, end and start at 2.0, mid at 2.5, seven in all. In ping-pong 1.75 lies on the way back and
// 2.0 is the turn at the start, whose event comes once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipEventScan,
    ::testing::Values(
        ScanCase{"the first step of a start includes time 0", WrapMode::Once, 0, 0.25, true, {"start"}},
        ScanCase{"a later step excludes its start", WrapMode::Once, 0, 0.25, false, {}},
        ScanCase{"the end event comes at the end", WrapMode::Once, 0.25, 1.0, false, {"mid", "end"}},
        ScanCase{"a step past the end stops at the end", WrapMode::Once, 0.9, 1.5, false, {"end"}},
        ScanCase{"nothing more once resting at the end", WrapMode::ClampForever, 1.0, 3.0, false, {}},
        ScanCase{"clamp forever passes events once", WrapMode::ClampForever, 0.25, 5.0, false, {"mid", "end"}},
        ScanCase{"a loop's end and the next start", WrapMode::Loop, 0.75, 1.25, false, {"end", "start"}},
        ScanCase{"several loops in one step", WrapMode::Loop, 0.25, 2.75, false,
                 {"mid", "end", "start", "mid", "end", "start", "mid"}},
        ScanCase{"ping-pong runs back after the end", WrapMode::PingPong, 0.75, 1.75, false, {"end", "mid"}},
        ScanCase{"a ping-pong turn passes its event once", WrapMode::PingPong, 1.75, 2.25, false, {"start"}},
        ScanCase{"backwards from the end", WrapMode::Once, 1.0, 0.25, true, {"end", "mid"}},
        ScanCase{"no step, no events", WrapMode::Loop, 0.5, 0.5, false, {}}));

// The list need not be sorted by time: "first" stands last but comes first, while b and a share
// 0.5 and keep their list order. With length 0 the step from 0 passes all three, even those timed
// at 0.5, and later steps pass none.
TEST(ClipEventScanner, EventsAtTheSameTimeKeepTheirOrderAndAZeroLengthClipPassesAllAtItsStart) {
  const std::vector<AnimationEvent> events = {{0.5f, "b", {}}, {0.5f, "a", {}}, {0.0f, "first", {}}};
  EXPECT_EQ(Names(ClipEventScanner::Collect(events, 1.0, WrapMode::Once, 0, 1, true)),
            (std::vector<std::string>{"first", "b", "a"}));
  EXPECT_EQ(Names(ClipEventScanner::Collect(events, 0.0, WrapMode::Loop, 0, 1, true)).size(), 3u);
  EXPECT_TRUE(ClipEventScanner::Collect(events, 0.0, WrapMode::Loop, 1, 2, false).empty());
}

// The step spans about 1e15 loops, too many to walk one by one. The result must stay bounded
// instead, here at no more than 10001 entries for one event per loop.
TEST(ClipEventScanner, AHugeStepOverATinyLoopEnds) {
  const std::vector<AnimationEvent> events = {{0.0f, "tick", {}}};
  const auto passed = ClipEventScanner::Collect(events, 1e-9, WrapMode::Loop, 0, 1e6, false);
  EXPECT_GT(passed.size(), 0u);
  EXPECT_LE(passed.size(), 10001u);
}

}  // namespace
