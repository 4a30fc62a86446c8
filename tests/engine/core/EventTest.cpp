/*
 * Checks the order, removal, nesting and failure rules of Event by having handlers write to local
 * state and comparing that with what a raise should have reached. Handlers come in as lambdas, as
 * delegates made from an object and a method, or bound to an engine object. A raise works on the
 * handlers it started with, so the tests that change the list from inside a handler compare one
 * raise with the next.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct Listener {
  std::vector<int>* seen;
  int id;
  // Packs the receiver and the value into one number, so id 1 hearing 5 records 105.
  void On(int v) { seen->push_back(id * 100 + v); }
  void Off(int) {}
};

TEST(Event, HandlersRunInOrderAddedAndDuplicatesAreAllowed) {
  Event<int> e;
  std::vector<int> seen;
  e.Add([&](int v) { seen.push_back(v); });
  e.Add([&](int v) { seen.push_back(v * 10); });
  e.Add([&](int v) { seen.push_back(v); });
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 2}));
}

TEST(Event, AddOrRemoveDuringARaiseTakesEffectFromTheNextRaise) {
  Event<> e;
  std::vector<std::string> seen;
  EventToken second;
  EventToken late;
  e.Add([&] {
    seen.push_back("first");
    e.Remove(second);                                           // still runs in this raise
    // Without the check the second raise would add another copy, because this handler runs in
    // both.
    if (!late) late = e.Add([&] { seen.push_back("late"); });  // runs from the next raise
  });
  second = e.Add([&] { seen.push_back("second"); });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  seen.clear();
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, RaiseInsideARaiseSeesRemovalsMadeBeforeIt) {
  Event<int> e;
  std::vector<std::string> seen;
  EventToken victim;
  e.Add([&](int depth) {
    seen.push_back("a" + std::to_string(depth));
    // Only the outer raise, depth 0, raises again, which keeps the recursion one level deep.
    if (depth == 0) {
      e.Remove(victim);
      e.Raise(1);
    }
  });
  victim = e.Add([&](int depth) { seen.push_back("v" + std::to_string(depth)); });
  e.Raise(0);
  // The nested raise began after the removal; the outer one had the victim in its snapshot.
  EXPECT_EQ(seen, (std::vector<std::string>{"a0", "a1", "v0"}));
}

TEST(Event, DelegatesCompareByTargetAndMethodAndRemoveTheLastMatch) {
  Event<int> e;
  std::vector<int> seen;
  Listener a{&seen, 1}, b{&seen, 2};
  e += MakeDelegate(&a, &Listener::On);
  e += MakeDelegate(&b, &Listener::On);
  e += MakeDelegate(&a, &Listener::On);
  // Matches the first and third entries. Dropping the third leaves a before b, hence 105, 205;
  // dropping the first would give 205, 105.
  e -= MakeDelegate(&a, &Listener::On);
  e.Raise(5);
  EXPECT_EQ(seen, (std::vector<int>{105, 205}));
  EXPECT_FALSE(e.Remove(MakeDelegate(&b, &Listener::Off)));
}

TEST(Event, AThrowingHandlerIsLoggedAndTheOthersRun) {
  Event<> e;
  int ran = 0;
  e.Add([] { throw std::runtime_error("bad"); });
  e.Add([&] { ++ran; });
  test::LogCapture log;
  e.Raise();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("bad"));
}

class Counter : public Component {
  ENGINE_TYPE(Counter, Component)
 public:
  int hits = 0;
  void Hit() { ++hits; }
};

TEST(Event, HandlersBoundToADestroyedObjectNeverRun) {
  HeadlessHost host;
  Event<> e;
  auto* c = SceneObject::Create("c")->AddComponent<Counter>();
  int bound = 0;
  // The body never touches c, so a count that stays at 1 shows the binding itself ended the
  // handler.
  e.Add(c, [&] { ++bound; });
  e.Add(c, &Counter::Hit);
  e.Raise();
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(c->hits, 1);
  Object::Destroy(c->GetSceneObject());
  host.StepFrames(1);
  e.Raise();  // would touch freed memory if the handler ran
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(e.Count(), 0);
}

}  // namespace
