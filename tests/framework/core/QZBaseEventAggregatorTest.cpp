/*
 * Exercises the event bus: looking up an event by its class, subscribing and unsubscribing
 * callbacks, and publishing to them. Receivers append to shared vectors, so many expectations
 * check the order of calls as well as who was called, and the newest subscriber runs first. Events
 * belong to the world of the current host, so a new host starts with empty ones. The zero- and
 * one-argument events tested keep a subscriber once, while those with two and three arguments keep
 * repeats. Later tests add scoped connections, which leave the list when their owner ends, and the
 * notice that a publish gives the engine.
 */
#include "framework/core/QZBaseEventAggregator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/EventNotices.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/OnAccountBindingQRCodeDataLoaded.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"
#include "framework/core/events/OnModuleScreenDeniedEvent.h"
#include "framework/core/events/OnModuleScreenGrantedEvent.h"
#include "framework/core/events/OnCustomSecondaryServiceInitialized.h"
#include "framework/core/events/OnPrimaryServiceInitialized.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnWebViewMessageReceived.h"
#include "framework/core/events/OnGameSettingShouldEnable.h"
#include "support/LogCapture.h"

using namespace QZ::Base::EventAggregator;

namespace {

// A free function cannot reach the fixture's calls member, so FreeHandler logs here. SetUp clears
// it because it lives longer than one test.
std::vector<std::string> g_calls;

void FreeHandler(const std::string& key) { g_calls.push_back("free:" + key); }

// Holds a raw pointer to its log, so the log must outlive the receiver. Several receivers writing
// to one log is what makes the order between them visible.
struct Receiver {
  std::string name;
  std::vector<std::string>* calls;
  void OnKey(const std::string& key) { calls->push_back(name + ":" + key); }
  // Puts the flag into the entry as a suffix: QZMyCenter with false on receiver A gives
  // "A:QZMyCenter-".
  void OnScreen(std::string key, bool on) { calls->push_back(name + ":" + key + (on ? "+" : "-")); }
  void OnPlain() { calls->push_back(name); }
};

// Unlike Receiver this is an engine object, so the bus can notice its destruction and skip it.
class ReceiverComponent : public engine::Component {
  ENGINE_TYPE(ReceiverComponent, engine::Component)
 public:
  int calls = 0;
  void OnKey(const std::string&) { ++calls; }
};

class QZBaseEventAggregatorTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }

  engine::HeadlessHost host;
  std::vector<std::string> calls;
  Receiver a{"A", &calls};
  Receiver b{"B", &calls};
  Receiver c{"C", &calls};
};

TEST_F(QZBaseEventAggregatorTest, OneInstancePerEventClassAndNonePerArgumentTypes) {
  auto& granted = QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
  // Equal addresses mean that the lookup returns the same object each time, so a reference taken
  // once can be used through the rest of a test.
  EXPECT_EQ(&granted, &QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>());

  // Same argument types, different class: a separate event.
  granted.Subscribe({&a, &Receiver::OnKey});
  QZBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Publish("QZAccount");
  EXPECT_TRUE(calls.empty());
  granted.Publish("QZAccount");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:QZAccount"}));
}

