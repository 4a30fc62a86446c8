/*
 * Exercises the static file helpers against a real temporary folder, then the wildcard matcher on
 * plain strings. Each fixture test gets its own empty folder and removes it afterwards, so no test
 * sees files of another. The helpers report through results that convert to bool and carry a value
 * or an error text, and the tests check both sides.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps runs that overlap on one machine out of each other's folders.
    root_ = fs::temp_directory_path() / ("engine-files-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Strips the folders but keeps the order, so comparing the names also checks how a listing is
  // sorted.
  static std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    return names;
  }

  fs::path root_;
};

TEST_F(FilesTest, BytesRoundTripExactlyIncludingZeroBytes) {
  // Zeros at the start, middle and end would expose code that stops at a terminator; the line ends
  // would expose text-mode translation.
  const Files::Bytes bytes = {0, 1, 2, 0, 255, '\n', '\r', 0};
  const auto path = root_ / "blob.bin";
  // The streamed expression is evaluated only when the assertion fails, and then repeats the write
  // to obtain its error text.
  ASSERT_TRUE(Files::WriteAllBytes(path, bytes)) << Files::WriteAllBytes(path, bytes).error;
  auto read = Files::ReadAllBytes(path);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.value, bytes);
  EXPECT_TRUE(Files::FileExists(path));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  const auto path = root_ / "data.json";
  ASSERT_TRUE(Files::WriteAllText(path, "old, longer content"));
  // Shorter than the old text on purpose: overwriting in place without truncating would leave part
  // of the old content behind.
  ASSERT_TRUE(Files::WriteAllText(path, "new"));
  EXPECT_EQ(Files::ReadAllText(path).value, "new");

  auto everything = Files::ListFiles(root_, "*");
  ASSERT_TRUE(everything);
  EXPECT_EQ(Names(everything.value), std::vector<std::string>{"data.json"});  // "*" also sees dot files
}

TEST_F(FilesTest, LinesSplitOnBothLineEndsWithoutATrailingEmptyLine) {
  const auto path = root_ / "lines.txt";
  // Four lines result: the carriage return goes with its line end, the blank line in the middle
  // stays, and the final line end does not open a fifth.
  ASSERT_TRUE(Files::WriteAllText(path, "one\r\ntwo\n\nfour\n"));
  EXPECT_EQ(Files::ReadAllLines(path).value, (std::vector<std::string>{"one", "two", "", "four"}));

  ASSERT_TRUE(Files::WriteAllText(path, "no end"));
  EXPECT_EQ(Files::ReadAllLines(path).value, std::vector<std::string>{"no end"});

  ASSERT_TRUE(Files::WriteAllText(path, ""));
  EXPECT_TRUE(Files::ReadAllLines(path).value.empty());
}

TEST_F(FilesTest, AppendCreatesThenExtends) {
  const auto path = root_ / "log.txt";
  ASSERT_TRUE(Files::AppendAllText(path, "a"));
  ASSERT_TRUE(Files::AppendAllText(path, "b"));
  EXPECT_EQ(Files::ReadAllText(path).value, "ab");
}

TEST_F(FilesTest, FailuresComeBackAsMessagesNamingThePath) {
  // The parent folder does not exist, so reading fails and writing must fail too instead of
  // creating the folder.
  const auto missing = root_ / "nowhere" / "file.txt";
  const auto read = Files::ReadAllText(missing);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find("Cannot read file"), std::string::npos) << read.error;
  EXPECT_NE(read.error.find(missing.string()), std::string::npos) << read.error;

  const auto write = Files::WriteAllText(missing, "x");
  EXPECT_FALSE(write);
  EXPECT_NE(write.error.find(missing.string()), std::string::npos) << write.error;

  EXPECT_FALSE(Files::AppendAllText(missing, "x"));
  EXPECT_FALSE(Files::ListFiles(root_ / "nowhere"));
  EXPECT_FALSE(Files::ReadAllBytes(root_));  // a directory is not a file
  EXPECT_FALSE(Files::DeleteFile(root_));

  // A plain file occupying the name is an error for both directory calls, and DeleteDirectory must
  // not remove it as if it were a folder.
  ASSERT_TRUE(Files::WriteAllText(root_ / "plain", "x"));
  EXPECT_FALSE(Files::CreateDirectory(root_ / "plain"));
  EXPECT_FALSE(Files::DeleteDirectory(root_ / "plain"));
}

// Deletion promises only that the path is gone afterwards, so callers need no existence check
// first.
TEST_F(FilesTest, DeletingWhatIsNotThereSucceeds) {
  EXPECT_TRUE(Files::DeleteFile(root_ / "ghost.txt"));
  EXPECT_TRUE(Files::DeleteDirectory(root_ / "ghost"));
}

TEST_F(FilesTest, DirectoriesAreCreatedWithParentsListedAndDeletedWithContent) {
  const auto nested = root_ / "cache" / "module";
  ASSERT_TRUE(Files::CreateDirectory(nested));
  ASSERT_TRUE(Files::CreateDirectory(nested));  // again: already there
  ASSERT_TRUE(Files::WriteAllText(nested / "b.qzc", "1"));
  ASSERT_TRUE(Files::WriteAllText(nested / "a.qzc", "2"));
  // Two decoys for the listing below: this name merely contains the extension, and dir.qzc matches
  // the pattern but is a directory.
  ASSERT_TRUE(Files::WriteAllText(nested / "a.qzc.bak", "3"));
  ASSERT_TRUE(Files::CreateDirectory(nested / "dir.qzc"));

  auto listed = Files::ListFiles(nested, "*.qzc");
  ASSERT_TRUE(listed);
  // b.qzc was written first, so this order shows that the listing sorts by name.
  EXPECT_EQ(Names(listed.value), (std::vector<std::string>{"a.qzc", "b.qzc"}));
  EXPECT_EQ(listed.value.front(), nested / "a.qzc");
  EXPECT_EQ(Names(Files::ListDirectories(root_ / "cache").value), std::vector<std::string>{"module"});

  ASSERT_TRUE(Files::DeleteDirectory(root_ / "cache"));
  EXPECT_FALSE(Files::DirectoryExists(root_ / "cache"));
}

TEST(FilesPattern, WildcardsMatchWholeNames) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may have to give up its first chance: in "abcbd" against "a*b?" it must take "bc",
  // because stopping at the first b leaves "cbd" for a single "?". In "abcbde" the last b is
  // followed by two characters, so no choice fits.
  const Case cases[] = {
      {"icon.qzc", "*.qzc", true},     {"icon.qzc.tmp", "*.qzc", false}, {".qzc", "*.qzc", true},
      {"icon.png", "*.qzc", false},    {"abc", "a?c", true},             {"ac", "a?c", false},
      {"anything", "*", true},         {"", "*", true},                  {"", "?", false},
      {"a.b.c", "*.*.*", true},        {"aaab", "*a*b", true},           {"exact", "exact", true},
      {"Exact", "exact", false},       {"abcbd", "a*b?", true},          {"abcbde", "a*b?", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
