#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace farm {

class FarmLoader;

// The map scene's shell: the advert between screens, the home button back to the intro and the
// coin counter, shown once the page has turned away.
class MapScreen : public engine::Component {
  ENGINE_TYPE(MapScreen, engine::Component)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnPageTurnedAway();
  void OnHomeButtonTapped();

 private:
  engine::EventToken pageTurnedAway;
};

}  // namespace farm
