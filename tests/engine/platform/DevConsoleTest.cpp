/*
 * Drives the developer console through its static calls, its service and a driver that plays the
 * user. Commands work without Load, but the window and its open button do not respond until Load
 * has been called. Window changes take effect at once, whereas automatic opening is checked after
 * a stepped frame.
 */
#include "engine/platform/DevConsoleService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/DevConsoleDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(DevConsole, ACommandRegisteredBeforeLoadIsInvokedByName) {
  HeadlessHost host;
  std::vector<std::vector<std::string>> calls;
  DevConsole::RegisterCommand("LogCurrentModuleOnScreen", "Logs The Current Module On Screen",
                              [&](const std::vector<std::string>& args) { calls.push_back(args); });
  DevConsoleDriver driver;
  EXPECT_TRUE(driver.Invoke("LogCurrentModuleOnScreen"));
  // The name is matched without regard to case, and the two spaces after it do not produce an
  // empty argument: the call receives "one" and "two". Invoke above passes no arguments, hence the
  // empty first entry.
  EXPECT_TRUE(driver.Type("logcurrentmoduleonscreen  one two"));
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{}, {"one", "two"}}));

  const ConsoleCommand* command = host.GetWorld().Service<DevConsoleService>().FindCommand("LogCurrentModuleOnScreen");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->description, "Logs The Current Module On Screen");
}

TEST(DevConsole, UnknownFailingAndReplacedCommandsAreLogged) {
  HeadlessHost host;
  auto& console = host.GetWorld().Service<DevConsoleService>();
  test::LogCapture log;
  DevConsoleDriver driver;
  EXPECT_FALSE(driver.Type("nothing"));
  EXPECT_TRUE(log.Contains("Unknown console command \"nothing\""));

  // The exception must be caught by the console: the caller gets false and the message ends up in
  // the log.
  console.RegisterCommand("boom", "", [](const std::vector<std::string>&) { throw std::runtime_error("bad"); });
  EXPECT_FALSE(driver.Invoke("boom"));
  EXPECT_TRUE(log.Contains("Console command \"boom\" failed: bad"));

  int second = 0;
  // "Boom" and "boom" are the same command, so this replaces the throwing handler and the count
  // stays at 1.
  console.RegisterCommand("Boom", "again", [&](const std::vector<std::string>&) { ++second; });
  EXPECT_TRUE(log.Contains("registered again"));
  EXPECT_EQ(console.Commands().size(), 1u);
  EXPECT_TRUE(driver.Invoke("boom"));
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(console.UnregisterCommand("BOOM"));
  EXPECT_FALSE(driver.Invoke("boom"));
}

TEST(DevConsole, TheWindowOpensOnlyOnceLoadedAndReportsEachVisibilityChange) {
  HeadlessHost host;
  std::vector<bool> changes;
  DevConsole::VisibilityChanged().Add([&](bool visible) { changes.push_back(visible); });
  DevConsoleDriver driver;
  DevConsole::SetWindowVisible(true);
  EXPECT_FALSE(DevConsole::IsWindowVisible());
  EXPECT_FALSE(driver.PressOpenButton());

  DevConsole::Load();
  EXPECT_TRUE(DevConsole::Exists());
  DevConsole::SetOpenButtonCorner(ConsoleCorner::BottomLeft);
  DevConsole::SetOpenButtonLabel("Open Console");
  DevConsole::SetOpenButtonVisible(false);
  EXPECT_FALSE(driver.PressOpenButton());
  DevConsole::SetOpenButtonVisible(true);
  EXPECT_TRUE(driver.PressOpenButton());
  EXPECT_TRUE(DevConsole::IsWindowVisible());
  // The window is already open, so this must not raise the event; otherwise changes would end as
  // true, true, false.
  DevConsole::SetWindowVisible(true);
  EXPECT_FALSE(DevConsole::IsWindowMaximized());
  driver.SetMaximized(true);
  EXPECT_TRUE(DevConsole::IsWindowMaximized());
  // Closing also clears the maximized state.
  driver.CloseWindow();
  EXPECT_FALSE(DevConsole::IsWindowMaximized());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  auto& console = host.GetWorld().Service<DevConsoleService>();
  EXPECT_EQ(console.OpenButtonCorner(), ConsoleCorner::BottomLeft);
  EXPECT_EQ(console.OpenButtonLabel(), "Open Console");
}

TEST(DevConsole, AutomaticOpeningFollowsItsFlags) {
  HeadlessHost host;
  DevConsole::Load();
  // Compared with the next SetAutoOpen call, only the third flag differs. With it false an error
  // leaves the window shut; with it true the same error opens it, while a warning still does not.
  DevConsole::SetAutoOpen(true, false, false);
  Log::Error("an error");
  Log::Exception("an exception");
  host.StepFrames(1);
  EXPECT_FALSE(DevConsole::IsWindowVisible());

  DevConsole::SetAutoOpen(true, false, true);
  Log::Warning("a warning");
  host.StepFrames(1);
  EXPECT_FALSE(DevConsole::IsWindowVisible());
  Log::Error("an error");
  host.StepFrames(1);
  EXPECT_TRUE(DevConsole::IsWindowVisible());

  // The window is still open from the step before and has to be closed, or the last check could
  // not show that nothing opened it.
  DevConsole::SetWindowVisible(false);
  // With the first flag false an exception does not open the window, even though the other two are
  // true.
  DevConsole::SetAutoOpen(false, true, true);
  Log::Exception("an exception");
  host.StepFrames(1);
  EXPECT_FALSE(DevConsole::IsWindowVisible());
}

}  // namespace
