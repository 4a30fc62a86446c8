/*
 * Checks a key-value store that keeps typed settings in memory and writes them to settings.json
 * only on Save. Most tests fill a store, save it and open a second one on the same folder, since
 * only the reopened store proves what reached the disk. Others write the file by hand before a
 * store loads it, to see what is kept, dropped or set aside. A log capture counts the complaints,
 * so it has to exist before the call that is expected to log, or to stay silent.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "engine/serial/Utf.h"
#include "engine/storage/Files.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh folder; tests create their own stores on it, because loading happens in
// the constructor and the file often has to be prepared first.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("engine-settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / "settings.json"; }
  // Where a store is expected to leave the original text when it could not use all of it.
  fs::path Corrupt() const { return folder_ / "settings.json.corrupt"; }

  fs::path folder_;
};

TEST_F(SettingsStoreTest, SavedValuesSurviveIntoANewStoreOnTheSameFolder) {
  // Quotes, backslashes, a line break and braces all matter to JSON, so the key survives only if
  // it is escaped on writing and restored on loading.
  const std::string oddKey = "key with \"quotes\", \\slashes\\, a\nnewline, {braces} and \xC3\xA9";
  {
    SettingsStore store(folder_);
    store.SetInt("sound", 1);
    // The smallest int, written as a subtraction because the literal 2147483648 does not fit an
    // int before the minus is applied.
    store.SetInt("negative", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetString("name", "Mia \xF0\x9F\x90\x84");
    // The value looks like JSON but must come back as the same text, not as a nested object.
    store.SetString(oddKey, "{\"not\": \"parsed\"}");
    store.SetString("", "empty key");
    ASSERT_TRUE(store.Save());
  }
  SettingsStore reopened(folder_);
  EXPECT_EQ(reopened.GetInt("sound"), 1);
  EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
  // Exact comparison is intended: the decimal text in the file must have enough digits to give
  // back the very same float.
  EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reopened.GetString("name"), "Mia \xF0\x9F\x90\x84");
  EXPECT_EQ(reopened.GetString(oddKey), "{\"not\": \"parsed\"}");
  EXPECT_EQ(reopened.GetString(""), "empty key");
}

TEST_F(SettingsStoreTest, WritesAreVisibleAtOnceButLostWithoutSave) {
  {
    SettingsStore store(folder_);
    store.SetInt("saved", 7);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 8);
    // Overwrites a key that was already saved, so the reopened store must show 7 and not 9.
    store.SetInt("saved", 9);
    EXPECT_EQ(store.GetInt("unsaved"), 8);
    EXPECT_EQ(store.GetInt("saved"), 9);
    // Dropped without Save: a crash.
  }
  SettingsStore reopened(folder_);
  EXPECT_FALSE(reopened.HasKey("unsaved"));
  EXPECT_EQ(reopened.GetInt("saved"), 7);
}

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  SettingsStore store(folder_);
  // Text that would parse as a number: the getters go by the stored type and do not convert.
  store.SetString("text", "12");
  store.SetInt("number", 12);
  store.SetFloat("ratio", 1.5f);

  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  // Even an int read as a float gives the default, although 12 would convert without loss.
  EXPECT_EQ(store.GetFloat("number", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("ratio", -1), -1);
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");

  store.SetInt("text", 3);  // a new type replaces the old value
  EXPECT_EQ(store.GetInt("text"), 3);
  EXPECT_EQ(store.GetString("text", "gone"), "gone");
}

TEST_F(SettingsStoreTest, DeletionsAreSavedLikeWrites) {
  {
    SettingsStore store(folder_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    // Must hold in memory at once and also in the file after Save; otherwise the key would return
    // with the next load.
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    SettingsStore store(folder_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("c"), 3);
    // Clears entries that came from the file, not ones set in this store.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  SettingsStore store(folder_);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(SettingsStoreTest, FileKeepsKeysInWriteOrder) {
  SettingsStore store(folder_);
  // Neither alphabetical nor reverse order, so a container that sorts its keys would fail the
  // comparisons below.
  store.SetInt("zebra", 1);
  store.SetInt("apple", 2);
  store.SetInt("mango", 3);
  ASSERT_TRUE(store.Save());
  const std::string text = Files::ReadAllText(File()).value;
  EXPECT_LT(text.find("zebra"), text.find("apple"));
  EXPECT_LT(text.find("apple"), text.find("mango"));
}

// Writes, overwrites, deletions and saves in any mix find the right entry by key and leave the file
// in first-write order, in the store and after a reload, as a plain ordered list would.
TEST_F(SettingsStoreTest, MixedWritesAndDeletionsMatchAnOrderedList) {
  // A fixed seed repeats the same sequence on every run, so a failing step can be reproduced.
  std::mt19937 random(7);
  std::vector<std::pair<std::string, int>> expected;  // in first-write order
  SettingsStore store(folder_);
  // Compares both ways: the entries must equal the list position by position, and then all 40
  // possible keys are asked for, so a deleted key that can still be found is caught too. The size
  // check comes first because the loop indexes the list by position.
  const auto check = [&](const SettingsStore& s) {
    ASSERT_EQ(s.Entries().size(), expected.size());
    size_t position = 0;
    for (const auto& [key, entry] : s.Entries().items()) {
      SCOPED_TRACE(key);
      EXPECT_EQ(key, expected[position].first);
      EXPECT_EQ(entry["value"].get<int>(), expected[position].second);
      EXPECT_EQ(s.GetInt(key, -1), expected[position].second);
      ++position;
    }
    for (int k = 0; k < 40; ++k) {
      const std::string key = "k" + std::to_string(k);
      const bool present = std::any_of(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; });
      EXPECT_EQ(s.HasKey(key), present) << key;
    }
  };
  for (int step = 0; step < 600; ++step) {
    // With 40 keys over 600 steps a key comes up about 15 times on average, enough to be written,
    // overwritten, deleted and written again.
    const std::string key = "k" + std::to_string(random() % 40);
    const auto it = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; });
    // About a third of the steps delete, and they also hit absent keys, which must change nothing.
    if (random() % 3 == 0) {
      store.DeleteKey(key);
      if (it != expected.end()) expected.erase(it);
    } else {
      const int value = static_cast<int>(random() % 1000);
      store.SetInt(key, value);
      // An overwrite keeps the key's place, while a key written again after a deletion goes to the
      // end.
      if (it != expected.end()) it->second = value;
      else expected.emplace_back(key, value);
    }
    // Saves at steps 0, 50 and so on up to 550, so a save usually meets a mix of changed and
    // untouched entries.
    if (step % 50 == 0) {
      SCOPED_TRACE(step);
      check(store);
      // Saves reuse the text of unchanged entries; the file still reads as the whole store's dump.
      ASSERT_TRUE(store.Save());
      // Byte-for-byte equality, down to the two-space indent.
      EXPECT_EQ(Files::ReadAllText(File()).value,
                store.Entries().dump(2, ' ', false, Json::error_handler_t::replace));
    }
  }
  check(store);
  ASSERT_TRUE(store.Save());
  SettingsStore reloaded(folder_);
  check(reloaded);
  // Clearing and then writing a single key shows whether anything remembered about the old
  // positions outlives DeleteAll.
  reloaded.DeleteAll();
  expected.clear();
  reloaded.SetInt("k1", 5);
  expected.emplace_back("k1", 5);
  check(reloaded);
}

// When the document as a whole cannot be used, nothing of it is loaded: the store starts empty,
// logs one error and moves the file aside with its content unchanged.
TEST_F(SettingsStoreTest, DamagedFileStartsEmptyWithOneErrorAndIsKeptAside) {
  std::string good;
  {
    SettingsStore store(folder_);
    store.SetString("name", "value");
    store.SetInt("count", 3);
    ASSERT_TRUE(store.Save());
    good = Files::ReadAllText(File()).value;
  }
  const std::string damaged[] = {
      good.substr(0, good.size() / 2),                  // truncated by a crash
      "",                                               // truncated to nothing
      "\x01\x02garbage\xff",                            // not JSON at all
      "[1, 2, 3]",                                      // JSON, but not a settings document
      R"({"k": {"type": "float", "value": 1e400}})",    // a number no double holds
      R"({"child": {"type": "string", "value": "Ann Smith}})",  // a text never closed
      R"({"count": )" + std::string(100000, '[') + std::string(100000, ']') + "}",  // nested past any use
  };
  for (const auto& text : damaged) {
    SCOPED_TRACE(text);
    // Removes the copy kept by the previous case, so the check on the kept text below cannot be
    // met by an old file.
    fs::remove(Corrupt());
    ASSERT_TRUE(Files::WriteAllText(File(), text));

    // Must start before the store is constructed, because the error is logged during loading.
    test::LogCapture log;
    SettingsStore store(folder_);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("count"));
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains("settings.json"));
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_FALSE(log.Contains("Ann Smith")) << "a setting may be personal and never reaches the log";
    // The damaged file leaves its own name, so the next start does not trip over it again.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Files::ReadAllText(Corrupt()).value, text);

    // The store works again from empty, and the next start is quiet.
    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    SettingsStore next(folder_);
    EXPECT_EQ(next.GetInt("fresh"), 1);
    // The capture is still running, so a count that stays at 1 shows that the second load logged
    // no error.
    EXPECT_EQ(log.Count(LogType::Error), 1);
  }
}

// Here the document parses and a single entry breaks the rules, so only that entry is lost. The
// whole original text is still copied aside, since the next save drops the bad entry from the
// file.
TEST_F(SettingsStoreTest, ABadEntryIsDroppedAloneAndTheFileIsKeptAside) {
  struct Case {
    const char* name;
    const char* entry;
  };
  // The range cases are valid JSON numbers that only the declared type cannot hold: 3000000000 is
  // above the int limit of 2147483647, and 1e300 fits a double but not a float, which ends near
  // 3.4e38.
  const Case cases[] = {
      {"value without its type", "3"},
      {"value of the wrong type", R"({"type": "int", "value": "3"})"},
      {"unknown type", R"({"type": "double", "value": 3})"},
      {"int out of range", R"({"type": "int", "value": 3000000000})"},
      {"float written for a NaN", R"({"type": "float", "value": null})"},
      {"float beyond a float", R"({"type": "float", "value": 1e300})"},
      {"a member too many", R"({"type": "int", "value": 3, "extra": 1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Corrupt());
    // The bad entry stands between two good ones, so a loader that gives up at the first bad entry
    // would lose the volume.
    const std::string text = std::string(R"({"name": {"type": "string", "value": "Ann"}, "bad": )") + c.entry +
                             R"(, "volume": {"type": "float", "value": 0.5}})";
    ASSERT_TRUE(Files::WriteAllText(File(), text));
    test::LogCapture log;
    {
      SettingsStore store(folder_);
      EXPECT_EQ(store.GetString("name"), "Ann");
      EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
      EXPECT_FALSE(store.HasKey("bad"));
      ASSERT_EQ(log.Count(LogType::Error), 1);
      EXPECT_TRUE(log.Contains("\"bad\""));
      EXPECT_EQ(Files::ReadAllText(Corrupt()).value, text);
      // Nothing changed since the load, but the file still holds the bad entry.
      ASSERT_TRUE(store.Save());
    }
    // Loads without a new error only if the Save above really rewrote the file, although no setter
    // had been called.
    SettingsStore next(folder_);
    EXPECT_EQ(next.GetString("name"), "Ann");
    EXPECT_FALSE(next.HasKey("bad"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
  }
}

// JSON has no number for NaN or infinity, so such a float would come back as a bad entry; the
// setter turns it away first.
TEST_F(SettingsStoreTest, FloatsThatAreNotFiniteAreRefusedAndCostNothing) {
  {
    SettingsStore store(folder_);
    store.SetString("name", "Ann");
    store.SetFloat("volume", 0.5f);
    test::LogCapture log;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
      SCOPED_TRACE(bad);
      // One key has a value and the other does not: a refusal must leave the old value standing
      // and must not create a new key.
      store.SetFloat("volume", bad);
      store.SetFloat("fresh", bad);
      EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
      EXPECT_FALSE(store.HasKey("fresh"));
    }
    // Three values times two keys: one warning per refused call.
    EXPECT_EQ(log.Count(LogType::Warning), 6);
    EXPECT_TRUE(log.Contains("volume"));
    ASSERT_TRUE(store.Save());
  }
  test::LogCapture log;
  SettingsStore next(folder_);
  EXPECT_EQ(next.GetString("name"), "Ann");
  EXPECT_FLOAT_EQ(next.GetFloat("volume"), 0.5f);
  // A silent load shows that nothing of the refused values reached the file.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, KeysAndTextThatAreNotUtf8AreRefused) {
  SettingsStore store(folder_);
  store.SetString("name", "Ann");
  test::LogCapture log;
  // The four refused calls put the bad bytes in a key for each setter and then once in a value
  // under a good key.
  store.SetString("name\xff", "Bob");
  store.SetInt("count\xc3", 1);
  store.SetFloat("\xed\xa0\x80", 1.0f);  // an encoded surrogate
  store.SetString("name", "Bo\xc3");      // a character cut short
  EXPECT_EQ(log.Count(LogType::Warning), 4);
  // The warnings themselves must stay valid UTF-8, so a bad key cannot be copied into the message
  // as it is.
  for (const auto& line : log.Lines()) EXPECT_TRUE(Utf::IsValidUtf8(line.text)) << line.text;
  EXPECT_FALSE(store.HasKey("name\xff"));
  EXPECT_FALSE(store.HasKey("count\xc3"));
  EXPECT_FALSE(store.HasKey("\xed\xa0\x80"));
  EXPECT_EQ(store.GetString("name"), "Ann");
  // The literal is split because a hex escape takes in every hex digit that follows, so the final
  // b would otherwise be read as part of it.
  store.SetString("n\xc3\xa4me", "B\xc3\xb6" "b");
  ASSERT_TRUE(store.Save());
  SettingsStore next(folder_);
  EXPECT_EQ(next.GetString("name"), "Ann");
  EXPECT_EQ(next.GetString("n\xc3\xa4me"), "B\xc3\xb6" "b");
}

TEST_F(SettingsStoreTest, PartialWritesLeftByAKilledSaveAreRemovedAtLoad) {
  {
    SettingsStore store(folder_);
    store.SetInt("count", 3);
    ASSERT_TRUE(store.Save());
  }
  // A leftover is recognised by its whole name: a dot, settings.json, ".tmp-" and a suffix. The
  // two names further down each break one part of that and must survive.
  const fs::path partial[] = {folder_ / ".settings.json.tmp-a1B2c3", folder_ / ".settings.json.tmp-Zz9xY8"};
  for (const auto& file : partial) ASSERT_TRUE(Files::WriteAllText(file, R"({"count": {"type": "int")"));
  const fs::path others[] = {folder_ / ".other.json.tmp-a1B2c3", folder_ / "settings.json.tmp-kept"};
  for (const auto& file : others) ASSERT_TRUE(Files::WriteAllText(file, "not ours"));

  test::LogCapture log;
  SettingsStore store(folder_);
  // The value comes from the finished file, not from the half-written leftovers.
  EXPECT_EQ(store.GetInt("count"), 3);
  for (const auto& file : partial) EXPECT_FALSE(fs::exists(file)) << file;
  for (const auto& file : others) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
  test::LogCapture log;
  // The normal first start: no folder and no file, which is not an error.
  SettingsStore store(folder_ / "not-yet-created");
  EXPECT_FALSE(store.HasKey("anything"));
  EXPECT_TRUE(log.Lines().empty());
  store.SetInt("x", 1);
  ASSERT_TRUE(store.Save());  // creates the folder
  EXPECT_TRUE(Files::FileExists(folder_ / "not-yet-created" / "settings.json"));
}

TEST_F(SettingsStoreTest, AFailedSaveIsReportedAndTheStoreKeepsItsValues) {
  // A plain file takes the place of the folder, so the store can neither find nor create
  // settings.json beneath it.
  ASSERT_TRUE(Files::WriteAllText(folder_ / "blocker", "a file where the folder should be"));
  SettingsStore store(folder_ / "blocker");
  store.SetInt("x", 5);
  // Starts after construction, so the count covers only what Save logs.
  test::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains("Cannot save settings"));
  EXPECT_EQ(store.GetInt("x"), 5);
}

}  // namespace
