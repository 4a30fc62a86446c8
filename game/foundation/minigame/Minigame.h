#pragma once
#include "engine/core/Component.h"
#include "game/foundation/economy/MinigameTypes.h"

namespace farm {

// The scene's minigame: names its kind, shows the home button once the page has turned away,
// and saves before it leaves the scene.
class Minigame : public engine::Component {
  ENGINE_TYPE(Minigame, engine::Component)

 public:
  static void Reflect(engine::Fields<Minigame>& f) { f.Add("MinigameType", &Minigame::MinigameType); }

  MinigameTypes MinigameType = MinigameTypes::Bread;

  static Minigame* Instance();

  // Hides the home button, saves and loads the farm yard.
  void OnGoToNextScene();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAnimatedOut();
  void OnHomeButtonTapped();
  static void SaveAndHide();
};

class MinigameBread : public Minigame {
  ENGINE_TYPE(MinigameBread, Minigame)
};

class MinigameSalad : public Minigame {
  ENGINE_TYPE(MinigameSalad, Minigame)
};

}  // namespace farm
