/*
 * Drives the message box through its static calls in a headless world and answers it with scripted
 * taps, the back key or Close(). A test opens a box, finds the object by its template name, taps a
 * button through the fixture and then compares the answers that the callbacks recorded. The
 * request that opens a box settles its template and texts, while requests made as it shows just
 * add their callbacks to it. The recorders write into the fixture, which gtest builds anew for
 * every test, so loops inside one test must reset them between passes.
 */
#include "framework/ui/popups/QZGenericMessagePopUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/framework/ui/popups/PopupFixture.h"

using QZ::Base::UI::QZGenericMessagePopUp;

namespace {

class QZGenericMessagePopUpTest : public popuptest::PopupFixture {
 protected:
  int oneButtonCalls = 0;
  std::vector<bool> twoButtonAnswers;
  // The callback holds a pointer to the fixture, so it is valid only while the test that made it
  // runs.
  QZ::Base::Callback<> CountOne() {
    return [this] { ++oneButtonCalls; };
  }
  QZ::Base::Callback<bool> RecordTwo() {
    return [this](bool buttonOne) { twoButtonAnswers.push_back(buttonOne); };
  }
};

TEST_F(QZGenericMessagePopUpTest, EachRequestUsesItsTemplate) {
  struct Case {
    const char* templateName;
    std::function<void()> show;
    const char* button;
  };
  const Case cases[] = {
      {"QZGenericOneButtonMessagePopUp", [] { QZGenericMessagePopUp::Show("Saved", "OK"); }, "Box/Button"},
      {"QZGenericOneButtonMessagePopUpFixedSize", [] { QZGenericMessagePopUp::ShowFixedSize("Saved", "OK"); },
       "Box/Button"},
      {"QZGenericTwoButtonsMessagePopUp", [] { QZGenericMessagePopUp::ShowTwoButton("Opt out?", "Yes", "No"); },
       "Box/Button1"},
      {"QZGenericTwoButtonsMessagePopUpFixedSize",
       [] { QZGenericMessagePopUp::ShowTwoButtonFixedSize("Opt out?", "Yes", "No"); }, "Box/Button1"},
  };
  // A pass must end with its box closed. A box still open would take the next request as a joiner,
  // and the next template would never appear.
  for (const Case& c : cases) {
    c.show();
    engine::SceneObject* box = Box(c.templateName);
    ASSERT_NE(box, nullptr) << c.templateName;
    EXPECT_TRUE(QZGenericMessagePopUp::IsActiveAndVisible());
    EXPECT_EQ(QZGenericMessagePopUp::instance(), box->GetComponent<QZGenericMessagePopUp>());
    // Tap steps one frame before the touch and three after it, which covers both the click and the
    // removal, so the box can be looked up as gone right away.
    Tap(box, c.button);
    EXPECT_EQ(Box(c.templateName), nullptr) << c.templateName;
    EXPECT_FALSE(QZGenericMessagePopUp::IsActiveAndVisible());
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(QZGenericMessagePopUpTest, OneButtonBoxShowsItsTextsAndCallsBackOnThePress) {
  QZGenericMessagePopUp::Show("Test mode is on", "OK", CountOne());
  engine::SceneObject* box = Box("QZGenericOneButtonMessagePopUp");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box, "Box/Message"), "Test mode is on");
  EXPECT_EQ(TextOf(box, "Box/Button/Text"), "OK");
  Tap(box, "Box/Button");
  EXPECT_EQ(oneButtonCalls, 1);
}

TEST_F(QZGenericMessagePopUpTest, TwoButtonBoxAnswersWithThePressedButton) {
  for (const auto& [button, answer] : {std::pair{"Box/Button1", true}, std::pair{"Box/Button2", false}}) {
    // Both passes share the vector. Without the reset the second would compare {true, false} with
    // {false}.
    twoButtonAnswers.clear();
    QZGenericMessagePopUp::ShowTwoButton("Stop sharing data?", "Yes", "No", RecordTwo());
    engine::SceneObject* box = Box("QZGenericTwoButtonsMessagePopUp");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "Box/Button1/Text"), "Yes");
    EXPECT_EQ(TextOf(box, "Box/Button2/Text"), "No");
    Tap(box, button);
    // Comparing whole vectors checks the number of calls as well as the value: a callback run
    // twice would fail here.
    EXPECT_EQ(twoButtonAnswers, std::vector<bool>{answer}) << button;
  }
}

