/*
 * Checks the popup manager from request to answer: which template a configuration picks, how its
 * texts, header and background are filled in, and how the pressed button comes back as a bool. A
 * request goes in through ShowPopup, the box is found by template name, and a tap or the back key
 * closes it and runs the callbacks. Button one answers true; button two and the back key answer
 * false. The manager shows one box at a time, so a test that opens several in a row has to close
 * each before the next, or the later request joins the earlier box.
 */
#include "framework/ui/popups/QZGenericPopupManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/framework/ui/popups/PopupFixture.h"

using QZ::Base::UI::HeaderIcons;
using QZ::Base::UI::QZGenericPopupConfiguration;
using QZ::Base::UI::QZGenericPopupCustomConfiguration;
using QZ::Base::UI::QZGenericPopupManager;
using QZ::Base::UI::QZGenericPopupUI;

namespace {

class QZGenericPopupManagerTest : public popuptest::PopupFixture {
 protected:
  std::vector<bool> answers;
  QZGenericPopupManager::Callback Record() {
    return [this](bool buttonOne) { answers.push_back(buttonOne); };
  }
  // Builds a fresh value per call, so a test may change a field without touching other tests. The
  // scalable flag picks the template: true gives QZGenericPopup, false QZGenericPopupFixedSize.
  static QZGenericPopupConfiguration TwoButtons(bool scalable) {
    return {"Leave the game?", "Yes", "No", HeaderIcons::Bimble_Annoyed, scalable, false};
  }
};

TEST_F(QZGenericPopupManagerTest, OneButtonBoxShowsTheMessageHidesButtonTwoAndAnswersTrue) {
  QZGenericPopupManager::ShowPopup({"Something went wrong, please try again.", "OK", HeaderIcons::Quazo_Smile, true,
                                    false},
                                   Record());
  EXPECT_TRUE(QZGenericPopupManager::IsShowing());
  engine::SceneObject* box = Box("QZGenericPopup");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box, "Box/Message"), "Something went wrong, please try again.");
  EXPECT_EQ(TextOf(box, "Box/Button1/Text"), "OK");
  // Button two is part of the template and is switched off, not removed, so it can still be found
  // by its path.
  EXPECT_FALSE(Part(box, "Box/Button2")->ActiveSelf());
  auto* ui = box->GetComponent<QZGenericPopupUI>();
  // The expected colour is read from the box's own component, so recolouring the template does not
  // break the test.
  EXPECT_EQ(Part(box, "Background")->GetComponent<engine::Image>()->color, ui->_defaultColor);

  Tap(box, "Box/Button1");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(QZGenericPopupManager::IsShowing());
  EXPECT_EQ(Box("QZGenericPopup"), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(QZGenericPopupManagerTest, TwoButtonsChooseTheTemplateByScalingAndButtonTwoAnswersFalse) {
  struct Case {
    bool scalable;
    const char* templateName;
    const char* button;
    bool answer;
  };
  // The rows vary template and answer apart from each other: the first and third share a template
  // but press different buttons, and the second presses button two on the other template.
  const Case cases[] = {{false, "QZGenericPopupFixedSize", "Box/Button2", false},
                        {true, "QZGenericPopup", "Box/Button2", false},
                        {false, "QZGenericPopupFixedSize", "Box/Button1", true}};
  for (const Case& c : cases) {
    // The vector is shared by all passes, and the comparison below expects exactly one answer.
    answers.clear();
    QZGenericPopupConfiguration configuration = TwoButtons(c.scalable);
    configuration.IsTransparent = true;
    QZGenericPopupManager::ShowPopup(configuration, Record());
    engine::SceneObject* box = Box(c.templateName);
    ASSERT_NE(box, nullptr) << c.templateName;
    EXPECT_TRUE(Part(box, "Box/Button2")->ActiveSelf());
    EXPECT_EQ(TextOf(box, "Box/Button2/Text"), "No");
    EXPECT_EQ(Part(box, "Background")->GetComponent<engine::Image>()->color,
              box->GetComponent<QZGenericPopupUI>()->_transparentColor);
    Tap(box, c.button);
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.templateName << " " << c.button;
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
  }
}

TEST_F(QZGenericPopupManagerTest, HeaderIconsLoadTheirNamedSpritesAndNoneHidesTheHeader) {
  // The bound is written by hand, so an icon added past 8 is not covered until it is raised.
  for (int value = 0; value <= 8; ++value) {
    const auto icon = static_cast<HeaderIcons>(value);
    // No callback is passed here, so this also shows that a box can be opened and closed without
    // one.
    QZGenericPopupManager::ShowPopup({"Hello", "OK", icon, true, false});
    engine::SceneObject* box = Box("QZGenericPopup");
    ASSERT_NE(box, nullptr);
    engine::SceneObject* header = Part(box, "Box/Header/HeaderIcon");
    auto* image = header->GetComponent<engine::Image>();
    if (icon == HeaderIcons::None) {
      EXPECT_FALSE(header->ActiveSelf());
    } else {
      const std::string path = "PopupHeaderIcons/" + QZ::Base::UI::HeaderIconName(icon);
      EXPECT_TRUE(header->ActiveSelf()) << path;
      // The expected sprite comes from the same path as the shown one, so two failed loads would
      // compare equal as null. The next check rules that out. For example, Bimble_Annoyed loads
      // from "PopupHeaderIcons/Bimble_Annoyed".
      EXPECT_EQ(image->sprite, engine::Resources::Get().Load<engine::Sprite>(path)) << path;
      ASSERT_NE(image->sprite, nullptr) << path;
      EXPECT_EQ(image->sprite->GetRect().width, 128.0f) << path;
    }
    // Closes the box so that the next value opens its own. Otherwise the next request would join
    // this one and the old icon would be checked again.
    Back();
  }
  EXPECT_EQ(QZ::Base::UI::HeaderIconName(HeaderIcons::Bimble_Annoyed), "Bimble_Annoyed");
  // The missing None picture is not worth a warning.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(QZGenericPopupManagerTest, ACustomHeaderIsACopyOfTheCallersObjectUnderTheHeaderAnchor) {
  engine::SceneObject* badge = engine::SceneObject::Create("Badge");
  // The badge needs a RectTransform before it is handed over, since the configuration takes one
  // and the dynamic_cast below would give null for another kind of transform.
  badge->UseTransform<engine::RectTransform>()->SetSizeDelta({120, 120});
  badge->AddComponent<engine::Image>();
  QZGenericPopupManager::ShowPopup(
      QZGenericPopupCustomConfiguration{"Bind your account?", "Yes", "Later",
                                        dynamic_cast<engine::RectTransform*>(badge->GetTransform()), true, false},
      Record());
  engine::SceneObject* box = Box("QZGenericPopup");
  ASSERT_NE(box, nullptr);
  // The "(Clone)" suffix tells the copy from the caller's object, which keeps the plain name.
  engine::SceneObject* copy = Part(box, "Box/Header/Badge(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, badge);
  EXPECT_FALSE(Part(box, "Box/Header/HeaderIcon")->ActiveSelf());
  Tap(box, "Box/Button2");
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The box took its copy along when it closed; the caller's badge is still in the scene and still
  // the caller's.
  EXPECT_NE(engine::ObjectFinder::Find("Badge"), nullptr);
}

TEST_F(QZGenericPopupManagerTest, ASecondRequestJoinsTheShownBoxAndBothHearItsAnswerOnce) {
  std::vector<bool> second;
  QZGenericPopupManager::ShowPopup(TwoButtons(true), Record());
  // This request differs in text, button count and scaling, so whatever it changed in the shown
  // box would be seen in the checks that follow.
  QZGenericPopupManager::ShowPopup({"Another message", "OK", HeaderIcons::Quazo_Wave, false, false},
                                   [&second](bool answer) { second.push_back(answer); });
  engine::SceneObject* box = Box("QZGenericPopup");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Box("QZGenericPopupFixedSize"), nullptr);
  EXPECT_EQ(TextOf(box, "Box/Message"), "Leave the game?");

  Tap(box, "Box/Button1");
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The joined caller offered a single button, yet it hears the answer of the box that was really
  // shown.
  EXPECT_EQ(second, std::vector<bool>{true});
  host.StepFrames(5);
  // One answer each makes 2. Five more frames must not raise the sum.
  EXPECT_EQ(answers.size() + second.size(), 2u);
}

TEST_F(QZGenericPopupManagerTest, TheBackKeyAnswersFalseAndCloses) {
  QZGenericPopupManager::ShowPopup(TwoButtons(false), Record());
  host.StepFrames(1);
  Back();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(QZGenericPopupManager::IsShowing());
  EXPECT_EQ(Box("QZGenericPopupFixedSize"), nullptr);
}

TEST_F(QZGenericPopupManagerTest, ARequestFromInsideACallbackOpensANewBox) {
  std::vector<bool> follow;
  QZGenericPopupManager::ShowPopup(TwoButtons(true), [&](bool answer) {
    answers.push_back(answer);
    // The manager has to let go of the answered box before it runs the callbacks. If it still
    // counted as showing here, the request below would join a box that is closing.
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    QZGenericPopupManager::ShowPopup({"Are you sure?", "Yes", "No", HeaderIcons::Bimble_Happy, false, false},
                                     [&follow](bool again) { follow.push_back(again); });
  });
  Tap(Box("QZGenericPopup"), "Box/Button1");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(QZGenericPopupManager::IsShowing());
  engine::SceneObject* next = Box("QZGenericPopupFixedSize");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(TextOf(next, "Box/Message"), "Are you sure?");
  // By now the frames stepped in Tap have removed the first box, while the one opened from its
  // callback stays up.
  EXPECT_EQ(Box("QZGenericPopup"), nullptr);

  Tap(next, "Box/Button2");
  EXPECT_EQ(follow, std::vector<bool>{false});
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(QZGenericPopupManager::IsShowing());
}

TEST_F(QZGenericPopupManagerTest, ABoxThatWentWithItsSceneLeavesRoomForTheNext) {
  QZGenericPopupManager::ShowPopup(TwoButtons(true), Record());
  // Destroys the object behind the manager's back, as a scene change would, so no button or back
  // key closes it. The step that follows lets the removal take effect before the manager is asked.
  engine::Object::Destroy(Box("QZGenericPopup"));
  host.StepFrames(1);
  EXPECT_FALSE(QZGenericPopupManager::IsShowing());
  QZGenericPopupManager::ShowPopup(TwoButtons(true), Record());
  ASSERT_NE(Box("QZGenericPopup"), nullptr);
  Tap(Box("QZGenericPopup"), "Box/Button1");
  // A single answer after two requests shows that the first callback was dropped with its box: it
  // is neither called on the loss nor carried over to the new box.
  EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
