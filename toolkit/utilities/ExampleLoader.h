#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QZCommon {

class Loader;

// The examples' use of the loader: every example scene but the menu gets the back button scene.
class ExampleLoader : public engine::Component {
  ENGINE_TYPE(ExampleLoader, engine::Component)

 public:
  static constexpr const char* menuSceneName = "allexamples";
  static constexpr const char* backButtonSceneName = "backbutton";

  static void LoadScene(const std::string& name);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnLoadAdditionalScenes(Loader* loader);
  engine::EventToken subscription_;
};

}  // namespace QZCommon
