#include "framework/diagnostics/QZConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevConsoleService.h"
#include "engine/testing/DevConsoleDriver.h"
#include "engine/testing/HeadlessHost.h"

using QZ::Base::QZConsole;

namespace {

std::vector<std::string> calls;

struct NamedListener : QZConsole::IQZConsoleListener {
  explicit NamedListener(std::string name) : name(std::move(name)) {}
  void HandleOnConsoleToggled(bool isVisible) override { calls.push_back(name + (isVisible ? " shown" : " hidden")); }
  std::string name;
};

// A listener that is a scene component, so it can be destroyed under the console.
class ListenerComponent : public engine::Component, public QZConsole::IQZConsoleListener {
  ENGINE_TYPE(ListenerComponent, engine::Component)
 public:
  void HandleOnConsoleToggled(bool isVisible) override { calls.push_back(std::string("component ") + (isVisible ? "shown" : "hidden")); }
};

class QZConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  engine::DevConsoleService& Console() { return host.GetWorld().Service<engine::DevConsoleService>(); }

  engine::HeadlessHost host;
};

TEST_F(QZConsoleTest, HidingBeforeTheConsoleWasEverShownLoadsNothing) {
  QZConsole::Toggle(false);
  EXPECT_FALSE(engine::DevConsole::Exists());
  EXPECT_FALSE(QZConsole::IsVisible());
  EXPECT_FALSE(QZConsole::IsVisibleAndMaximized());
}

TEST_F(QZConsoleTest, ShowingLoadsTheConsoleWithItsButtonBottomLeftAndTheWindowLeftClosed) {
  QZConsole::Toggle(true);
  ASSERT_TRUE(engine::DevConsole::Exists());
  EXPECT_TRUE(Console().OpenButtonVisible());
  EXPECT_EQ(Console().OpenButtonCorner(), engine::ConsoleCorner::BottomLeft);
  EXPECT_EQ(Console().OpenButtonLabel(), "Open Console");
  EXPECT_FALSE(QZConsole::IsVisible());
  EXPECT_TRUE(Console().AutoOpen());
  EXPECT_FALSE(Console().AutoOpenOnException());
  EXPECT_FALSE(Console().AutoOpenOnError());
}

TEST_F(QZConsoleTest, HidingClosesAnOpenWindowAndShowingAgainLeavesItClosed) {
  QZConsole::Toggle(true);
  engine::DevConsoleDriver tester;
  ASSERT_TRUE(tester.PressOpenButton());
  tester.SetMaximized(true);
  EXPECT_TRUE(QZConsole::IsVisibleAndMaximized());
  // Showing an open console leaves it open.
  QZConsole::Toggle(true);
  EXPECT_TRUE(QZConsole::IsVisible());

  QZConsole::Toggle(false);
  EXPECT_FALSE(QZConsole::IsVisible());
  EXPECT_FALSE(QZConsole::IsVisibleAndMaximized());
  EXPECT_FALSE(Console().OpenButtonVisible());
  EXPECT_FALSE(Console().AutoOpen());
  EXPECT_FALSE(tester.PressOpenButton());

  QZConsole::Toggle(true);
  EXPECT_TRUE(Console().OpenButtonVisible());
  EXPECT_FALSE(QZConsole::IsVisible());
}

TEST_F(QZConsoleTest, ListenersHearEachChangeOnceTheLatestFirst) {
  NamedListener a("A"), b("B");
  QZConsole::RegisterListener(&a);
  QZConsole::RegisterListener(&b);
  QZConsole::RegisterListener(&a);
  EXPECT_EQ(QZConsole::ConsoleListeners().size(), 2u);

  QZConsole::Toggle(true);
  engine::DevConsoleDriver tester;
  tester.PressOpenButton();
  QZConsole::Toggle(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"B shown", "A shown", "B hidden", "A hidden"}));

  calls.clear();
  QZConsole::UnregisterListener(&b);
  tester.PressOpenButton();  // the button is hidden: nothing changes
  QZConsole::Toggle(true);
  tester.PressOpenButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"A shown"}));
}

TEST_F(QZConsoleTest, ADestroyedListenerIsNotCalled) {
  auto* listener = engine::SceneObject::Create("Panel")->AddComponent<ListenerComponent>();
  QZConsole::RegisterListener(listener);
  engine::Object::DestroyImmediate(listener->GetSceneObject());
  EXPECT_TRUE(QZConsole::ConsoleListeners().empty());

  QZConsole::Toggle(true);
  engine::DevConsoleDriver tester;
  tester.PressOpenButton();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
