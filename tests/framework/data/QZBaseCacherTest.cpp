/*
 * Checks a cache that keeps each entry as a file in a directory per cache key, and the time of its
 * last write or read in a registry held in the stored settings. Tests play one or more application
 * starts on the same data folder: StartAt brings up a host at a chosen moment, and the start-up
 * work then reconciles the registry with the disk and drops old entries. Pause stores the
 * registry, so a test calls it before the next start when that start should load what was
 * registered. Results are compared in three places: the cacher's answers, the registry and the
 * files themselves.
 */
#include "framework/data/QZBaseCacher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/serial/DateTime.h"
#include "engine/storage/Files.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/data/QZBaseCacherRegistry.h"
#include "support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::DateTime;
using QZ::Base::Caching::QZBaseCacher;
using QZ::Base::Caching::Services::QZBaseCacherRegistry;
namespace fs = std::filesystem;

namespace {

// The clock runs in UTC, whereas the registry's times are compared after ToLocalTime(). Later
// moments are derived from this one with AddHours and AddDays.
const DateTime kStart(2026, 3, 1, 9, 15, 0, engine::DateTimeKind::Utc);

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// One application start after another on the same data folder, each at its own moment.
class QZBaseCacherTest : public ::testing::Test {
 protected:
  // The previous host is destroyed before the next is built, so two never share the data folder.
  // The clock is set before the cacher is asked for, so that its start-up sees the chosen moment,
  // and one frame is stepped to let that work run. Callers must use the returned cacher in place
  // of the one from an earlier start.
  QZBaseCacher& StartAt(DateTime now) {
    host.reset();
    engine::WorldConfig config;
    config.dataDir = data.Path();
    config.settings["dev-log"] = "true";
    host = std::make_unique<engine::HeadlessHost>(config);
    // The moment is captured by value because the clock function goes on being used after this
    // method returns.
    DateTime::SetClock([now] { return now; });
    // Log checks after a start see only what that start and the later steps wrote.
    log.Clear();
    QZBaseCacher& cacher = *QZBaseCacher::Instance();
    host->StepFrames(1);
    return cacher;
  }
  // The application goes to the background, which saves the registry.
  void Pause() {
    // Resuming at once lets the test carry on in the same run after the save.
    host->GetWorld().SetPaused(true);
    host->GetWorld().SetPaused(false);
  }
  QZBaseCacherRegistry& Registry() { return QZBaseCacherRegistry::Instance(); }
  fs::path Root() const { return data.Path() / "QZBaseCacher"; }

  // Makes the callback-based read synchronous for the tests. A refused read returns nullopt at
  // once; an accepted one steps the host for up to 5 seconds until the callback has run. The
  // separate flag records that the callback came, whatever it delivered.
  std::optional<std::vector<std::uint8_t>> Read(QZBaseCacher& cacher, const std::string& key, const std::string& name) {
    std::optional<std::vector<std::uint8_t>> result;
    bool called = false;
    if (!cacher.ReadFromCache(key, name, [&](const auto& bytes) {
          called = true;
          result = bytes;
        })) {
      return std::nullopt;
    }
    EXPECT_TRUE(host->StepUntil([&] { return called; }, 5.0));
    return result;
  }

