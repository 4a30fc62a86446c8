/*
 * Checks when the framework's logger writes and what reaches the engine log. The logger needs a
 * running world whose dev-log setting is exactly "true"; without that its calls are silent,
 * whatever has been enabled in code. The handler below it fills numbered placeholders and passes
 * lines on with the matching engine log type. A capture object collects the lines in the order
 * they were written.
 */
#include "framework/logging/QZLogger.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/logging/QZLoggerHandler.h"
#include "support/LogCapture.h"

using test::LogCapture;
using engine::LogType;

namespace {

// An empty optional leaves the setting out, so an unset value can be tested apart from an empty
// one.
engine::WorldConfig WithDevLog(std::optional<std::string> value) {
  engine::WorldConfig config;
  if (value) config.settings["dev-log"] = *value;
  return config;
}

// Every overload once, nulls included.
void CallEveryOverload() {
  const std::string tag = "<color=orange>QZBase</color>";
  const std::runtime_error error("request failed");
  QZLogger::Log("message");
  QZLogger::Log(tag, "message");
  QZLogger::Log(QZLogType::Warning, "message");
  QZLogger::Log(tag, "message", nullptr);
  QZLogger::Log(QZLogType::Error, tag, "message");
  QZLogger::Log(QZLogType::Assert, "message", nullptr);
  QZLogger::Log(QZLogType::Log, tag, "message", nullptr);
  QZLogger::LogError(tag, "message");
  QZLogger::LogError(tag, error, nullptr);
  QZLogger::LogWarning(tag, "message");
  QZLogger::LogWarning(tag, "message", nullptr);
  QZLogger::LogException(error);
  QZLogger::LogException(error, nullptr);
  QZLogger::LogException(std::make_exception_ptr(error));
  QZLogger::Log(nullptr);
  QZLogger::Log(nullptr, nullptr);
  // The cast gives the null a text type, so the compiler picks an overload that takes a tag and a
  // message.
  QZLogger::Log(static_cast<const char*>(nullptr), "message");
  QZLogger::LogError(nullptr, nullptr, nullptr);
  QZLogger::LogWarning(nullptr, nullptr);
  QZLogger::LogException(nullptr);
  // An exception_ptr that holds nothing must not be rethrown to get at its text, as rethrowing a
  // null one is undefined.
  QZLogger::LogException(std::exception_ptr(), nullptr);
}

TEST(QZLogger, ReleasedConfigurationWritesNothingEvenWhenEnabled) {
  // Only the exact setting "true" turns the development configuration on.
  for (const auto& value : std::vector<std::optional<std::string>>{std::nullopt, "false", "", "1", "TRUE"}) {
    SCOPED_TRACE(value.value_or("(unset)"));
    engine::HeadlessHost host(WithDevLog(value));
    test::LogCapture log;
    // Both states are tried: enabling cannot override the configuration, and disabling adds no
    // line of its own.
    QZLogger::Enabled(true);
    CallEveryOverload();
    QZLogger::Enabled(false);
    CallEveryOverload();
    EXPECT_FALSE(QZLogger::Writes());
    // The streamed part is evaluated only when the check fails, that is, when there is at least
    // one line, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  }
}

TEST(QZLogger, WithoutAWorldNothingIsWritten) {
  test::LogCapture log;
  // With no host there is no configuration to read either. The calls still have to be harmless, as
  // code may log before a world starts or after it has ended.
  CallEveryOverload();
  EXPECT_TRUE(log.Lines().empty());
}

TEST(QZLogger, DevelopmentConfigurationWritesTagAndMessageToTheEngineLog) {
  engine::HeadlessHost host(WithDevLog("true"));
  test::LogCapture log;
  const std::string tag = "<color=cyan>QZBaseCacher</color>";

  QZLogger::Log(tag, "Saved registry");
  QZLogger::LogWarning(tag, "Cache entry expired");
  QZLogger::LogError(tag, std::runtime_error("Cannot read file"));
  QZLogger::Log(QZLogType::Assert, tag, "Asserted");
  // Without a tag the message stands alone, with no leading ": ".
  QZLogger::Log(QZLogType::Log, "No tag here", nullptr);
  QZLogger::LogException(std::logic_error("broken state"));
  QZLogger::LogException(std::make_exception_ptr(std::runtime_error("rethrown")));
  QZLogger::Log(nullptr, nullptr);
  QZLogger::LogException(nullptr);

  // Nine calls above give eight lines: a null message is written as "Null", while a null exception
  // writes nothing.
  const std::vector<std::pair<LogType, std::string>> expected = {
      {LogType::Info, tag + ": Saved registry"},
      {LogType::Warning, tag + ": Cache entry expired"},
      {LogType::Error, tag + ": Cannot read file"},
      {LogType::Assert, tag + ": Asserted"},
      {LogType::Info, "No tag here"},
      {LogType::Exception, "broken state"},
      {LogType::Exception, "rethrown"},
      {LogType::Info, "Null"},
  };
  // Fatal, because the loop below indexes the captured lines by the expected count.
  ASSERT_EQ(log.Lines().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.Lines()[i].type, expected[i].first) << i;
    EXPECT_EQ(log.Lines()[i].text, expected[i].second) << i;
  }
}

TEST(QZLogger, DevelopmentConfigurationAlsoWritesFromOtherThreads) {
  engine::HeadlessHost host(WithDevLog("true"));
  test::LogCapture log;
  std::thread worker([] { QZLogger::Log("<color=teal>QZWebRequestCore</color>", "Disposed request"); });
  // Joining first makes sure the worker has finished its call before the log is searched.
  worker.join();
  EXPECT_TRUE(log.Contains("<color=teal>QZWebRequestCore</color>: Disposed request"));
}

TEST(QZLoggerHandler, FillsCompositeFormatsAndWritesWithTheMappedType) {
  struct Case {
    const char* format;
    std::vector<QZLogText> args;
    const char* expected;
  };
  // Fields are picked by number and not by position, and doubled braces stand for single ones. An
  // index without an argument stays as written, so "missing {2}" with one argument is unchanged,
  // whereas a null argument becomes empty text. Alignment and format parts are accepted but have
  // no effect: {0,5} and {0:x} both give "v". Braces that form no field are copied through.
  const std::vector<Case> cases = {
      {"{0}{1}</color>", {"<color=teal>", "QZMyCenter"}, "<color=teal>QZMyCenter</color>"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{{literal}} {0}", {7}, "{literal} 7"},
      {"missing {2}", {"a"}, "missing {2}"},
      {"null [{0}]", {nullptr}, "null []"},
      {"aligned {0,5} formatted {0:x}", {"v"}, "aligned v formatted v"},
      {"not a field {x} and {", {}, "not a field {x} and {"},
  };
  for (const auto& c : cases) EXPECT_EQ(QZ::Base::QZLoggerHandler::Format(c.format, c.args), c.expected) << c.format;

  test::LogCapture log;
  QZ::Base::QZLoggerHandler handler;
  // No host runs in this test, yet the lines arrive: the handler writes straight to the engine log
  // and is not held back by the setting that governs the logger.
  handler.LogFormat(QZLogType::Warning, nullptr, "{0} left", {"QZBase"});
  handler.LogFormat(QZLogType::Assert, nullptr, "check", {});
  handler.LogException(std::runtime_error("thrown"), nullptr);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
  EXPECT_EQ(log.Lines()[0].text, "QZBase left");
  EXPECT_EQ(log.Lines()[1].type, LogType::Assert);
  EXPECT_EQ(log.Lines()[2].type, LogType::Exception);
  EXPECT_EQ(log.Lines()[2].text, "thrown");
}

}  // namespace
