#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/starter/IQZStarterInitializable.h"

namespace QZ::Starter {

// The place for a build platform's own start-up steps; it has none here, so it reports at once.
class QZStarterBuildPlatformSpecification : public engine::Component, public IQZStarterInitializable {
  ENGINE_TYPE(QZStarterBuildPlatformSpecification, engine::Component)

 public:
  bool IsBehaviour() const override { return false; }

  engine::Event<> OnProcessBuildPlatformPostSteps;

  void Initialize() override { OnProcessBuildPlatformPostSteps.Raise(); }
};

}  // namespace QZ::Starter
