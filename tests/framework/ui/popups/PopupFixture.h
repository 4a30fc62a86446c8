#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/FrameworkTypes.h"
#include "support/LogCapture.h"

namespace popuptest {

struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
  }
};

// A world on the shipped templates, with an event system and a scripted finger and back key, so that
// boxes are answered the way a child would answer them.
class PopupFixture : public ::testing::Test, private Registered {
 protected:
  engine::HeadlessHost host;
  std::shared_ptr<engine::ScriptedInputDevice> input = std::make_shared<engine::ScriptedInputDevice>();
  test::LogCapture log;

  void SetUp() override {
    engine::Input::SetDevice(input);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    host.StepFrames(1);
  }

  static engine::SceneObject* Box(const std::string& templateName) {
    return engine::ObjectFinder::Find(templateName + "(Clone)");
  }
  static engine::SceneObject* Part(engine::SceneObject* box, const std::string& path) {
    engine::Transform* found = box ? box->GetTransform()->Find(path) : nullptr;
    return found ? found->GetSceneObject() : nullptr;
  }
  static std::string TextOf(engine::SceneObject* box, const std::string& path) {
    engine::SceneObject* part = Part(box, path);
    auto* text = part ? part->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text at " + path + ">";
  }
  // Taps the middle of a button of the box and lets the click and the box's removal happen.
  void Tap(engine::SceneObject* box, const std::string& buttonPath) {
    engine::SceneObject* button = Part(box, buttonPath);
    ASSERT_NE(button, nullptr) << buttonPath;
    host.StepFrames(1);  // lets a new box's rectangles settle
    auto* rect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
    input->Tap(engine::RectTransformUtility::ScreenRect(*rect).Center());
    host.StepFrames(3);
  }
  void Back() {
    input->Back();
    host.StepFrames(2);
  }
};

}  // namespace popuptest