  // Members are destroyed in reverse order, so the folder declared first outlives the host that
  // works in it.
  test::TempDir data;
  std::unique_ptr<engine::HeadlessHost> host;
  test::LogCapture log;
};

TEST_F(QZBaseCacherTest, WritesReadsAndReplacesEntries) {
  QZBaseCacher& cacher = StartAt(kStart);
  ASSERT_TRUE(cacher.WriteToCache("QZMyCenter", "news icon 1", BytesOf("first")));
  // The key becomes the directory and the name becomes the file, spaces kept, with ".qzc" added.
  const fs::path file = Root() / "QZMyCenter" / "news icon 1.qzc";
  EXPECT_EQ(QZBaseCacher::GetCacheFilePath("QZMyCenter", "news icon 1"), file.string());
  EXPECT_EQ(engine::Files::ReadAllText(file).value, "first");
  EXPECT_TRUE(cacher.IsCached("QZMyCenter", "news icon 1"));
  EXPECT_TRUE(log.Contains("Writing to cache.\n Cache key: QZMyCenter\n File name: news icon 1\n Bytes: 5\n"));

  // A second write replaces the file and refreshes its time.
  DateTime::SetClock([] { return kStart.AddHours(1); });
  ASSERT_TRUE(cacher.WriteToCache("QZMyCenter", "news icon 1", BytesOf("second!")));
  EXPECT_TRUE(log.Contains("Deleting previously cached file."));
  // The entry carries the second write's time, one hour on, not that of the first.
  EXPECT_EQ(Registry().GetEntryTime("QZMyCenter", "news icon 1"), kStart.AddHours(1).ToLocalTime());
  EXPECT_EQ(Read(cacher, "QZMyCenter", "news icon 1"), BytesOf("second!"));
  EXPECT_TRUE(log.Contains("Returning a cached file.\n Bytes: 7\n File path: file://" + file.string()));

  // An entry that is not cached is refused and never calls back.
  bool called = false;
  EXPECT_FALSE(cacher.ReadFromCache("QZMyCenter", "other", [&](const auto&) { called = true; }));
  // A few frames give a callback that was queued by mistake the chance to show itself.
  host->StepFrames(3);
  EXPECT_FALSE(called);

  // The registry is stored as "o" times under the registry type's full name.
  Pause();
  const std::string stored = engine::StoredSettings::GetString("QZ.Base.Caching.Services.QZBaseCacherRegistry");
  EXPECT_NE(stored.find("\"news icon 1\": \"" + kStart.AddHours(1).ToLocalTime().ToString("o") + "\""),
            std::string::npos)
      << stored;
  ASSERT_NE(engine::ObjectFinder::Find("QZBaseCacher"), nullptr);
}

TEST_F(QZBaseCacherTest, EntriesUnusedFor14DaysAreDeletedAtTheNextStart) {
  // A pointer, not a reference, because it is set anew at each start.
  QZBaseCacher* cacher = &StartAt(kStart);
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "old", BytesOf("o")));
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "fresh", BytesOf("f")));
  Pause();

  // Thirteen days on, both stay; reading one refreshes it.
  cacher = &StartAt(kStart.AddDays(13));
  // Thirteen days is inside the limit of 14. Asking IsCached does not count as use: "old" is still
  // deleted at the next start.
  EXPECT_TRUE(cacher->IsCached("QZMyCenter", "old"));
  // This read moves the time of "fresh" to day 13, so on day 15 it is two days old while "old" is
  // fifteen.
  EXPECT_EQ(Read(*cacher, "QZMyCenter", "fresh"), BytesOf("f"));
  // Stores the refreshed time, which the next start loads to judge the age of "fresh".
  Pause();

  // Fifteen days after the first write only the untouched entry is gone, file and all.
  cacher = &StartAt(kStart.AddDays(15));
  EXPECT_TRUE(log.Contains("Removing outdated files"));
  EXPECT_FALSE(cacher->IsCached("QZMyCenter", "old"));
  EXPECT_FALSE(fs::exists(Root() / "QZMyCenter" / "old.qzc"));
  EXPECT_TRUE(cacher->IsCached("QZMyCenter", "fresh"));
  EXPECT_EQ(Registry().GetRegisteredFileNames("QZMyCenter"), (std::vector<std::string>{"fresh"}));
}

