#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "modules/mycenter/example/ServiceExampleBase.h"

namespace QZ::MyCenter::Example {

// The sample scene's driver: launches the framework, shows the centre's open button and lets a
// developer add placeholder services (key O, or the primary-service control) and remove them (key I).
class QZMyCenterExample : public engine::Component {
  ENGINE_TYPE(QZMyCenterExample, engine::Component)

 public:
  inline static const std::string LaunchedMessage =
      "Framework Initialized, you can press O or I to add or remove services on the UI for testing.";
  static constexpr int FirstOrder = 90;

  static void Reflect(engine::Fields<QZMyCenterExample>& f) {
    f.Method("AddPrimaryService", &QZMyCenterExample::AddPrimaryService)
        .Method("RemovePrimaryService", &QZMyCenterExample::RemovePrimaryService);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AddSecondaryService();
  void RemoveSecondaryService();
  void AddPrimaryService();
  void RemovePrimaryService();

  size_t SecondaryCount() const { return secondaryServices.size(); }
  size_t PrimaryCount() const { return primaryServices.size(); }

 private:
  void HandleOnUtilitiesAndModulesLaunched();

  std::vector<std::unique_ptr<ServiceExampleBase>> primaryServices;
  std::vector<std::unique_ptr<ServiceExampleBase>> secondaryServices;
};

// A sample button that changes the scene.
class ExampleChangeSceneButton : public engine::Component {
  ENGINE_TYPE(ExampleChangeSceneButton, engine::Component)

 public:
  static void Reflect(engine::Fields<ExampleChangeSceneButton>& f) {
    f.Method("GoToSceneScene", &ExampleChangeSceneButton::GoToSceneScene);
  }

  bool IsBehaviour() const override { return false; }

  void GoToSceneScene(std::string sceneName);
};

}  // namespace QZ::MyCenter::Example
