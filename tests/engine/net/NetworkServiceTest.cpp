/*
 * Sends a request through the current network service and lets the host's frame loop carry it to
 * its end, comparing game time with real time over the same span.
 */
#include "engine/net/NetworkService.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/WebRequest.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/LoopbackHttpServer.h"

using namespace engine;

TEST(NetworkService, RequestsCompleteInsideTheFrameLoopAndFramesArePacedMeanwhile) {
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply reply;
  reply.body = "hello";
  reply.delaySeconds = 0.3;
  server.Script("/slow", reply);
  HeadlessHost host;
  auto request = WebRequest::Get(server.Url("/slow"));
  ASSERT_TRUE(request->SendWebRequest(NetworkService::Current()));
  // Both clocks are read after sending, so the time spent setting up the host isn't counted.
  const double startGame = host.GetWorld().GetClock().unscaledTime;
  const auto startWall = std::chrono::steady_clock::now();
  ASSERT_TRUE(host.StepUntil([&] { return request->IsDone(); }, 10.0));
  const double game = host.GetWorld().GetClock().unscaledTime - startGame;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
  EXPECT_EQ(request->Text(), "hello");
  // The game clock never ran ahead of the wall clock while the transfer was in flight.
  EXPECT_LE(game, wall + 0.05);
  // The reply is held back for 0.3 seconds, so game time must also have moved on by about that
  // much: frames kept running during the wait.
  EXPECT_GE(game, 0.25);
}
