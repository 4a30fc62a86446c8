/*
 * Stores secrets through Credentials in a temporary data folder and then examines what is left
 * behind: the file's permission bits, its neighbours and the log. The fixture owns the folder
 * while each test makes its own hosts, so ending one host and starting another on the same folder
 * plays a restart. A write passes through credentials.json.tmp, which is why several tests look at
 * that name or put something in its place.
 */
#include "engine/platform/CredentialsService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Long and distinctive, so that finding it in a file or log line cannot be chance.
constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2Vu.Zm9vYmFy";

class CredentialsTest : public testing::Test {
 protected:
  WorldConfig Config() const {
    WorldConfig config;
    config.dataDir = dir_.Path();
    return config;
  }
  std::filesystem::path File() const { return dir_.Path() / "credentials.json"; }
  // Keeps only the nine permission bits, so the file type in st_mode does not disturb a comparison
  // with 0600. If stat fails, the expectation fails and the zeroed struct gives 0. stat follows
  // links, so a link has to be ruled out separately.
  mode_t Mode() const {
    struct stat info{};
    EXPECT_EQ(::stat(File().c_str(), &info), 0);
    return info.st_mode & 0777;
  }

  // As a member it outlives the hosts, which are locals of the test bodies.
  test::TempDir dir_;
};

TEST_F(CredentialsTest, TheFileIsOwnerOnlyAndTheSecretNeverReachesTheLog) {
  test::LogCapture log;
  {
    HeadlessHost host(Config());
    // The mask belongs to the whole process, so it is put back right after the write.
    const mode_t old = ::umask(0);  // even a permissive umask must not widen the file
    EXPECT_TRUE(Credentials::Set("QZAccountToken", kToken));
    ::umask(old);
    EXPECT_EQ(Mode(), 0600u);
    EXPECT_EQ(Credentials::Get("QZAccountToken"), kToken);
  }
  EXPECT_FALSE(Files::FileExists(dir_.Path() / "credentials.json.tmp"));
  // Nothing in the data folder but this file carries the token's text.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
    if (!entry.is_regular_file() || entry.path() == File()) continue;
    EXPECT_EQ(Files::ReadAllText(entry.path()).value.find(kToken), std::string::npos) << entry.path();
  }
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
}

TEST_F(CredentialsTest, SecretsSurviveARestartAndDeletionRemovesThem) {
  {
    HeadlessHost host(Config());
    EXPECT_TRUE(Credentials::Set("token", kToken));
    // The length is passed because a plain literal would end at the zero byte. The four bytes are
    // a, 0, b and 0xFF, and 0xFF never occurs in valid UTF-8, so storage must cope with arbitrary
    // bytes.
    EXPECT_TRUE(Credentials::Set("binary", std::string("a\0b\xff", 4)));
    EXPECT_TRUE(Credentials::Set("token", "second"));
  }
  {
    HeadlessHost host(Config());
    EXPECT_EQ(Credentials::Get("token"), "second");
    EXPECT_EQ(Credentials::Get("binary"), std::string("a\0b\xff", 4));
    EXPECT_TRUE(Credentials::Delete("token"));
    // Deleting a key that was never set counts as success.
    EXPECT_TRUE(Credentials::Delete("never-set"));
    EXPECT_FALSE(Credentials::Has("token"));
  }
  {
    HeadlessHost host(Config());
    EXPECT_FALSE(Credentials::Get("token").has_value());
    EXPECT_TRUE(Credentials::Has("binary"));
    EXPECT_TRUE(Credentials::DeleteAll());
    EXPECT_FALSE(Files::FileExists(File()));
  }
}

TEST_F(CredentialsTest, ADamagedFileIsReportedWithoutItsContentAndReplacedOnTheNextChange) {
  // The text stops inside the string, without closing quote or brace, so it cannot be parsed, yet
  // it holds the token that an error message might quote.
  dir_.Write("credentials.json", std::string("{\"token\": \"") + kToken);
  test::LogCapture log;
  HeadlessHost host(Config());
  EXPECT_FALSE(Credentials::Has("token"));
  EXPECT_TRUE(log.Contains("is damaged"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
  EXPECT_TRUE(Credentials::Set("token", "fresh"));
  EXPECT_EQ(Mode(), 0600u);
}

TEST_F(CredentialsTest, AFileOpenToOthersIsRestrictedWhenRead) {
  { HeadlessHost host(Config()); ASSERT_TRUE(Credentials::Set("token", kToken)); }
  ::chmod(File().c_str(), 0644);
  test::LogCapture log;
  HeadlessHost host(Config());
  EXPECT_EQ(Credentials::Get("token"), kToken);
  // No Set has happened since the chmod to 0644; reading alone brings the mode back to 0600.
  EXPECT_EQ(Mode(), 0600u);
  EXPECT_TRUE(log.Contains("now owner-only"));
}

TEST_F(CredentialsTest, WhateverHoldsTheTemporaryNameNeverReceivesTheSecrets) {
  test::TempDir elsewhere;
  const std::filesystem::path bait = elsewhere.Write("bait.txt", "bait");
  const std::filesystem::path temp = dir_.Path() / "credentials.json.tmp";
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link planted to another file", [&] { std::filesystem::create_symlink(bait, temp); }},
      {"a link to a file not there yet", [&] { std::filesystem::create_symlink(elsewhere.Path() / "new.txt", temp); }},
      {"a file left by a killed write", [&] { dir_.Write("credentials.json.tmp", "{\"old\": \"c3RhbGU=\"}"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The obstacle is planted once the host is running, so Set itself has to deal with it.
      HeadlessHost host(Config());
      c.plant();
      EXPECT_TRUE(Credentials::Set("token", kToken));
    }
    EXPECT_FALSE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(Mode(), 0600u);
    // symlink_status looks at the name itself. A plain exists would follow a link to a missing
    // file and answer false although the link is still there.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
    EXPECT_EQ(Files::ReadAllText(bait).value, "bait");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "new.txt"));
    // A fresh host reads from disk, which shows that the new token was stored and that the key
    // "old" from the leftover file was not taken over.
    HeadlessHost next(Config());
    EXPECT_EQ(Credentials::Get("token"), kToken);
    EXPECT_FALSE(Credentials::Has("old"));
    // Empties the folder's store, so that the next case starts without a token.
    EXPECT_TRUE(Credentials::DeleteAll());
  }
}

TEST_F(CredentialsTest, AFailedWriteKeepsTheOldValueAndAnEmptyKeyIsRefused) {
  HeadlessHost host(Config());
  ASSERT_TRUE(Credentials::Set("token", "old"));
  test::LogCapture log;
  EXPECT_FALSE(Credentials::Set("", "x"));
  EXPECT_TRUE(log.Contains("needs a key"));
  // A folder where the temporary file would go makes the write fail, whoever runs the test.
  std::filesystem::create_directory(dir_.Path() / "credentials.json.tmp");
  EXPECT_FALSE(Credentials::Set("token", "new"));
  std::filesystem::remove(dir_.Path() / "credentials.json.tmp");
  // The failed write must not leave "new" in memory either: the value read is still the one last
  // stored.
  EXPECT_EQ(Credentials::Get("token"), "old");
  EXPECT_TRUE(log.Contains("Cannot write credentials file"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("new"), std::string::npos) << line.text;
}

}  // namespace
