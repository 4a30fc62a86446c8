/*
 * Turns a step of clip time into the list of events it passes. Collect chooses how to gather by
 * length and wrap mode, the gatherers record hits with their time and cycle, and a sort then puts
 * the hits in playing order. The returned pointers lead into the caller's `events`, so that vector
 * must outlive them unchanged.
 */
#include "engine/anim/ClipEventScanner.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A huge step over a tiny looping clip would otherwise never end.
constexpr long long kMaxCycles = 10000;

// The interval is open at `from` and closed at `to`, so an event where one step ends and the next
// begins is passed once; `includeFrom` closes the first end too.
bool Passed(double at, double from, double to, bool includeFrom) {
  if (to >= from) return (at > from && at <= to) || (includeFrom && at == from);
  return (at < from && at >= to) || (includeFrom && at == from);
}

}  // namespace

std::vector<const AnimationEvent*> ClipEventScanner::Collect(const std::vector<AnimationEvent>& events, double length,
                                                             WrapMode mode, double from, double to,
                                                             bool includeFrom) {
  std::vector<const AnimationEvent*> result;
  if (events.empty() || (from == to && !includeFrom)) return result;
  std::vector<Hit> hits;
  // Written this way round so that a NaN length also lands here.
  if (!(length > 0)) {
    if (includeFrom) {
      for (size_t i = 0; i < events.size(); ++i) hits.push_back({0, 0, i});
    }
  } else if (IsRepeating(mode)) {
    CollectCycles(events, length, mode == WrapMode::PingPong, from, to, includeFrom, hits);
  } else {
    CollectOnce(events, length, from, to, includeFrom, hits);
  }
  const bool forward = to >= from;
  // In a loop of length 2, events at 2 and at 0 both fall at time 2; going forward, the cycle puts
  // the ending one first. Index order holds in both directions.
  std::stable_sort(hits.begin(), hits.end(), [forward](const Hit& a, const Hit& b) {
    if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
    if (a.cycle != b.cycle) return forward ? a.cycle < b.cycle : a.cycle > b.cycle;
    return a.index < b.index;
  });
  result.reserve(hits.size());
  for (const Hit& hit : hits) result.push_back(&events[hit.index]);
  return result;
}

void ClipEventScanner::CollectOnce(const std::vector<AnimationEvent>& events, double length, double from, double to,
                                   bool includeFrom, std::vector<Hit>& hits) {
  const double a = std::clamp(from, 0.0, length);
  const double b = std::clamp(to, 0.0, length);
  // Once clamped, a state resting at an end passes nothing more.
  if (a == b && !(includeFrom && from == a)) return;
  for (size_t i = 0; i < events.size(); ++i) {
    const double at = events[i].time;
    if (at < 0 || at > length) continue;
    if (Passed(at, a, b, includeFrom)) hits.push_back({at, 0, i});
  }
}

void ClipEventScanner::CollectCycles(const std::vector<AnimationEvent>& events, double length, bool pingPong,
                                     double from, double to, bool includeFrom, std::vector<Hit>& hits) {
  // Length 2 and a step from 1.9 to 4.6 give cycles 0 to 2, so a looping event at 0.5 is hit at
  // 2.5 and 4.5.
  long long first = static_cast<long long>(std::floor(std::min(from, to) / length));
  long long last = static_cast<long long>(std::floor(std::max(from, to) / length));
  if (last - first > kMaxCycles) {
    if (to >= from) last = first + kMaxCycles;
    else first = last - kMaxCycles;
  }
  for (long long cycle = first; cycle <= last; ++cycle) {
    // Odd cycles below zero give -1 here, so the test is against 0, not 1.
    const bool backwards = pingPong && (cycle % 2 != 0);
    const double start = static_cast<double>(cycle) * length;
    for (size_t i = 0; i < events.size(); ++i) {
      const double local = events[i].time;
      if (local < 0 || local > length) continue;
      const double at = start + (backwards ? length - local : local);
      // At a ping-pong turn the event there belongs to the cycle that ends, not to the one that begins.
      if (pingPong && at == start && cycle != 0) continue;
      if (Passed(at, from, to, includeFrom)) hits.push_back({at, cycle, i});
    }
  }
}

}  // namespace engine
