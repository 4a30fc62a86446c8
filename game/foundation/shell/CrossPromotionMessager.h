#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace farm {

// The relay between the framework and the game: the framework says it has loaded, the intro screen
// asks for the parent centre's corner button to come in or go. It relays only while a relay
// component lives in a scene; without one every call does nothing.
class CrossPromotionMessager : public engine::Component {
  ENGINE_TYPE(CrossPromotionMessager, engine::Component)

 public:
  using Handler = engine::Event<>;
  bool IsBehaviour() const override { return false; }

  static CrossPromotionMessager* Instance();

  static Handler& OnFrameworkLoaded();
  static Handler& OnCPAnimIn();
  static Handler& OnCPAnimOut();
  static Handler& OnCPInstantIn();
  static Handler& OnCPInstantOut();

  static void FrameworkLoaded();
  // The framework has reported loaded in this run: a screen made after the report asks this
  // instead of waiting for a report that has already gone by.
  static bool HasFrameworkLoaded();
  static void CPAnimIn();
  static void CPAnimOut();
  static void CPInstantIn();

  void Awake() override;

 private:
  struct Shared : engine::WorldService {
    engine::Ref<CrossPromotionMessager> instance;
    Handler onFrameworkLoaded, onCPAnimIn, onCPAnimOut, onCPInstantIn, onCPInstantOut;
    bool frameworkLoaded = false;
  };
  static Shared& Current();
  static Shared* Find();  // none before the first use in this world
  static void RaiseWhileRelaying(Handler& handler);
};

}  // namespace farm
