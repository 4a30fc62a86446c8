/*
 * Places an animal at the start of a path and, when its machine becomes visible, walks it along
 * and has it greet. The machine's event leads to WalkOntoScreen, whose tween plays the greeting
 * when it completes.
 */
#include "game/farm/characters/AnimalWalkOntoScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace farm {

void AnimalWalkOntoScreen::Awake() {
  if (machine) Listen(machine->OnMakingMachineVisible, [this] { WalkOntoScreen(); });
}

void AnimalWalkOntoScreen::MoveAnimalToStartPosition() {
  if (walkIntoScreenPath.empty() || !walkIntoScreenPath.front()) {
    engine::Log::Warning(GetSceneObject()->Name() + " doesn't have a walking path. - AnimalWalkOntoScreen");
    return;
  }
  GetTransform()->SetPosition(walkIntoScreenPath.front()->Position());
}

void AnimalWalkOntoScreen::WalkOntoScreen() {
  std::vector<engine::Vector3> points;
  for (const auto& point : walkIntoScreenPath) {
    if (point) points.push_back(point->Position());
  }
  // With no usable point there is no walk, and so no greeting either.
  if (points.empty()) return;
  if (animal) animal->PlayAnimation(AnimalAnimationType::Walk);
  // The component may be gone when the tween completes, so the callback holds a Ref and tests it.
  engine::Ref<AnimalWalkOntoScreen> self(this);
  engine::Tweens::Path(GetTransform(), points, walkIntoScreenDuration).SetTarget(GetSceneObject()).OnComplete([self] {
    if (!self || !self->animal) return;
    self->animal->PlayAnimation(AnimalAnimationType::Hello);
    self->animal->PlaySound(AnimalVoiceType::Hi);
  });
}

}  // namespace farm
