/*
 * Follows reports from native code to the game, either as messages addressed by object and method
 * name or as alerts that report the pressed button. Both are held back until the next frame and
 * then handled on the main thread, so the tests look before and after StepFrames. An alert may
 * also report through a message, in which case the button index arrives as text.
 */
#include "engine/platform/NativeMessagesService.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeAlertService.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Records each value with the thread that delivered it, so tests can check order and thread. The
// lists have no lock and rely on delivery happening on one thread.
class NativeReceiver : public Component {
  ENGINE_TYPE(NativeReceiver, Component)
 public:
  std::vector<std::string> received;
  std::vector<std::thread::id> threads;
  void OnAlertClosed(const std::string& value) {
    received.push_back(value);
    threads.push_back(std::this_thread::get_id());
  }
  // Senders name the method as text, so it has to be registered here to be found.
  static void Reflect(Fields<NativeReceiver>& f) { f.Method("OnAlertClosed", &NativeReceiver::OnAlertClosed); }
};

TEST(NativeMessages, ReachEveryComponentOfTheNamedObjectInTheNextFrameInOrder) {
  HeadlessHost host;
  SceneObject* target = SceneObject::Create("QZUpdater");
  auto* first = target->AddComponent<NativeReceiver>();
  auto* second = target->AddComponent<NativeReceiver>();
  SceneObject::Create("Other")->AddComponent<NativeReceiver>();

  NativeMessages::Send("QZUpdater", "OnAlertClosed", "0");
  // Both messages wait for the same frame, and each component gets them in the order sent.
  NativeMessages::Send("QZUpdater", "OnAlertClosed", "1");
  EXPECT_TRUE(first->received.empty());
  host.StepFrames(1);
  EXPECT_EQ(first->received, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(second->received, (std::vector<std::string>{"0", "1"}));
}

TEST(NativeMessages, SentFromAnotherThreadTheyArriveOnTheMainThread) {
  HeadlessHost host;
  auto* receiver = SceneObject::Create("QZPermissionCallBackIOS")->AddComponent<NativeReceiver>();
  auto& service = host.GetWorld().Service<NativeMessagesService>();
  std::thread native([&service] {
    for (int i = 0; i < 50; ++i) service.Send("QZPermissionCallBackIOS", "OnAlertClosed", std::to_string(i));
  });
  // Joining first makes the pending count definite: all 50 messages are queued and none has been
  // delivered, because no frame has run.
  native.join();
  EXPECT_EQ(service.PendingCount(), 50u);
  host.StepFrames(1);
  ASSERT_EQ(receiver->received.size(), 50u);
  EXPECT_EQ(receiver->received.front(), "0");
  EXPECT_EQ(receiver->received.back(), "49");
  for (auto id : receiver->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(NativeMessages, AMissingObjectOrMethodIsLogged) {
  HeadlessHost host;
  SceneObject* hidden = SceneObject::Create("Hidden");
  auto* receiver = hidden->AddComponent<NativeReceiver>();
  // An inactive object is treated like a missing one: the receiver exists, but the log reports no
  // active object and nothing is delivered.
  hidden->SetActive(false);
  // Active but without components, so the object is found and only the method lacks a receiver.
  SceneObject::Create("Deaf");
  test::LogCapture log;
  NativeMessages::Send("Nowhere", "OnAlertClosed", "0");
  NativeMessages::Send("Hidden", "OnAlertClosed", "0");
  NativeMessages::Send("Deaf", "OnAlertClosed", "0");
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("no active object named \"Nowhere\""));
  EXPECT_TRUE(log.Contains("no active object named \"Hidden\""));
  EXPECT_TRUE(log.Contains("SendMessage OnAlertClosed has no receiver"));
  EXPECT_TRUE(receiver->received.empty());
}

TEST(NativeAlert, ThePressedButtonIsReportedInTheNextFrame) {
  HeadlessHost host;
  auto& alerts = host.GetWorld().Service<NativeAlertService>();
  std::vector<int> pressed;
  const int id = NativeAlert::Show("Update", "A new version is out", {"Okay", "Cancel"},
                                   [&](int button) { pressed.push_back(button); });
  // 0 is the answer for a refused alert, so a shown one must have another id.
  EXPECT_NE(id, 0);
  ASSERT_TRUE(NativeAlert::IsShowing());
  EXPECT_EQ(alerts.Front()->title, "Update");
  EXPECT_EQ(alerts.Front()->buttons, (std::vector<std::string>{"Okay", "Cancel"}));

  // Two buttons have the indexes 0 and 1. Pressing 2 is refused and leaves the alert up for the
  // next press.
  EXPECT_FALSE(alerts.Press(2));
  EXPECT_TRUE(alerts.Press(1));
  EXPECT_FALSE(NativeAlert::IsShowing());
  // The press takes the alert down at once, but its callback waits for the frame.
  EXPECT_TRUE(pressed.empty());
  host.StepFrames(1);
  EXPECT_EQ(pressed, std::vector<int>{1});
  EXPECT_FALSE(alerts.Press(0));
}

TEST(NativeAlert, CanReportAsANativeMessageAndStacksWithTheNewestInFront) {
  HeadlessHost host;
  auto* updater = SceneObject::Create("QZUpdater")->AddComponent<NativeReceiver>();
  auto& alerts = host.GetWorld().Service<NativeAlertService>();
  NativeAlert::Show("First", "", {"Okay"}, "QZUpdater", "OnAlertClosed");
  NativeAlert::Show("Second", "", {"Okay", "Cancel"}, "QZUpdater", "OnAlertClosed");
  EXPECT_EQ(alerts.Front()->title, "Second");
  // Each press goes to the alert in front: 1 answers "Second", which uncovers "First", and 0
  // answers that. The receiver therefore sees "1" before "0", the order of the presses and not of
  // the Show calls.
  alerts.Press(1);
  alerts.Press(0);
  host.StepFrames(1);
  EXPECT_EQ(updater->received, (std::vector<std::string>{"1", "0"}));
}

TEST(NativeAlert, NeedsOneToThreeButtons) {
  HeadlessHost host;
  test::LogCapture log;
  // Zero and four buttons lie just outside the allowed range; each is refused with 0 and one log
  // line, which makes the two counted below.
  EXPECT_EQ(NativeAlert::Show("t", "m", {}, [](int) {}), 0);
  EXPECT_EQ(NativeAlert::Show("t", "m", {"a", "b", "c", "d"}, [](int) {}), 0);
  EXPECT_FALSE(NativeAlert::IsShowing());
  EXPECT_EQ(log.CountContaining("one to three buttons"), 2);
}

}  // namespace
