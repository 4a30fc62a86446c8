#include <gtest/gtest.h>

#include <string>

#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "toolkit/utilities/ExtendedWWW.h"

using namespace QZCommon;

namespace {

// Frames are paced to the wall clock while a transfer runs, so the time-out is shortened here.
constexpr float kTimeOut = 0.2f;

TEST(ExtendedWWW, GivesUpAfterNineSilentAttempts) {
  engine::HeadlessHost host(engine::WorldConfig{}, 50.0);
  engine::LoopbackHttpServer server;
  engine::LoopbackHttpServer::Reply silent;
  silent.holdUntilReleased = true;
  server.Script("/data", silent);
  ExtendedWWW download(server.Url("/data"));
  download.timeOut = kTimeOut;
  double elapsed = 0;
  bool done = false;
  while (!done && elapsed < 10.0) {
    host.StepFrames(1);
    elapsed += host.FrameTime();
    done = download.isDone();
  }
  ASSERT_TRUE(done);
  ASSERT_TRUE(download.Error().has_value());
  EXPECT_EQ(*download.Error(), "Timed out");
  EXPECT_EQ(download.Retries(), 8);
  // Nine attempts of the time-out each, give or take a frame per attempt.
  EXPECT_NEAR(elapsed, 9 * kTimeOut, 9 * host.FrameTime() + 1e-6);
  EXPECT_TRUE(server.WaitForRequests(9, 5.0));
  server.Stop();
}

TEST(ExtendedWWW, AnAnswerOnTheThirdAttemptReportsNoError) {
  engine::HeadlessHost host(engine::WorldConfig{}, 50.0);
  engine::LoopbackHttpServer server;
  engine::LoopbackHttpServer::Reply held;
  held.body = "corn";
  held.holdUntilReleased = true;
  server.Script("/data", held);
  ExtendedWWW download(server.Url("/data"));
  download.timeOut = kTimeOut;
  bool done = false;
  bool released = false;
  for (int frame = 0; frame < 500 && !done; ++frame) {
    host.StepFrames(1);
    // The server answers once the third attempt's request is in.
    if (!released && download.Retries() == 2 && server.RequestCount() >= 3) {
      server.ReleaseHeld();
      released = true;
    }
    done = download.isDone();
  }
  ASSERT_TRUE(done);
  EXPECT_FALSE(download.Error().has_value()) << download.Error().value_or("");
  EXPECT_EQ(download.Retries(), 2);
  const auto bytes = download.Bytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "corn");
  server.Stop();
}

}  // namespace
