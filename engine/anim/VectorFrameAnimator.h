#pragma once
#include <memory>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/core/Component.h"

namespace engine {

class VectorRenderer;

// Shows one of a list of vector frames on the VectorRenderer of its object:
// the frame at floor(frameIndex) modulo the frame count. Set through the
// functions, a change shows at once; written to the fields directly, it shows
// in the frame's animation update. Enabling the animator reloads its frames.
class VectorFrameAnimator : public Component {
  ENGINE_TYPE(VectorFrameAnimator, Component)
 public:
  std::vector<std::shared_ptr<VectorAsset>> frames;
  float frameIndex = 0.0f;

  static void Reflect(Fields<VectorFrameAnimator>& f) {
    f.Add("frames", &VectorFrameAnimator::frames).Add("frameIndex", &VectorFrameAnimator::frameIndex);
  }

  int FrameCount() const { return static_cast<int>(frames.size()); }
  const std::vector<std::shared_ptr<VectorAsset>>& Frames() const { return frames; }
  void SetFrames(std::vector<std::shared_ptr<VectorAsset>> newFrames);
  float FrameIndex() const { return frameIndex; }
  void SetFrameIndex(float index);
  // The frame floor(frameIndex) modulo the count selects; -1 without frames.
  int CurrentFrame() const;
  const std::shared_ptr<VectorAsset>& CurrentAsset() const;

  // Shows the selected frame again, whatever is shown now.
  void Reload();
  // Shows the selected frame when it differs from the one last shown; called by the animation service.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  bool IsBehaviour() const override { return false; }

 private:
  void Show(bool force);
  VectorRenderer* Renderer();

  std::weak_ptr<VectorAsset> shown_;
  bool shownAny_ = false;
  bool warnedNoRenderer_ = false;
};

}  // namespace engine
