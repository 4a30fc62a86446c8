#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

// A cow state: it knows the cow's clips and may play one clip and one sound when it starts.
class AiCowState : public AiBaseState {
 public:
  explicit AiCowState(CowAnimationStates clip = CowAnimationStates::None, std::string sound = {})
      : startClip(clip), startSound(std::move(sound)) {}

  engine::Ref<CowAnimation> cowAnimation;
  CowAnimationStates startClip;
  std::string startSound;

  void Initialize(engine::SceneObject* brain) override {
    AiBaseState::Initialize(brain);
    cowAnimation = engine::Ref<CowAnimation>(brain->GetComponent<CowAnimation>());
  }
  void Start() override {
    SwitchClip(startClip);
    if (!startSound.empty()) MinigameSoundPlayer::Play(startSound);
  }

 protected:
  void SwitchClip(CowAnimationStates clip) {
    if (cowAnimation && clip != CowAnimationStates::None) cowAnimation->SwitchState(clip);
  }
};

}  // namespace farm
