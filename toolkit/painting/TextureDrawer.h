#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace engine {
class MeshCollider;
}

namespace QZCommon {

enum class DrawingType { DrawOver = 0, CutOut = 1, Restore = 2, Stamp = 3, Rainbow = 4 };
// How many probe rays the router casts around a hit so that a stamp crosses mesh seams.
enum class MultiTextureQuality { Off = 0, Low = 1, High = 2 };

const char* DrawingTypeName(DrawingType type);

// Paints with a finger on its object's texture. Works on a CPU copy of the texture (8-bit RGBA)
// and, once per frame after all updates, sends only the changed rectangle to the GPU texture
// through the painting plug-in. Touches come from the painting router as texel points.
class TextureDrawer : public engine::Component {
  ENGINE_TYPE(TextureDrawer, engine::Component)

 public:
  // Stamps since the last upload and the box of their corners; clean is (int max, int max, 0, 0).
  struct DirtyRectangle {
    int smallX = kClean;
    int smallY = kClean;
    int bigX = 0;
    int bigY = 0;
    int drawChanges = 0;
    // The size of the last upload.
    int totalWidth = 0;
    int totalHeight = 0;
    static constexpr int kClean = 2147483647;
  };

  QZCommon::DrawingType drawingType = QZCommon::DrawingType::DrawOver;
  // None paints on the material's texture named textureName.
  std::shared_ptr<engine::Texture2D> initTexture;
  std::string textureName = "_MainTex";
  std::shared_ptr<engine::Texture2D> stampTexture;
  bool useCustomColor = false;
  engine::Color customColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool drawOnEmpty = true;
  // Joins the points of a moving finger with ten stamps.
  bool drawLine = true;
  bool alphaBlend = true;
  // The painting starts empty: Restore then fades towards transparent.
  bool emptyTexture = false;
  QZCommon::MultiTextureQuality _multiTextureQuality = QZCommon::MultiTextureQuality::Off;
  // None means the main camera.
  engine::Ref<engine::Camera> _cameraToUse;

  static void Reflect(engine::Fields<TextureDrawer>& fields) {
    fields.Add("drawingType", &TextureDrawer::drawingType)
        .Add("initTexture", &TextureDrawer::initTexture)
        .Add("textureName", &TextureDrawer::textureName)
        .Add("stampTexture", &TextureDrawer::stampTexture)
        .Add("useCustomColor", &TextureDrawer::useCustomColor)
        .Add("customColor", &TextureDrawer::customColor)
        .Add("drawOnEmpty", &TextureDrawer::drawOnEmpty)
        .Add("drawLine", &TextureDrawer::drawLine)
        .Add("alphaBlend", &TextureDrawer::alphaBlend)
        .Add("emptyTexture", &TextureDrawer::emptyTexture)
        .Add("_multiTextureQuality", &TextureDrawer::_multiTextureQuality)
        .Add("_cameraToUse", &TextureDrawer::_cameraToUse);
  }

  QZCommon::DrawingType DrawingType() const { return drawingType; }
  void SetDrawingType(QZCommon::DrawingType type) { drawingType = type; }
  bool DrawOnEmpty() const { return drawOnEmpty; }
  void SetDrawOnEmpty(bool value) { drawOnEmpty = value; }
  bool AlphaBlend() const { return alphaBlend; }
  void SetAlphaBlend(bool value) { alphaBlend = value; }
  engine::Vector2 TextureDimensions() const;
  engine::Vector2 StampDimensions() const;

  // Shared by all drawers: the router casts from CameraToUse and probes by MultiTextureQuality.
  static QZCommon::MultiTextureQuality MultiTextureQuality();
  static void SetMultiTextureQuality(QZCommon::MultiTextureQuality quality);
  static engine::Camera* CameraToUse();
  static void SetCameraToUse(engine::Camera* camera);
  static const std::vector<std::shared_ptr<engine::Texture2D>>& PreloadedTextures();

