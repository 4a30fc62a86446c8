/*
 * Checks how log lines travel from the thread that wrote them to the listeners on the current
 * world's event. A worker's line is held until the main thread delivers it, either in the next
 * frame or just ahead of a line the main thread logs itself, so order is kept. The fixture's
 * listener stores what arrives, and the tests compare that store after logging or stepping frames.
 * The event belongs to the world that a HeadlessHost sets up, so its listeners go when that host
 * does.
 */
#include "engine/loop/LogMessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

struct Received {
  std::string message;
  std::string stackTrace;
  LogType type;
  std::thread::id thread;
};

// A console-like listener on the current world's log event.
class LogMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::MessageReceived().Add([this](const std::string& message, const std::string& stack, LogType type) {
      // Stores the id of the thread that runs the listener, not of the one that logged, so a test
      // can prove where delivery happened.
      received.push_back({message, stack, type, std::this_thread::get_id()});
    });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& r : received) out.push_back(r.message);
    return out;
  }

  HeadlessHost host;
  std::vector<Received> received;
};

TEST_F(LogMessageTest, AWorkerLineReachesTheMainThreadInTheNextFrameWithTypeAndStack) {
  std::thread worker([] { Log::Exception("decode failed", "Loader.Decode\nLoader.Run"); });
  worker.join();
  EXPECT_TRUE(received.empty()) << "a worker's line waits for the main thread";

  host.StepFrames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].message, "decode failed");
  EXPECT_EQ(received[0].stackTrace, "Loader.Decode\nLoader.Run");
  EXPECT_EQ(received[0].type, LogType::Exception);
  EXPECT_EQ(received[0].thread, std::this_thread::get_id());

  host.StepFrames(1);
  EXPECT_EQ(received.size(), 1u) << "each line is delivered once";
}

TEST_F(LogMessageTest, MainThreadLinesArriveAtOnceAndBehindEarlierWorkerLines) {
  std::thread worker([] {
    Log::Warning("worker 1");
    Log::Info("worker 2");
  });
  worker.join();
  // No frame is stepped before the check: logging from the main thread first hands out the two
  // waiting worker lines, then its own.
  Log::Error("main 1");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"worker 1", "worker 2", "main 1"}));
  Log::Assert("main 2");
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[3].type, LogType::Assert);
  EXPECT_TRUE(received[3].stackTrace.empty());
}

TEST_F(LogMessageTest, AHandlerThatLogsSeesItsLineAfterTheCurrentOneAndRunsOutsideTheLock) {
  bool answered = false;
  Log::MessageReceived().Add([&](const std::string& message, const std::string&, LogType) {
    if (message != "question" || answered) return;
    answered = true;
    // Under the log's lock this worker could never log, and the join would hang.
    std::thread helper([] { Log::Info("from helper"); });
    helper.join();
    Log::Info("answer");
  });
  Log::Info("question");
  host.StepFrames(1);
  // The handler logs while "question" is still being delivered, so both new lines queue behind it,
  // in the order they were logged.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"question", "from helper", "answer"}));
}

TEST(LogMessages, TypesKeepTheNumberingConsolesIndexBy) {
  const std::pair<LogType, int> cases[] = {
      {LogType::Error, 0}, {LogType::Assert, 1}, {LogType::Warning, 2}, {LogType::Info, 3}, {LogType::Exception, 4}};
  for (const auto& [type, number] : cases) {
    SCOPED_TRACE(LogTypeName(type));
    EXPECT_EQ(LogTypeNumber(type), number);
  }
}

TEST(LogMessages, EachWorldHasItsOwnEvent) {
  std::vector<std::string> first;
  {
    HeadlessHost host;
    Log::MessageReceived().Add([&](const std::string& m, const std::string&, LogType) { first.push_back(m); });
    Log::Info("one");
  }
  HeadlessHost host;
  // The first world's listener went with its host, so "two" has nobody to reach and the outer
  // vector keeps just "one".
  EXPECT_EQ(Log::MessageReceived().Count(), 0);
  Log::Info("two");
  host.StepFrames(1);
  EXPECT_EQ(first, (std::vector<std::string>{"one"}));
}

}  // namespace