// Does without the fixture because it needs two hosts one after the other: the inner block ends
// the first world before the second begins. The receiver is declared outside both, so it would
// still be there to log a call if the subscription had leaked across.
TEST(QZBaseEventAggregatorWorlds, EachWorldStartsWithFreshEvents) {
  std::vector<std::string> calls;
  Receiver a{"A", &calls};
  {
    engine::HeadlessHost first;
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe({&a, &Receiver::OnKey});
  }
  engine::HeadlessHost second;
  QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish("QZMyCenter");
  // Zero shows that the subscription went away with its world, and not merely that the publish
  // skipped it.
  EXPECT_EQ(QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().SubscriberCount(), 0u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(QZBaseEventAggregatorTest, PublishCallsTheNewestSubscriberFirst) {
  auto& onScreen = QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>();
  onScreen.Subscribe({&a, &Receiver::OnScreen});
  onScreen.Subscribe({&b, &Receiver::OnScreen});
  onScreen.Publish("QZGameSettings", true);
  // Subscribed as a, b and walked from the end, hence B before A.
  EXPECT_EQ(calls, (std::vector<std::string>{"B:QZGameSettings+", "A:QZGameSettings+"}));
}

TEST_F(QZBaseEventAggregatorTest, ZeroAndOneArgumentEventsHoldASubscriberOnce) {
  auto& initialized = QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>();
  initialized.Subscribe({&a, &Receiver::OnKey});
  initialized.Subscribe({&a, &Receiver::OnKey});
  initialized.Subscribe(&FreeHandler);
  // A function's name converts to the same pointer as &FreeHandler, so this is a repeat and must
  // not add a second call.
  initialized.Subscribe(FreeHandler);
  initialized.Publish("QZUpdater");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:QZUpdater"}));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"free:QZUpdater"}));

  // A repeat moves the subscriber to the end, where it is called first.
  auto& disabled = QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>();
  disabled.Subscribe({&a, &Receiver::OnPlain});
  disabled.Subscribe({&b, &Receiver::OnPlain});
  disabled.Subscribe({&c, &Receiver::OnPlain});
  // The list is a, b, c. Repeating a turns it into b, c, a, and walking that from the end gives A,
  // C, B.
  disabled.Subscribe({&a, &Receiver::OnPlain});
  calls.clear();
  disabled.Publish();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(QZBaseEventAggregatorTest, TwoToFourArgumentEventsAppendARepeatAgain) {
  auto& onScreen = QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>();
  onScreen.Subscribe({&a, &Receiver::OnScreen});
  onScreen.Subscribe({&a, &Receiver::OnScreen});
  onScreen.Publish("QZMyCenter", false);
  EXPECT_EQ(calls.size(), 2u);

  // Takes off one of the two equal entries, not both, so the next publish still calls A once.
  onScreen.Unsubscribe({&a, &Receiver::OnScreen});
  calls.clear();
  onScreen.Publish("QZMyCenter", false);
  EXPECT_EQ(calls, (std::vector<std::string>{"A:QZMyCenter-"}));

  int loaded = 0;
  auto& qr = QZBaseEventAggregator::GetEvent<OnAccountBindingQRCodeDataLoaded>();
  // Kept in a variable so that both Subscribe calls get the same callback. Two separately written
  // lambdas would count as different subscribers and show nothing about repeats.
  OnAccountBindingQRCodeDataLoaded::EventAction count =
      [&](const std::string&, int64_t expiry, const std::vector<uint8_t>& image) {
        loaded += static_cast<int>(expiry) + static_cast<int>(image.size());
      };
  qr.Subscribe(count);
  qr.Subscribe(count);
  qr.Publish("WeChat", 10, {1, 2, 3});
  // Each call adds 10 for the expiry and 3 for the image bytes; 13 twice makes 26.
  EXPECT_EQ(loaded, 26);
}

TEST_F(QZBaseEventAggregatorTest, AFreshSubscriberOfTheSameReceiverAndHandlerUnsubscribes) {
  auto& granted = QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
  granted.Subscribe({&a, &Receiver::OnKey});
  granted.Subscribe({&b, &Receiver::OnKey});
  granted.Subscribe(&FreeHandler);
  int lambdaCalls = 0;
  // Matching goes by the identity of the action, not by what the lambda does, so it has to be kept
  // here to be unsubscribed later through itself or a copy.
  OnModuleScreenGrantedEvent::EventAction lambda = [&](const std::string&) { ++lambdaCalls; };
  granted.Subscribe(lambda);

  granted.Unsubscribe({&a, &Receiver::OnKey});
  granted.Unsubscribe(&FreeHandler);
  // A different lambda with the same body is a different subscriber; a copy is the same one.
  granted.Unsubscribe([&](const std::string&) { ++lambdaCalls; });
  granted.Unsubscribe({&c, &Receiver::OnKey});  // never held: nothing happens
  granted.Publish("QZAccount");
  EXPECT_EQ(calls, (std::vector<std::string>{"B:QZAccount"}));
  EXPECT_TRUE(g_calls.empty());
  // The look-alike lambda matched nothing, so the kept one ran once.
  EXPECT_EQ(lambdaCalls, 1);

  OnModuleScreenGrantedEvent::EventAction copy = lambda;
  granted.Unsubscribe(copy);
  // With the lambda taken off through its copy, only b's entry is left.
  EXPECT_EQ(granted.SubscriberCount(), 1u);
}

TEST_F(QZBaseEventAggregatorTest, ChangesDuringAPublishAreSafe) {
  auto& initialized = QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>();
  int lateCalls = 0;
  OnModuleInitializedEvent::EventAction late = [&](const std::string&) { ++lateCalls; };
  // Called last (subscribed first): taken off by the first subscriber before its turn.
  initialized.Subscribe({&c, &Receiver::OnKey});
  initialized.Subscribe({&b, &Receiver::OnKey});
  // The lambda names the variable it is stored in. That works because it first runs at the
  // publish, after the variable has been initialised.
  OnModuleInitializedEvent::EventAction first = [&](const std::string& key) {
    calls.push_back("first:" + key);
    initialized.Unsubscribe({&c, &Receiver::OnKey});
    initialized.Unsubscribe(first);  // itself
    initialized.Subscribe(late);     // waits for the next publish
  };
  initialized.Subscribe(first);

  // The list is c, b, first, so the walk begins at first. By the time c's turn comes it has been
  // taken off, and late, added during the walk, is not reached.
  initialized.Publish("QZAnalytics");
  EXPECT_EQ(calls, (std::vector<std::string>{"first:QZAnalytics", "B:QZAnalytics"}));
  EXPECT_EQ(lateCalls, 0);

  calls.clear();
  // The list is now b, late: the changes made during the first walk have taken hold, and first no
  // longer runs.
  initialized.Publish("QZAnalytics");
  EXPECT_EQ(calls, (std::vector<std::string>{"B:QZAnalytics"}));
  EXPECT_EQ(lateCalls, 1);

  // A subscriber that empties the whole list mid-walk.
  auto& denied = QZBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>();
  std::vector<OnModuleScreenDeniedEvent::EventAction> all;
  int denials = 0;
  // Each lambda refers to the vector and not to an element, so it stays valid as the vector grows,
  // and at the publish it sees all four actions. The fourth runs first and unsubscribes the whole
  // set, so the other three get no turn and denials stops at 1.
  for (int i = 0; i < 4; ++i) {
    all.emplace_back([&](const std::string&) {
      ++denials;
      for (const auto& action : all) denied.Unsubscribe(action);
    });
    denied.Subscribe(all.back());
  }
  denied.Publish("QZGameSettings");
  EXPECT_EQ(denials, 1);
  EXPECT_EQ(denied.SubscriberCount(), 0u);
}

TEST_F(QZBaseEventAggregatorTest, ADestroyedReceiverIsNotCalledButStaysHeld) {
  auto* object = engine::SceneObject::Create("Listener");
  auto* receiver = object->AddComponent<ReceiverComponent>();
  auto* survivor = engine::SceneObject::Create("Survivor")->AddComponent<ReceiverComponent>();
  auto& granted = QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
  granted.Subscribe({receiver, &ReceiverComponent::OnKey});
  granted.Subscribe({survivor, &ReceiverComponent::OnKey});

  engine::Object::DestroyImmediate(object);
  granted.Publish("QZMyCenter");
  EXPECT_EQ(survivor->calls, 1);
  // Publishing passes over the destroyed receiver without pruning it, so it still counts beside
  // the survivor.
  EXPECT_EQ(granted.SubscriberCount(), 2u);
}

TEST_F(QZBaseEventAggregatorTest, AThrowingSubscriberIsLoggedAndTheOthersStillRun) {
  auto& granted = QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
  // Subscribed first so that its turn comes after the throwing lambda. In the opposite order A
  // would be logged even if the exception cut the walk short.
  granted.Subscribe({&a, &Receiver::OnKey});
  granted.Subscribe([](const std::string&) { throw std::runtime_error("handler broke"); });
  test::LogCapture log;
  granted.Publish("QZAccount");
  EXPECT_EQ(calls, (std::vector<std::string>{"A:QZAccount"}));
  EXPECT_TRUE(log.Contains("handler broke"));
}

TEST_F(QZBaseEventAggregatorTest, EventsCarryTheirCatalogueArguments) {
  std::string path;
  std::string page;
  QZBaseEventAggregator::GetEvent<OnWebViewMessageReceived>().Subscribe(
      [&](const std::string&, const std::string& p, const std::map<std::string, std::string>& args) {
        path = p;
        // at throws when the key is absent. The bus would log that and page would stay empty, so
        // the check below would still fail.
        page = args.at("page");
      });
  QZBaseEventAggregator::GetEvent<OnWebViewMessageReceived>().Publish("qz://open?page=news", "open",
                                                                      {{"page", "news"}});
  EXPECT_EQ(path, "open");
  EXPECT_EQ(page, "news");

  int clicked = 0;
  // The handler stores the action and does not run it, which lets the test show that a callable
  // passed as an event argument still works after the publish has returned.
  std::function<void()> click;
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
      [&](const std::string&, int order, engine::RectTransform*, const std::function<void()>& action) {
        if (order == 20) click = action;
      });
  // The rectangle may be null here because the handler ignores that argument. The order of 20 must
  // match the handler's condition, or click stays empty.
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Publish("QZGameSettings", 20, nullptr,
                                                                           [&] { ++clicked; });
  // Fatal because calling an empty std::function throws.
  ASSERT_TRUE(click);
  click();
  EXPECT_EQ(clicked, 1);

  using QZ::Base::GameSettings::OnGameSettingShouldEnable;
  using QZ::Base::GameSettings::QZGameSettingsProxySetting;
  // Starts at a value other than the published one, so the check below cannot pass unless the
  // handler ran.
  QZGameSettingsProxySetting enabled = QZGameSettingsProxySetting::SFX;
  QZBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Subscribe(
      [&](QZGameSettingsProxySetting setting) { enabled = setting; });
  QZBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Publish(QZGameSettingsProxySetting::Music);
  EXPECT_EQ(enabled, QZGameSettingsProxySetting::Music);
}

// The parent centre's registrations carry the UI types themselves: a button it can wire and a
// rectangle it can re-parent, with nothing to cast.
TEST(QZBaseEventAggregator, ServiceRegistrationsCarryButtonsAndRectangles) {
  engine::HeadlessHost host;
  engine::SceneObject* buttonObject = engine::SceneObject::Create("Big Placeholder 1");
  buttonObject->UseTransform<engine::RectTransform>();
  engine::Button* button = buttonObject->AddComponent<engine::Button>();
  engine::SceneObject* content = engine::SceneObject::Create("Small Placeholder 1");
  engine::RectTransform* rect = content->UseTransform<engine::RectTransform>();
  rect->SetSizeDelta({120, 40});

  // Shared by the two button events: one button published through each gives two equal entries,
  // and a missed event would leave one.
  std::vector<engine::Button*> buttons;
  engine::Vector2 contentSize;
  QZBaseEventAggregator::GetEvent<OnPrimaryServiceInitialized>().Subscribe(
      [&](const std::string&, int, engine::Button* b) { buttons.push_back(b); });
  QZBaseEventAggregator::GetEvent<OnCustomSecondaryServiceInitialized>().Subscribe(
      [&](const std::string&, int, engine::Button* b) { buttons.push_back(b); });
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
      [&](const std::string&, int, engine::RectTransform* r, const std::function<void()>&) {
        // Reads the size through the pointer it was given, so finding 120 by 40 below means that
        // the published rectangle itself arrived.
        contentSize = r->SizeDelta();
      });

  QZBaseEventAggregator::GetEvent<OnPrimaryServiceInitialized>().Publish("Big Placeholder 1", 90, button);
  QZBaseEventAggregator::GetEvent<OnCustomSecondaryServiceInitialized>().Publish("Custom", 95, button);
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Publish("Small Placeholder 1", 91, rect, [] {});
  EXPECT_EQ(buttons, (std::vector<engine::Button*>{button, button}));
  EXPECT_EQ(contentSize.x, 120.0f);
  EXPECT_EQ(contentSize.y, 40.0f);
}

// Traces and scripted waits hear of each publish by the event class's own name, before the
// subscribers run, and only when someone listens.
TEST_F(QZBaseEventAggregatorTest, APublishIsReportedToTheEngineByTheEventClassName) {
  auto& granted = QZBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>();
  std::vector<std::string> heard;
  granted.Subscribe([&heard](std::string key) { heard.push_back("subscriber " + key); });
  granted.Publish("quiet");
  // FindService only looks, while Service below makes the service available. Null here means that
  // a publish with no listener does not create it.
  EXPECT_EQ(host.GetWorld().FindService<engine::EventNotices>(), nullptr);

  host.GetWorld().Service<engine::EventNotices>().Raised.Add([&heard](std::string name) { heard.push_back(name); });
  granted.Publish("farm");
  // This event has no subscribers, yet it is expected in heard: the notice does not depend on
  // anyone having subscribed.
  QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Publish();
  EXPECT_EQ(heard, (std::vector<std::string>{"subscriber quiet", "OnModuleScreenGrantedEvent", "subscriber farm",
                                             "OnAllServicesDisabled"}));
}

}  // namespace

