#pragma once
#include <memory>

#include "engine/math/Color32.h"

#include "engine/render/Texture.h"

namespace engine {

// A texture cameras draw into: 8-bit RGBA on the GPU side only, with a depth buffer and
// multisampling as settings. The pixels exist from Create (or first use) until Release.
class RenderTexture : public Texture {
 public:
  // A size outside 1..kMaxSize or a bad depth logs an error and is corrected to the nearest valid value.
  RenderTexture(int width, int height, int depth = 24);
  ~RenderTexture() override;

  // Bits of the depth buffer: 0, 16, 24 or 32.
  int Depth() const { return depth_; }
  bool SetDepth(int bits);
  // Samples per pixel: 1, 2, 4 or 8. Fixed once created.
  int AntiAliasing() const { return antiAliasing_; }
  bool SetAntiAliasing(int samples);

  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // Every pixel of the GPU side set to `color` (what a camera clear does).
  void Clear(Color32 color);

  // The texture that ReadPixels reads from; none means the screen.
  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(const std::shared_ptr<RenderTexture>& texture);

 protected:
  void PrepareGpu() override { Create(); }

 private:
  int depth_ = 24;
  int antiAliasing_ = 1;
  bool created_ = false;
};

}  // namespace engine
