/*
 * Checks how long a subscription made with Connect lasts: it ends with the ScopedConnection that
 * owns it, or with the component it was bound to through Listen. The tests move, release,
 * disconnect and outlive connections, then raise the event again to see who still hears it, often
 * with Count to show that the entry is gone.
 */
#include "engine/core/ScopedConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

TEST(ScopedConnection, TheSubscriptionLastsAsLongAsTheConnection) {
  Event<int> event;
  std::vector<int> seen;
  {
    ScopedConnection connection = event.Connect([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(connection.Connected());
    event.Raise(1);
    // Ownership passes to the new object, so the old one reads as unconnected and the subscription
    // still ends just once, at the closing brace.
    ScopedConnection moved = std::move(connection);
    EXPECT_FALSE(connection.Connected());
    event.Raise(2);
  }
  event.Raise(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(event.Count(), 0);
}

TEST(ScopedConnection, ReleaseKeepsItAndDisconnectEndsItOnce) {
  Event<> event;
  int calls = 0;
  {
    ScopedConnection kept = event.Connect([&] { ++calls; });
    // Gives up the subscription without ending it, so the handler outlives this scope and adds the
    // 1 expected below.
    kept.Release();
  }
  ScopedConnection ended = event.Connect([&] { calls += 10; });
  ended.Disconnect();
  // The second call finds nothing left to end and leaves the released handler alone.
  ended.Disconnect();
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 1);
}

TEST(ScopedConnection, OutlivingItsEventIsHarmless) {
  ScopedConnection connection;
  {
    Event<> event;
    connection = event.Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  connection.Disconnect();  // must not touch the event that is gone
}

// A disconnect during a raise keeps the event's own rule: the raise already under way still
// reaches the handler, the next one does not.
TEST(ScopedConnection, EndingDuringARaiseTakesEffectFromTheNextRaise) {
  Event<> event;
  std::vector<std::string> seen;
  // Starts empty on the heap so that the first handler, which must be added before the second, can
  // destroy the connection in mid-raise.
  auto second = std::make_unique<ScopedConnection>();
  event.Add([&] {
    seen.push_back("first");
    second.reset();
  });
  *second = event.Connect([&] { seen.push_back("second"); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "first"}));
}

class Listener : public Component {
  ENGINE_TYPE(Listener, Component)
 public:
  std::vector<int>* seen = nullptr;
  void Watch(Event<int>& event) {
    // The handler captures this, so it must not outlive the component; subscribing through Listen
    // ties the two together.
    Listen(event, [this](int v) { seen->push_back(v); });
  }
};

TEST(ScopedConnection, ASubscriptionBoundToAComponentEndsWithIt) {
  HeadlessHost host;
  Event<int> event;
  std::vector<int> seen;
  auto* listener = SceneObject::Create("listener")->AddComponent<Listener>();
  listener->seen = &seen;
  listener->Watch(event);
  event.Raise(1);
  Object::Destroy(listener);
  host.StepFrames(1);
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(event.Count(), 0);
}

}  // namespace
