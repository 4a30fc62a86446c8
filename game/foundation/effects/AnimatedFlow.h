#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace farm {

// A liquid stream between two machines. One StartToAnimate is one pulse: the stream appears,
// says so when its appear clip ends, and at once runs its disappear clip.
class AnimatedFlow : public engine::Component {
  ENGINE_TYPE(AnimatedFlow, engine::Component)

 public:
  enum class JamStates { Hidden = 0, ShowingAnimated = 1, Showing = 2, HiddenAnimated = 3 };

  static constexpr const char* kTextureProperty = "_MainTex";
  static constexpr float kAnimatorSpeed = 3.0f;

  static void Reflect(engine::Fields<AnimatedFlow>& f) {
    f.Add("flowAppearAnimator", &AnimatedFlow::flowAppearAnimator)
        .Add("flowDisappearAnimator", &AnimatedFlow::flowDisappearAnimator)
        .Add("flowMeshes", &AnimatedFlow::flowMeshes)
        .Add("uvScrollSpeed", &AnimatedFlow::uvScrollSpeed)
        .Method("StartToAnimate", &AnimatedFlow::StartToAnimateMessage)
        .Method("HideJam", &AnimatedFlow::HideJam)
        .Method("AnimationFinishedCallback", &AnimatedFlow::AnimationFinishedCallback);
  }

  engine::Event<> OnJamAppeared;
  engine::Ref<engine::Animator> flowAppearAnimator;
  engine::Ref<engine::Animator> flowDisappearAnimator;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> flowMeshes;
  engine::Vector2 uvScrollSpeed{0.5f, 0.0f};
  JamStates currentState = JamStates::Hidden;

  // False, changing nothing, while a pulse runs.
  bool StartToAnimate();
  void HideJam();
  void SetJamColor(engine::Color color);
  // Sent by the end of each flow clip.
  void AnimationFinishedCallback();

  void Start() override;
  void Update() override;

 private:
  void StartToAnimateMessage() { StartToAnimate(); }
};

}  // namespace farm
