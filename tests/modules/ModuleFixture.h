#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/serial/DateTime.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/FrameworkTypes.h"
#include "modules/ModuleTypes.h"
#include "support/LogCapture.h"

namespace moduletest {

struct Registered {
  Registered() {
    engine::RegisterEngineTypes();
    QZ::RegisterFrameworkTypes();
    QZ::RegisterModuleTypes();
  }
};

// A world on the shipped templates with the framework's log written, an event system, a finger
// through the UI driver and the calendar stopped in the middle of 2026.
class ModuleFixture : public ::testing::Test, private Registered {
 protected:
  ModuleFixture() : host(Config()), ui(host) {
    engine::DateTime::SetClock([] { return engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc); });
    engine::Screen::SetSize(1920, 1080);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    host.StepFrames(1);
  }

  static engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    return config;
  }

  // Replaces the shipped runtime configuration; call before anything reads it.
  static void UseRuntimeData(const std::string& json) {
    engine::Resources::Get().Add("QZBaseRuntimeData", std::make_shared<engine::TextAsset>(json),
                                 engine::TextAsset::StaticAssetType());
  }

  // Lets an open parental lock finish scaling in, then types the digits on its keypad; false when a
  // key was not there to press.
  bool TypeIntoLock(const std::string& digits) {
    host.StepSeconds(0.6);
    const std::string keypad = std::string("QZParentsLock(Clone)/UI/") +
                               (engine::Screen::Width() > engine::Screen::Height() ? "Landscape" : "Portrait") +
                               "/Panel/Keypad/Key";
    for (char digit : digits) {
      if (!ui.Click(keypad + digit)) return false;
    }
    return true;
  }

  engine::HeadlessHost host;
  test::LogCapture log;
  engine::UiDriver ui;
};

}  // namespace moduletest