namespace {

class ScopedReceiver : public engine::Component {
  ENGINE_TYPE(ScopedReceiver, engine::Component)
 public:
  // Null until the test sets it, which must happen before an event can reach OnKey.
  std::vector<std::string>* calls = nullptr;
  void OnKey(const std::string& key) { calls->push_back("scoped:" + key); }
  // Connect returns a connection that ends the subscription, and binding that to the component's
  // lifetime removes the need for an explicit Unsubscribe.
  void Watch() {
    BindToLifetime(QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Connect({this, &ScopedReceiver::OnKey}));
  }
};

// A scoped subscription follows the bus's own rules while it lasts (newest first, a repeat moves
// it) and is taken off the list, not only skipped, once its component is gone.
TEST_F(QZBaseEventAggregatorTest, AScopedSubscriptionKeepsTheBusOrderAndEndsWithItsComponent) {
  auto& event = QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>();
  event.Subscribe({&a, &Receiver::OnKey});
  auto* receiver = engine::SceneObject::Create("receiver")->AddComponent<ScopedReceiver>();
  receiver->calls = &calls;
  receiver->Watch();
  {
    // A local connection ends at the closing brace, so b hears "one" but not "two".
    engine::ScopedConnection b_connection = event.Connect({&b, &Receiver::OnKey});
    event.Publish("one");
  }
  event.Publish("two");
  engine::Object::Destroy(receiver);
  // Destroy, unlike DestroyImmediate, is followed by a frame step so that the removal is complete
  // before "three" goes out.
  host.StepFrames(1);
  event.Publish("three");
  EXPECT_EQ(calls, (std::vector<std::string>{"B:one", "scoped:one", "A:one", "scoped:two", "A:two", "A:three"}));
  // Only a remains. Had the destroyed component been skipped but kept, as with a plain Subscribe,
  // the count would be 2.
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

}  // namespace
