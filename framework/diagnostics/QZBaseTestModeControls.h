#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/core/Action.h"
#include "framework/core/IQZBaseInitializable.h"
#include "framework/diagnostics/QZBaseTestModeButton.h"
#include "framework/diagnostics/QZBaseTestModeData.h"
#include "framework/diagnostics/QZBaseTestModeTierSelector.h"
#include "framework/diagnostics/QZConsole.h"

namespace QZ::Base::TestMode::Services {

// The two looks of the test-mode toggle.
struct QZBaseTestModeButtonSettings {
  QZBaseTestModeButtonConfig enabledButtonConfig{"Test Mode: ON", engine::Color(0.2f, 0.7f, 0.3f, 1.0f)};
  QZBaseTestModeButtonConfig disabledButtonConfig{"Test Mode: OFF", engine::Color(0.7f, 0.2f, 0.2f, 1.0f)};
  const QZBaseTestModeButtonConfig& EnabledButtonConfig() const { return enabledButtonConfig; }
  const QZBaseTestModeButtonConfig& DisabledButtonConfig() const { return disabledButtonConfig; }

  static void Reflect(engine::Fields<QZBaseTestModeButtonSettings>& f) {
    f.Add("enabledButtonConfig", &QZBaseTestModeButtonSettings::enabledButtonConfig)
        .Add("disabledButtonConfig", &QZBaseTestModeButtonSettings::disabledButtonConfig);
  }
};

// The test-mode panel on the root of the "QZBaseTestModeControls" template: shows what test mode
// holds and reports the tester's three choices (toggle, close, another tier). It stores nothing
// itself. The tester drags it by any button; let go, it lies along the top edge or turned along a
// side edge, and it moves below the development console while that covers it.
class QZBaseTestModeControls : public engine::Component, public IQZBaseInitializable, public QZConsole::IQZConsoleListener {
  ENGINE_TYPE(QZBaseTestModeControls, engine::Component)

 public:
  // The console covers the top 1/2.3 of the panel.
  static constexpr float ConsoleHeightFactor = 2.3f;
  static constexpr float InDuration = 0.6f;
  static constexpr float OutDuration = 0.3f;
  // Moves run at this many units a second, and never take less than MinimumMoveDuration.
  static constexpr float MoveSpeed = 500.0f;
  static constexpr float MinimumMoveDuration = 2.0f;

  // The panel rectangle (C) and the content rectangle (K), each in its own local units.
  struct PanelBounds {
    float xMin = 0, xMax = 0, height = 0;
  };
  struct ContentBounds {
    float width = 0, height = 0, xMax = 0;
  };
  // Where the content rests: its anchored position (from the panel's top centre) and its turn in
  // degrees about the screen's normal (90 on the left edge, -90 on the right, 0 on top).
  struct RestingPlace {
    engine::Vector2 position;
    float turn = 0;
  };

  static void Reflect(engine::Fields<QZBaseTestModeControls>& f) {
    f.Add("modeToggleSettings", &QZBaseTestModeControls::modeToggleSettings)
        .Add("modeToggle", &QZBaseTestModeControls::modeToggle)
        .Add("closeButton", &QZBaseTestModeControls::closeButton)
        .Add("tierSelector", &QZBaseTestModeControls::tierSelector)
        .Add("contentTransform", &QZBaseTestModeControls::contentTransform);
  }

  QZBaseTestModeButtonSettings modeToggleSettings;
  engine::Ref<QZBaseTestModeButton> modeToggle;
  engine::Ref<QZBaseTestModeButton> closeButton;
  engine::Ref<QZBaseTestModeTierSelector> tierSelector;
  engine::Ref<engine::RectTransform> contentTransform;

  // Starts hidden and follows the console.
  void Initialize() override;
  void EnableControls();
  void DisableControls(bool immediately);
  void DisplayTestMode(const QZBaseTestModeData& record);

  void ClickTestModeToggle();
  void ClickCloseButton();
  // Reports a tier other than the one shown; choosing the shown one reports nothing.
  void SelectTier(QZBaseTestModeTierType tier);

  void HandleOnConsoleToggled(bool isVisible) override;

  // Dragging by a button: the pointer's screen point.
  void BeginDrag(engine::Vector2 screenPoint);
  void Drag(engine::Vector2 screenPoint);
  void EndDrag();

  // The resting place for a release at `p`.
  static RestingPlace ChooseRestingPlace(engine::Vector2 p, bool rotated, PanelBounds c, ContentBounds k);
  // Whether the console covers a resting place.
  static bool IsCoveredByConsole(const RestingPlace& place, PanelBounds c, ContentBounds k);
  // The nearer side edge just below the console band, for content now at `p`.
  static RestingPlace BelowConsole(engine::Vector2 p, PanelBounds c, ContentBounds k);
  static float MoveDuration(float distance);

  bool IsShown() const;
  bool DisplaysTestModeOn() const { return displayedEnabled; }
  QZBaseTestModeTierType DisplayedTier() const { return displayedTier; }
  const RestingPlace& LastRestingPlace() const { return lastResting; }
  bool HasConsoleMovedContent() const { return hasConsoleMovedContent; }
  const std::vector<QZBaseTestModeButton*>& AllButtons() const { return allButtons; }

  Action<> OnClickTestModeToggle;
  Action<> OnClickTestModeCloseButton;
  Action<QZBaseTestModeTierType> OnTierSelected;

 private:
  static bool ClicksIgnored(const QZBaseTestModeButton* button);
  PanelBounds Panel() const;
  ContentBounds Content() const;
  engine::Vector2 PanelPoint(engine::Vector2 screenPoint) const;
  void MoveTo(const RestingPlace& place);
  void MoveBelowConsole();
  engine::Routine AnimateIn();
  engine::Routine AnimateOut();

  engine::Ref<engine::RectTransform> controlsTransform;
  std::vector<QZBaseTestModeButton*> allButtons;
  engine::Vector2 dragPositionOffset;
  engine::Vector2 dragPosition;
  RestingPlace lastResting;
  bool hasConsoleMovedContent = false;
  engine::RoutineHandle animation;
  bool displayedEnabled = false;
  QZBaseTestModeTierType displayedTier = QZBaseTestModeTierType::Production;
};

}  // namespace QZ::Base::TestMode::Services