TEST_F(QZBaseCacherTest, NamesThatAreNotOnePlainNameAreRefused) {
  QZBaseCacher& cacher = StartAt(kStart);
  // The last name is built with an explicit length because a plain literal would end at the zero
  // byte and leave "a", a valid name. "x..y" is refused too, although its dots are not a path
  // step.
  const std::vector<std::string> bad = {"",   "../x", "..",        ".",   "/etc/x",
                                        "a/b", "a\\b", "x..y", std::string("a\0b", 3)};
  for (const std::string& name : bad) {
    SCOPED_TRACE("name \"" + name + "\"");
    // Without this, a refusal logged for the previous name would satisfy the checks for this one.
    log.Clear();
    // The same text is tried first as the cache key and then as the file name, and each refusal
    // has its own message.
    EXPECT_FALSE(cacher.WriteToCache(name, "icon", BytesOf("x")));
    EXPECT_TRUE(log.Contains("refused the cache key"));
    EXPECT_FALSE(cacher.WriteToCache("QZMyCenter", name, BytesOf("x")));
    EXPECT_TRUE(log.Contains("refused the file name"));
    EXPECT_FALSE(cacher.IsCached("QZMyCenter", name));
    // The read is refused because of its key, so no callback is needed and null will do.
    EXPECT_FALSE(cacher.ReadFromCache(name, "icon", nullptr));
    EXPECT_FALSE(cacher.ClearCache(name));
    EXPECT_EQ(QZBaseCacher::GetCacheFilePath("QZMyCenter", name), "");
    EXPECT_EQ(QZBaseCacher::GetCachePath(name), "");
  }
  EXPECT_TRUE(Registry().GetRegisteredCacheKeys().empty());
  EXPECT_FALSE(fs::exists(data.Path() / "x.qzc"));
  // Even the cache's root directory is missing: names are refused before anything is created on
  // disk.
  EXPECT_FALSE(fs::exists(Root()));
}

TEST_F(QZBaseCacherTest, AnInterruptedWriteIsNeverRegisteredOrServed) {
  QZBaseCacher* cacher = &StartAt(kStart);
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "keep", BytesOf("kept")));
  // The rename at the end of the write fails: the bytes went to a temporary file only.
  fs::create_directories(Root() / "QZMyCenter" / "blocked.qzc");
  EXPECT_FALSE(cacher->WriteToCache("QZMyCenter", "blocked", BytesOf("lost")));
  EXPECT_TRUE(log.Contains("Unable to write a file to cache."));
  EXPECT_FALSE(Registry().IsEntryRegistered("QZMyCenter", "blocked"));
  // The list holds files only, so the "blocked.qzc" directory does not appear, but a leftover
  // temporary file would. "keep.qzc" alone shows that the failed write cleaned up after itself.
  EXPECT_EQ(engine::Files::ListFiles(Root() / "QZMyCenter").value,
            (std::vector<fs::path>{Root() / "QZMyCenter" / "keep.qzc"}));
  fs::remove(Root() / "QZMyCenter" / "blocked.qzc");
  Pause();

  // A crash in the middle of a write leaves its partial temporary file; the next start drops it.
  const fs::path partial = data.Write("QZBaseCacher/QZMyCenter/.news.qzc.tmp-Ab12Cd", "par");
  cacher = &StartAt(kStart.AddHours(1));
  // The partial file's name does not end in ".qzc", and it must not turn into an entry called
  // "news".
  EXPECT_FALSE(cacher->IsCached("QZMyCenter", "news"));
  EXPECT_EQ(Registry().GetRegisteredFileNames("QZMyCenter"), (std::vector<std::string>{"keep"}));
  EXPECT_FALSE(fs::exists(partial));
  EXPECT_EQ(Read(*cacher, "QZMyCenter", "keep"), BytesOf("kept"));
}

TEST_F(QZBaseCacherTest, TheRegistryIsReconciledWithTheDiskAtStart) {
  QZBaseCacher* cacher = &StartAt(kStart);
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "gone", BytesOf("g")));
  ASSERT_TRUE(cacher->WriteToCache("QZAccount", "avatar", BytesOf("a")));
  Pause();
  // The file goes after the registry was stored, so the registry still lists it at the next start.
  fs::remove(Root() / "QZMyCenter" / "gone.qzc");
  // A registered entry is not enough: IsCached is false as soon as the file is missing.
  EXPECT_FALSE(cacher->IsCached("QZMyCenter", "gone"));
  // The opposite case, a cache file that the registry has never heard of.
  data.Write("QZBaseCacher/QZUpdater/stray.qzc", "s");
  fs::create_directories(Root() / "Empty");
  data.Write("QZBaseCacher/Notes/readme.txt", "not a cache file");

  cacher = &StartAt(kStart.AddDays(2));
  EXPECT_TRUE(log.Contains("Removing dirty registry entries"));
  // "QZAccount" is unchanged and "QZUpdater" was adopted from the disk. "QZMyCenter" lost its only
  // file, and with it its place in the registry. "Notes" holds no cache file and never becomes a
  // key.
  EXPECT_EQ(Registry().GetRegisteredCacheKeys(), (std::vector<std::string>{"QZAccount", "QZUpdater"}));
  // A file found on disk counts from now.
  EXPECT_EQ(Registry().GetEntryTime("QZUpdater", "stray"), kStart.AddDays(2).ToLocalTime());
  EXPECT_TRUE(cacher->IsCached("QZUpdater", "stray"));
  EXPECT_FALSE(fs::exists(Root() / "Empty"));
  // This directory became empty when its last file was removed, so it goes the same way as
  // "Empty".
  EXPECT_FALSE(fs::exists(Root() / "QZMyCenter"));
  // A file that is not the cache's own is left alone, which also keeps its directory from being
  // removed; the cacher only logs that.
  EXPECT_TRUE(fs::exists(Root() / "Notes" / "readme.txt"));
  EXPECT_TRUE(log.Contains("Unable to remove an empty directory from the cache content. Directory name: Notes"));
}