TEST_F(QZGenericMessagePopUpTest, RequestsWhileABoxShowsJoinItAndKeepItsTexts) {
  QZGenericMessagePopUp::Show("First", "OK", CountOne());
  QZGenericMessagePopUp::Show("Second", "Fine", CountOne());
  engine::SceneObject* box = Box("QZGenericOneButtonMessagePopUp");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box, "Box/Message"), "First");
  EXPECT_EQ(TextOf(box, "Box/Button/Text"), "OK");
  Tap(box, "Box/Button");
  EXPECT_EQ(oneButtonCalls, 2);
  // Extra frames after the box has gone would show a callback that is kept and run a second time.
  host.StepFrames(3);
  EXPECT_EQ(oneButtonCalls, 2);
}

TEST_F(QZGenericMessagePopUpTest, ClosingWithoutAnAnswerTellsTwoButtonCallersNo) {
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"back key", [this] { Back(); }},
      {"Close", [] { QZGenericMessagePopUp::Close(); }},
  };
  for (const Case& c : cases) {
    twoButtonAnswers.clear();
    oneButtonCalls = 0;
    // The two-button request comes first and so decides the template. The one-button request joins
    // it, and its callback takes no answer, just the news that the box closed.
    QZGenericMessagePopUp::ShowTwoButton("Leave?", "Yes", "No", RecordTwo());
    QZGenericMessagePopUp::Show("joined", "OK", CountOne());
    host.StepFrames(1);
    c.close();
    // In the Close pass no frame runs between the call and these checks, so the callbacks must
    // run, and the visible state must drop, inside Close() itself. The object may stay until the
    // next frame, which is why its lookup waits for the step below.
    EXPECT_EQ(twoButtonAnswers, std::vector<bool>{false}) << c.name;
    EXPECT_EQ(oneButtonCalls, 1) << c.name;
    EXPECT_FALSE(QZGenericMessagePopUp::IsActiveAndVisible()) << c.name;
    host.StepFrames(1);
    EXPECT_EQ(Box("QZGenericTwoButtonsMessagePopUp"), nullptr) << c.name;
  }
}

TEST_F(QZGenericMessagePopUpTest, ThePressOfAOneButtonBoxAnswersJoinedTwoButtonCallersNo) {
  QZGenericMessagePopUp::Show("Done", "OK", CountOne());
  QZGenericMessagePopUp::ShowTwoButton("Again?", "Yes", "No", RecordTwo());
  Tap(Box("QZGenericOneButtonMessagePopUp"), "Box/Button");
  EXPECT_EQ(oneButtonCalls, 1);
  // The lone button is no "Yes" to a question that was never shown, so the joined caller hears
  // false although a button was pressed.
  EXPECT_EQ(twoButtonAnswers, std::vector<bool>{false});
}

TEST_F(QZGenericMessagePopUpTest, CloseWithoutABoxDoesNothing) {
  QZGenericMessagePopUp::Close();
  EXPECT_FALSE(QZGenericMessagePopUp::IsActiveAndVisible());
  EXPECT_EQ(QZGenericMessagePopUp::instance(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(QZGenericMessagePopUpTest, ARequestFromInsideACallbackOpensANewBox) {
  QZGenericMessagePopUp::ShowTwoButton("Opt out?", "Yes", "No", [this](bool answer) {
    twoButtonAnswers.push_back(answer);
    // This runs while the first box is being answered. The new request must not join that box, or
    // its message would never show.
    QZGenericMessagePopUp::Show("You opted out.", "OK", CountOne());
  });
  Tap(Box("QZGenericTwoButtonsMessagePopUp"), "Box/Button1");
  EXPECT_EQ(twoButtonAnswers, std::vector<bool>{true});
  engine::SceneObject* next = Box("QZGenericOneButtonMessagePopUp");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(TextOf(next, "Box/Message"), "You opted out.");
  Tap(next, "Box/Button");
  EXPECT_EQ(oneButtonCalls, 1);
  // The second box's press must not reach the first box's callback again, so the list still holds
  // its single answer.
  EXPECT_EQ(twoButtonAnswers, std::vector<bool>{true});
}

}  // namespace
