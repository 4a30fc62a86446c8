/*
 * Checks that cleaning a callback list drops the entries whose receiver was destroyed and keeps
 * the rest in order, for lists of zero, one and two arguments. The handlers write into one shared
 * log, g_calls, from which a test reads who ran and in what order. The fixture empties that log
 * before each test and keeps a headless host alive for the objects created in it. The last two
 * tests look at the list itself: invoking it uncleaned, and removing one of several equal entries.
 */
#include "framework/core/QZBaseActionCleaner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"

using QZ::Base::Action;
using QZ::Base::QZBaseActionCleaner;

namespace {

// Outlives a single test, which is why SetUp has to clear it.
std::vector<std::string> g_calls;

void Launched() { g_calls.push_back("free"); }
void LanguageLoaded(bool) { g_calls.push_back("free"); }
void OnScreenChanged(const std::string&, bool) { g_calls.push_back("free"); }

class Listener : public engine::Component {
  ENGINE_TYPE(Listener, engine::Component)
 public:
  // Logs the name passed to MakeListener; the expected lists tell one listener from another by it.
  void OnLaunched() { g_calls.push_back(Name()); }
  void OnLanguageLoaded(bool) { g_calls.push_back(Name()); }
  void OnScreenChanged(const std::string&, bool) { g_calls.push_back(Name()); }
};

Listener* MakeListener(const std::string& name) { return engine::SceneObject::Create(name)->AddComponent<Listener>(); }

class QZBaseActionCleanerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  engine::HeadlessHost host;
};

// Each list holds, in order: a listener that goes, a free function, a lambda acting for an object
// that goes, a listener that stays and a plain lambda.
TEST_F(QZBaseActionCleanerTest, DropsCallbacksWhoseReceiverIsGoneInEveryForm) {
  Listener* gone = MakeListener("gone");
  Listener* stays = MakeListener("stays");
  engine::SceneObject* goneOwner = engine::SceneObject::Create("owner");

  Action<> launched;
  launched += {gone, &Listener::OnLaunched};
  launched += &Launched;
  // The lambda captures nothing, so the owner passed beside it is the only tie to an object whose
  // end can be noticed.
  launched += {goneOwner, [] { g_calls.push_back("owned"); }};
  launched += {stays, &Listener::OnLaunched};
  launched += [] { g_calls.push_back("lambda"); };

  Action<bool> languageLoaded;
  languageLoaded += {gone, &Listener::OnLanguageLoaded};
  languageLoaded += &LanguageLoaded;
  languageLoaded += {goneOwner, [](bool) { g_calls.push_back("owned"); }};
  languageLoaded += {stays, &Listener::OnLanguageLoaded};
  languageLoaded += [](bool) { g_calls.push_back("lambda"); };

  Action<std::string, bool> onScreen;
  onScreen += {gone, &Listener::OnScreenChanged};
  onScreen += &OnScreenChanged;
  onScreen += {goneOwner, [](const std::string&, bool) { g_calls.push_back("owned"); }};
  onScreen += {stays, &Listener::OnScreenChanged};
  onScreen += [](const std::string&, bool) { g_calls.push_back("lambda"); };

  // The immediate form is used so that both receivers are already gone when the cleaner runs, with
  // no frame step between.
  engine::Object::DestroyImmediate(gone->GetSceneObject());
  engine::Object::DestroyImmediate(goneOwner);

  QZBaseActionCleaner::CleanAction(launched);
  QZBaseActionCleaner::CleanAction(languageLoaded);
  QZBaseActionCleaner::CleanAction(onScreen);
  // Five entries less the gone listener and the owned lambda leave three.
  EXPECT_EQ(launched.Count(), 3u);
  EXPECT_EQ(languageLoaded.Count(), 3u);
  EXPECT_EQ(onScreen.Count(), 3u);

  const std::vector<std::string> survivors = {"free", "stays", "lambda"};
  launched.Invoke();
  EXPECT_EQ(g_calls, survivors);
  g_calls.clear();
  languageLoaded.Invoke(true);
  EXPECT_EQ(g_calls, survivors);
  g_calls.clear();
  onScreen.Invoke("QZMyCenter", true);
  EXPECT_EQ(g_calls, survivors);
}

TEST_F(QZBaseActionCleanerTest, AnEmptyListStaysEmptyAndALiveListIsUntouched) {
  Action<> empty;
  QZBaseActionCleaner::CleanAction(empty);
  EXPECT_TRUE(empty.Empty());

  Listener* a = MakeListener("a");
  Action<bool> live;
  live += {a, &Listener::OnLanguageLoaded};
  // Added twice on purpose: a count of 2 shows that cleaning does not merge equal callbacks.
  live += {a, &Listener::OnLanguageLoaded};
  QZBaseActionCleaner::CleanAction(live);
  EXPECT_EQ(live.Count(), 2u);
}

TEST_F(QZBaseActionCleanerTest, AnUncleanedListStillNeverCallsAGoneReceiver) {
  Listener* gone = MakeListener("gone");
  Action<> launched;
  launched += {gone, &Listener::OnLaunched};
  launched += &Launched;
  engine::Object::DestroyImmediate(gone->GetSceneObject());
  launched.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"free"}));
  // Invoking skips the dead receiver without pruning it, so both entries are still counted.
  EXPECT_EQ(launched.Count(), 2u);
}

TEST_F(QZBaseActionCleanerTest, RemoveTakesOffTheLatestEqualCallback) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  Action<> launched;
  launched += {a, &Listener::OnLaunched};
  launched += {b, &Listener::OnLaunched};
  launched += {a, &Listener::OnLaunched};
  // The list is a, b, a. Taking off the first match would leave b, a; the expected a, b shows that
  // the last one goes.
  launched -= {a, &Listener::OnLaunched};
  // Launched was not added to this list, so Remove has nothing to take off and reports false.
  EXPECT_FALSE(launched.Remove(&Launched));
  launched.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
