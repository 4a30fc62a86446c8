/*
 * Runs downloads over HTTP and from file addresses through the same interface. Start returns an
 * unfinished download, and polling the HttpService brings it to its end, even for a local file.
 * HTTP cases talk to a scripted loopback server; file cases use a temporary folder made for each
 * test.
 */
#include "engine/net/LegacyDownload.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/net/HttpService.h"
#include "engine/storage/Files.h"
#include "engine/testing/LoopbackHttpServer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Upper limit for a wait, so that a transfer which never ends fails the test and doesn't hang it.
constexpr double kMaxWait = 10.0;

// The service belongs to the fixture, so it outlives the downloads that the test bodies hold as
// locals.
class LegacyDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps test runs at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("engine-download-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  HttpService http_;
};

TEST_F(LegacyDownloadTest, DownloadsOverHttpWithProgressAndErrors) {
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply data;
  data.body = "{\"modules\":[]}";
  server.Script("/data", data);
  LoopbackHttpServer::Reply failing;
  failing.status = 503;
  server.Script("/down", failing);

  // The reply is scripted for the path alone; the query doesn't affect the match and is recorded
  // with the request.
  auto download = LegacyDownload::Start(http_, server.Url("/data?bundle-identifier=com.x"));
  EXPECT_FALSE(download->IsDone());
  ASSERT_TRUE(http_.PollUntilDone(*download, kMaxWait));
  EXPECT_EQ(download->Text(), "{\"modules\":[]}");
  EXPECT_EQ(download->Bytes().size(), download->Text().size());
  EXPECT_EQ(download->Progress(), 1.0f);
  EXPECT_EQ(download->Error(), "");
  EXPECT_EQ(server.Requests().back().method, "GET");
  EXPECT_EQ(server.Requests().back().Query("bundle-identifier"), "com.x");

  auto failed = LegacyDownload::Start(http_, server.Url("/down"));
  ASSERT_TRUE(http_.PollUntilDone(*failed, kMaxWait));
  // A 503 is a completed transfer whose status line becomes the error text.
  EXPECT_EQ(failed->Error(), "HTTP/1.1 503 Service Unavailable");
  EXPECT_EQ(failed->ResponseCode(), 503);
}

TEST_F(LegacyDownloadTest, FileAddressesAreReadOnTheNextPoll) {
  // The explicit length of 12 keeps the embedded zero and the 0xff byte, which shows the content
  // is read as raw bytes. The file name has a space to show that the address needs no escaping.
  const std::string bytes("cached\0icon\xff", 12);
  const auto path = folder_ / "icon one.qzc";
  ASSERT_TRUE(Files::WriteAllText(path, bytes));

  auto download = LegacyDownload::Start(http_, LegacyDownload::kFileScheme + path.string());
  EXPECT_FALSE(download->IsDone());
  EXPECT_EQ(download->Progress(), 0.0f);
  // One poll is enough for a file. No HTTP exchange takes place, so the response code stays 0.
  http_.Poll();
  ASSERT_TRUE(download->IsDone());
  EXPECT_EQ(download->Text(), bytes);
  EXPECT_EQ(download->Progress(), 1.0f);
  EXPECT_EQ(download->Error(), "");
  EXPECT_EQ(download->ResponseCode(), 0);
}

TEST_F(LegacyDownloadTest, AMissingFileCompletesWithAnError) {
  const auto path = folder_ / "missing.qzc";
  auto download = LegacyDownload::Start(http_, "file://" + path.string());
  http_.Poll();
  ASSERT_TRUE(download->IsDone());
  // The error has to name the path, and progress stays at 0 because nothing was read.
  EXPECT_NE(download->Error().find(path.string()), std::string::npos) << download->Error();
  EXPECT_TRUE(download->Bytes().empty());
  EXPECT_EQ(download->Progress(), 0.0f);
}

TEST_F(LegacyDownloadTest, ADroppedFileReadIsNeverCompleted) {
  ASSERT_TRUE(Files::WriteAllText(folder_ / "a.txt", "a"));
  auto disposed = LegacyDownload::Start(http_, "file://" + (folder_ / "a.txt").string());
  auto dropped = LegacyDownload::Start(http_, "file://" + (folder_ / "a.txt").string());
  // Both reads are still waiting for a poll. The disposed one is finished at once with an error,
  // and the next poll must neither fill it in nor touch the one that was released.
  disposed->Dispose();
  dropped.reset();
  http_.Poll();
  EXPECT_TRUE(disposed->IsDone());
  EXPECT_EQ(disposed->Error(), "Request aborted");
  EXPECT_TRUE(disposed->Bytes().empty());
}

TEST(LegacyDownloadPath, FileAddressesGiveTheirPathAsItStands) {
  EXPECT_EQ(LegacyDownload::FilePathOf("file:///data/cache/a.qzc"), fs::path("/data/cache/a.qzc"));
  EXPECT_EQ(LegacyDownload::FilePathOf("file://localhost/data/a"), fs::path("/data/a"));
  // Percent sequences are not decoded, so %20 stays part of the file name.
  EXPECT_EQ(LegacyDownload::FilePathOf("file:///with space/%20"), fs::path("/with space/%20"));
}

}  // namespace
