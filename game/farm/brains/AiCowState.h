#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/foundation/shell/Helper.h"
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

// A cow state that ends by itself after a fixed time; the timer is cancelled after the completion
// is raised, so a cancelled run never fires later.
class AiCowStateTimed : public AiCowState {
 public:
  AiCowStateTimed(CowAnimationStates clip, std::string sound, float seconds)
      : AiCowState(clip, std::move(sound)), duration(seconds) {}

  float duration;
  Helper::InvokeHandle activeInvoke;

  void Start() override {
    AiCowState::Start();
    activeInvoke = Helper::Invoke(brainObject.Get(), [this] { Complete(false); }, duration);
  }
  void Complete(bool wasCanceled) override {
    AiCowState::Complete(wasCanceled);
    Helper::CancelInvoke(activeInvoke);
    activeInvoke = {};
  }
};

}  // namespace farm