TEST_F(QZBaseCacherTest, AnUnreadableStoredRegistryIsRebuiltFromTheDisk) {
  QZBaseCacher* cacher = &StartAt(kStart);
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "icon", BytesOf("i")));
  Pause();
  // The three texts fail at different depths: not JSON at all, JSON that is no object, and the
  // right shape with a time that cannot be parsed.
  for (const char* stored : {"{not json", "[1, 2]", "{\"QZMyCenter\": {\"icon\": \"yesterday\"}}"}) {
    SCOPED_TRACE(stored);
    // Overwrites the registry that the running application stored, so the next start has to cope
    // with this text.
    engine::StoredSettings::SetString(QZBaseCacherRegistry::RegistryKey, stored);
    engine::StoredSettings::Save();
    cacher = &StartAt(kStart.AddDays(20));
    EXPECT_TRUE(log.Contains("Loading registry failed"));
    EXPECT_TRUE(log.Contains("Rebuilding registry"));
    // Rebuilt entries count from now, so even a 20-day-old file stays.
    EXPECT_TRUE(cacher->IsCached("QZMyCenter", "icon"));
    EXPECT_EQ(Registry().GetEntryTime("QZMyCenter", "icon"), kStart.AddDays(20).ToLocalTime());
    // A rebuilt registry that has entries counts as unsaved.
    EXPECT_FALSE(Registry().IsRegistrySaved());
  }
}

TEST_F(QZBaseCacherTest, ClearingAKeyIsSavedWithTheRegistry) {
  QZBaseCacher* cacher = &StartAt(kStart);
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "a", BytesOf("a")));
  ASSERT_TRUE(cacher->WriteToCache("QZMyCenter", "b", BytesOf("b")));
  Pause();
  // Starting from a saved registry makes sure that the unsaved state below comes from ClearCache.
  ASSERT_TRUE(Registry().IsRegistrySaved());

  ASSERT_TRUE(cacher->ClearCache("QZMyCenter"));
  EXPECT_FALSE(cacher->IsCached("QZMyCenter", "a"));
  // Clearing a key deletes its files at once; only the registry waits for the next save.
  EXPECT_FALSE(fs::exists(Root() / "QZMyCenter" / "b.qzc"));
  EXPECT_FALSE(Registry().IsRegistrySaved());
  Pause();
  // The key's name must be gone from the stored text altogether, not left with an empty list.
  EXPECT_EQ(engine::StoredSettings::GetString(QZBaseCacherRegistry::RegistryKey).find("QZMyCenter"),
            std::string::npos);
}

TEST_F(QZBaseCacherTest, AFirstStartWithNothingCachedSavesNothing) {
  StartAt(kStart);
  // A first start has no stored registry and takes the same rebuild path, but finds no files.
  EXPECT_TRUE(log.Contains("Rebuilding registry"));
  EXPECT_TRUE(Registry().GetRegisteredCacheKeys().empty());
  Pause();
  EXPECT_TRUE(log.Contains("Application pause, trying to save registry."));
  // The pause does try to save, yet an empty rebuild leaves nothing to store, so the settings key
  // is never created.
  EXPECT_FALSE(engine::StoredSettings::HasKey(QZBaseCacherRegistry::RegistryKey));
}

}  // namespace
