// The settings store with many keys: writing and reading keys stays flat as the store grows
// (limit: within a few times a plain hash map's insert of the same keys), and a save of 1,000
// keys costs at most 1.5 times a plain write, fsync and rename of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSaveLimit = 1.5;

class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("bench-settings-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) keys.push_back("Progress.Machine." + std::to_string(i) + ".Level");
  return keys;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Sets every key of an empty store; items are keys, so the time per item shows the growth.
void BM_SetKeys(benchmark::State& state) {
  Folder folder;
  SettingsStore store(folder.Path());
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  double storeSeconds = 0;
  double mapSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.DeleteAll();
    std::unordered_map<std::string, int> peer;
    state.ResumeTiming();
    const auto start = Clock::now();
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
    const auto middle = Clock::now();
    for (size_t i = 0; i < keys.size(); ++i) peer[keys[i]] = static_cast<int>(i);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(peer);
    storeSeconds += Seconds(middle - start);
    mapSeconds += Seconds(end - middle);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["ratio_to_hash_map"] = mapSeconds > 0 ? storeSeconds / mapSeconds : 0.0;
}
BENCHMARK(BM_SetKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GetKeys(benchmark::State& state) {
  Folder folder;
  SettingsStore store(folder.Path());
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  for (auto _ : state) {
    long long sum = 0;
    for (const std::string& key : keys) sum += store.GetInt(key);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What any replacement of the file costs: the same bytes, written, synced and renamed. With
// `syncFolder` the rename is made durable as the store does, so the pair differs only in the
// store's own work.
bool PlainWrite(const fs::path& path, const std::string& bytes, bool syncFolder) {
  const std::string temp = path.string() + ".plain";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!written || !synced || std::rename(temp.c_str(), path.c_str()) != 0) return false;
  if (!syncFolder) return true;
  const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool folderSynced = ::fsync(folder) == 0;
  ::close(folder);
  return folderSynced;
}

// Saves of 1,000 keys, each after one changed value, paired with plain writes of the bytes saved.
void BM_SaveThousandKeys(benchmark::State& state) {
  Folder folder;
  SettingsStore store(folder.Path());
  const std::vector<std::string> keys = Keys(1000);
  for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  const fs::path plainPath = folder.Path() / "plain.json";
  double storeSeconds = 0;
  double plainSeconds = 0;
  double durableSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    store.SetInt(keys[static_cast<size_t>(round % 1000)], round);
    ++round;
    const auto start = Clock::now();
    if (!store.Save()) state.SkipWithError("save failed");
    const auto middle = Clock::now();
    state.PauseTiming();
    const std::string bytes = Files::ReadAllText(store.FilePath()).value;
    state.ResumeTiming();
    const auto plainStart = Clock::now();
    if (!PlainWrite(plainPath, bytes, false)) state.SkipWithError("plain write failed");
    const auto durableStart = Clock::now();
    if (!PlainWrite(plainPath, bytes, true)) state.SkipWithError("plain write failed");
    const auto end = Clock::now();
    storeSeconds += Seconds(middle - start);
    plainSeconds += Seconds(durableStart - plainStart);
    durableSeconds += Seconds(end - durableStart);
  }
  const double ratio = plainSeconds > 0 ? storeSeconds / plainSeconds : 0.0;
  state.counters["ratio_to_plain_write"] = ratio;
  // The store also syncs the folder, so that a save is on disk when it returns.
  state.counters["ratio_to_plain_write_and_folder_sync"] = durableSeconds > 0 ? storeSeconds / durableSeconds : 0.0;
  state.counters["limit"] = kSaveLimit;
  state.SetLabel(ratio <= kSaveLimit ? "within the limit" : "OVER the limit");
}
BENCHMARK(BM_SaveThousandKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
