#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace QZ::MyCenter::Example {

// The sample services' own page: a title and a close button that hides it.
class ExampleServiceOverlay : public engine::Component {
  ENGINE_TYPE(ExampleServiceOverlay, engine::Component)

 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> closeButton;

  static void Reflect(engine::Fields<ExampleServiceOverlay>& f) {
    f.Add("titleText", &ExampleServiceOverlay::titleText).Add("closeButton", &ExampleServiceOverlay::closeButton);
  }

  bool IsBehaviour() const override { return false; }

  // Kept across scenes and hidden until the service's button asks for it.
  void Initialize(const std::string& name);
  void Show();
  void Hide();
};

}  // namespace QZ::MyCenter::Example
