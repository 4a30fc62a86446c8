#pragma once
// Side-by-side timing of a measure and its peer in one process: each round times both on this
// thread's CPU clock (a loaded machine steals wall time, not thread time), and the ratio is the
// median of the rounds' ratios, so one disturbed round cannot move it.
#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

template <class F>
double TimeOnce(F&& f) {
  const double start = ThreadSeconds();
  f();
  return ThreadSeconds() - start;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) * 0.5;
}

// Rounds of (ours, peer) seconds; ratios are ours / peer.
struct Pairs {
  std::vector<double> ours, peer;
  void Add(double o, double p) {
    ours.push_back(o);
    peer.push_back(p);
  }
  double Ratio() const {
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size(); ++i) {
      if (peer[i] > 0) ratios.push_back(ours[i] / peer[i]);
    }
    return Median(ratios);
  }
  double OursMedian() const { return Median(ours); }
  double PeerMedian() const { return Median(peer); }
};

}  // namespace bench