  // Called by the router.
  void OnTouch(int touchId, engine::Vector2 texelPoint);
  void OnTouching(int touchId, engine::Vector2 texelPoint);
  void OnRelease(int touchId, std::optional<engine::Vector2> texelPoint = std::nullopt);

  void Initialize(std::shared_ptr<engine::Texture2D> texture, std::shared_ptr<engine::Texture2D> stamp,
                  QZCommon::DrawingType state = QZCommon::DrawingType::DrawOver,
                  std::optional<engine::Color> customColor = std::nullopt, bool drawOnEmpty = true,
                  bool alphaBlend = false, bool emptyTexture = false, std::string textureName = "_MainTex");
  // The same, painting into the preloaded working texture with that native handle.
  void Initialize(std::shared_ptr<engine::Texture2D> texture, std::shared_ptr<engine::Texture2D> stamp,
                  engine::NativeTextureHandle preloadedPointer,
                  QZCommon::DrawingType state = QZCommon::DrawingType::DrawOver,
                  std::optional<engine::Color> customColor = std::nullopt, bool drawOnEmpty = true,
                  bool alphaBlend = false, bool emptyTexture = false, std::string textureName = "_MainTex");

  // Returns the working texture, now shown by the material under textureName.
  std::shared_ptr<engine::Texture2D> SetUpTexture(std::shared_ptr<engine::Texture2D> texture);
  std::shared_ptr<engine::Texture2D> SetUpTexture(std::shared_ptr<engine::Texture2D> texture,
                                                  engine::NativeTextureHandle preloadedPointer);
  void SetUpStamp(std::shared_ptr<engine::Texture2D> newStamp);
  // Makes a working texture ahead of time; returns its native handle for Initialize.
  static engine::NativeTextureHandle PreloadTexture(const std::shared_ptr<engine::Texture2D>& texture);
  void UseCustomColor(bool useCustomColor, std::optional<engine::Color> customColor = std::nullopt);
  // A new texture holding a copy of the painting as it is now.
  std::shared_ptr<engine::Texture2D> GetCurrentTexture() const;

  // The plug-in's "AddTextureChange", resolved on first use; false with a "not supported" error
  // while the plug-in lacks it (the next call looks again).
  static bool AddTextureChange(engine::NativeTextureHandle texture, std::span<const uint8_t> bytes, int startX,
                               int startY, int width, int height);

  // Stamps the brush centred on the texel point, by the current mode.
  void DrawOnTexelPoint(engine::Vector2 texelPoint);

  const std::shared_ptr<engine::Texture2D>& WorkingTexture() const { return newTexture; }
  const std::vector<uint8_t>& TexturePixels() const { return texturePixels; }
  const DirtyRectangle& Dirty() const { return dirty; }
  float RainbowPercentage() const { return rainbowPercentage; }
  std::optional<engine::Vector2> LastTexelPoint(int touchId) const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ComputeCustomBytes();
  std::shared_ptr<engine::Texture2D> TakeSource(std::shared_ptr<engine::Texture2D> texture);
  std::shared_ptr<engine::Texture2D> ShowWorkingTexture(std::shared_ptr<engine::Texture2D> working);
  void NextRainbowColor(uint8_t& r, uint8_t& g, uint8_t& b);
  void Upload();

  uint8_t customR = 0, customG = 0, customB = 0;
  int textureWidth = 0, textureHeight = 0;
  int stampWidth = 0, stampHeight = 0;
  std::shared_ptr<engine::Texture2D> newTexture;
  std::vector<uint8_t> texturePixels;
  std::vector<uint8_t> originalTexturePixels;
  std::vector<uint8_t> stampPixels;
  std::map<int, engine::Vector2> lastTexelPoints;
  float rainbowPercentage = 0.0f;
  DirtyRectangle dirty;
  engine::Ref<engine::MeshCollider> myCollider;
  bool counted = false;
};

}  // namespace QZCommon
