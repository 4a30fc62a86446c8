/*
 * Paints brush stamps into a byte copy of a texture and sends the changed rectangle to the
 * displayed texture. Setup fills three RGBA byte images: the untouched source, the painting and
 * the brush. Touches arrive in texels; DrawOnTexelPoint clips the brush to the painting, applies
 * the current mode's pixel rule and widens the dirty rectangle, which LateUpdate uploads through
 * the native plug-in. Quality, camera, preloaded textures and the plug-in function belong to a
 * per-world service, so a change there reaches every drawer.
 */
#include "toolkit/painting/TextureDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/PaintingPlugin.h"
#include "engine/render/Renderer.h"
#include "toolkit/painting/PaintingRaycaster.h"
#include "toolkit/utilities/HSBColorModel.h"

namespace QZCommon {
namespace {

struct DrawerShared : engine::WorldService {
  QZCommon::MultiTextureQuality quality = QZCommon::MultiTextureQuality::Off;
  engine::Ref<engine::Camera> camera;
  std::vector<std::shared_ptr<engine::Texture2D>> preloaded;
  // Counts drawers that have been through Awake and not yet through OnDestroy; at zero the camera
  // and the preloaded textures are let go.
  int liveDrawers = 0;
  engine::AddTextureChangeFunction addTextureChange = nullptr;
};

DrawerShared& Shared() { return engine::World::Current().Service<DrawerShared>(); }

// Nearest integer, halves to even. Adding and taking away 2^23 rounds a small non-negative float
// in the default rounding mode, far cheaper per pixel than a library call.
inline int Near(float v) {
  if (v < 0.0f || v >= 8388608.0f) return static_cast<int>(std::nearbyint(v));
  // At 2^23 neighbouring floats are exactly 1 apart, so the sum has no room for a fraction: 2.5
  // gives 8388610 and comes back as 2, while 3.5 comes back as 4.
  const float shifted = v + 8388608.0f;  // exact IEEE arithmetic: no fast-math here
  return static_cast<int>(shifted - 8388608.0f);
}
// The range test comes before the rounding, so the cast to a byte cannot wrap: 256 becomes 255,
// not 0.
inline uint8_t ClampF(float v) { return v < 0.0f ? 0 : (v > 255.0f ? 255 : static_cast<uint8_t>(Near(v))); }
inline uint8_t ClampI(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// 8-bit RGBA bytes of any readable texture; the raw bytes when it already is RGBA.
std::vector<uint8_t> RgbaBytes(const engine::Texture2D& texture) {
  if (texture.Format() == engine::TextureFormat::RGBA32) {
    auto raw = texture.GetRawTextureData();
    return {raw.begin(), raw.end()};
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) * 4);
  for (const engine::Color32& c : texture.GetPixels32()) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
  return bytes;
}

// The pixels of a w x h rectangle of an RGBA image `rowWidth` pixels wide, packed row after row.
std::vector<uint8_t> CopyBlock(const std::vector<uint8_t>& image, int rowWidth, int x, int y, int w, int h) {
  std::vector<uint8_t> block(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  for (int row = 0; row < h; ++row) {
    // Byte offset of the row's first pixel: in an image 100 wide, x = 10 and y = 2 give (2 * 100 +
    // 10) * 4 = 840. The caller must keep the rectangle inside the image, as nothing is checked
    // here.
    const size_t from = (static_cast<size_t>(y + row) * static_cast<size_t>(rowWidth) + static_cast<size_t>(x)) * 4;
    std::memcpy(block.data() + static_cast<size_t>(row) * rowBytes, image.data() + from, rowBytes);
  }
  return block;
}

// A separate texture keeps strokes off the source asset, and RGBA32 fixes the four bytes per pixel
// that the painting and upload code count on.
std::shared_ptr<engine::Texture2D> MakeWorkingTexture(const engine::Texture2D& source) {
  auto working =
      std::make_shared<engine::Texture2D>(source.Width(), source.Height(), engine::TextureFormat::RGBA32, false, true);
  working->SetPixels32(source.GetPixels32());
  working->Apply();
  return working;
}

// A stamp's rectangle in the painting and where its part of the brush starts.
struct StampBlock {
  int x0, y0, w, h, brushX, brushY;
};

// One axis of a stamp: where it starts in the painting, how long it is there, where the brush starts.
void PlaceStamp(int t, int half, int stampSize, int textureSize, int& start, int& length, int& brushStart) {
  // Example with half 8, brush 16 and painting 256: t = 3 gives start 0, end 11, length 11 and
  // brushStart 5, so brush texels 5 to 15 land on 0 to 10. At t = 250 the start is 242 and the
  // length 14.
  start = t < half ? 0 : t - half;
  const int end = std::clamp(t - half + stampSize, 0, textureSize);
  // Zero or negative when the stamp lies wholly outside, as at t = 300 above, where start is 292
  // and end 256. The caller has to test for that before walking pixels.
  length = end - start;
  brushStart = t < half ? half - t : 0;
}

// Per-pixel rules over one stamp. `s` walks the brush, `d` the painting, `o` the source bytes.
template <class Rule>
void ForEachPixel(const StampBlock& block, const uint8_t* brush, int brushWidth, uint8_t* painting,
                  const uint8_t* original, int paintingWidth, Rule rule) {
  for (int row = 0; row < block.h; ++row) {
    const size_t brushRow = (static_cast<size_t>(block.brushY + row) * static_cast<size_t>(brushWidth) +
                             static_cast<size_t>(block.brushX)) *
                            4;
    const size_t paintRow =
        (static_cast<size_t>(block.y0 + row) * static_cast<size_t>(paintingWidth) + static_cast<size_t>(block.x0)) * 4;
    const uint8_t* s = brush + brushRow;
    uint8_t* d = painting + paintRow;
    // The source is read at the painting's offsets, so both images must have the same size. Modes
    // that do not need it pass null, and the rule then must not touch `o`.
    const uint8_t* o = original ? original + paintRow : nullptr;
    for (int column = 0; column < block.w; ++column, s += 4, d += 4) {
      rule(s, d, o);
      if (o) o += 4;
    }
  }
}

}  // namespace

const char* DrawingTypeName(DrawingType type) {
  switch (type) {
    case DrawingType::DrawOver:
      return "DrawOver";
    case DrawingType::CutOut:
      return "CutOut";
    case DrawingType::Restore:
      return "Restore";
    case DrawingType::Stamp:
      return "Stamp";
    case DrawingType::Rainbow:
      return "Rainbow";
  }
  // Reached only by a value outside the enumerators; callers still get a valid string.
  return "";
}

engine::Vector2 TextureDrawer::TextureDimensions() const {
  return {static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
}

engine::Vector2 TextureDrawer::StampDimensions() const {
  return {static_cast<float>(stampWidth), static_cast<float>(stampHeight)};
}

QZCommon::MultiTextureQuality TextureDrawer::MultiTextureQuality() { return Shared().quality; }
void TextureDrawer::SetMultiTextureQuality(QZCommon::MultiTextureQuality quality) { Shared().quality = quality; }
engine::Camera* TextureDrawer::CameraToUse() { return Shared().camera.Get(); }
void TextureDrawer::SetCameraToUse(engine::Camera* camera) { Shared().camera = camera; }
const std::vector<std::shared_ptr<engine::Texture2D>>& TextureDrawer::PreloadedTextures() { return Shared().preloaded; }

std::optional<engine::Vector2> TextureDrawer::LastTexelPoint(int touchId) const {
  auto it = lastTexelPoints.find(touchId);
  if (it == lastTexelPoints.end()) return std::nullopt;
  return it->second;
}

void TextureDrawer::Awake() {
  // Asking for the instance is what creates the router. Subscribing alone would only add this
  // drawer to the list, with nobody listening for touches.
  if (!PaintingRaycaster::Instance()) engine::Log::Error("PaintingManager had problems instantiating.");
  PaintingRaycaster::Subscribe(this);
  myCollider = GetComponent<engine::MeshCollider>();
  if (!myCollider) {
    engine::Log::Warning("You forgot about Mesh Collider :(, adding one...");
    // Touches find a drawer by casting rays at colliders, so without one this object could not be
    // painted.
    myCollider = GetSceneObject()->AddComponent<engine::MeshCollider>();
  }
  ComputeCustomBytes();
  lastTexelPoints.clear();
  DrawerShared& shared = Shared();
  // The shared quality and camera are overwritten by each drawer that wakes, so the last one to
  // wake decides for all of them.
  shared.quality = _multiTextureQuality;
  shared.camera = _cameraToUse ? _cameraToUse.Get() : engine::Camera::Main();
  ++shared.liveDrawers;
  counted = true;
}

void TextureDrawer::Start() {
  if (initTexture) {
    SetUpTexture(initTexture);
  } else {
    auto* renderer = GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->GetMaterial() : nullptr;
    // Null when there is no renderer or material, or when the slot holds something other than a 2D
    // texture; setup is then skipped.
    auto texture = material ? std::dynamic_pointer_cast<engine::Texture2D>(material->GetTexture(textureName)) : nullptr;
    if (texture) SetUpTexture(texture);
    engine::Log::Info("No initTexture specified, using " + textureName + " from current Material.");
  }
  if (stampTexture) {
    SetUpStamp(stampTexture);
  } else {
    engine::Log::Error("No stamp specified :(");
  }
}

// Stamps only mark the dirty rectangle as they are painted, so any number of them since the last
// upload go out as one block here.
void TextureDrawer::LateUpdate() { Upload(); }

void TextureDrawer::OnDestroy() {
  texturePixels = {};
  stampPixels = {};
  originalTexturePixels = {};
  PaintingRaycaster::Unsubscribe(this);
  // OnDestroy may come without Awake having counted this drawer; lowering the count then would
  // release the shared textures while others still use them.
  if (!counted) return;
  counted = false;
  // The camera and the preloaded textures are everyone's: they go with the last drawer only.
  DrawerShared& shared = Shared();
  if (--shared.liveDrawers > 0) return;
  shared.preloaded.clear();
  shared.camera = nullptr;
}

void TextureDrawer::ComputeCustomBytes() {
  // Scaling by 256 and clamping at 255 maps 0.5 to 128 and 1.0 to 255.
  auto byte = [](float channel) { return static_cast<uint8_t>(Near(std::clamp(channel * 256.0f, 0.0f, 255.0f))); };
  customR = byte(customColor.r);
  customG = byte(customColor.g);
  customB = byte(customColor.b);
}

void TextureDrawer::Initialize(std::shared_ptr<engine::Texture2D> texture, std::shared_ptr<engine::Texture2D> stamp,
                               QZCommon::DrawingType state, std::optional<engine::Color> color, bool onEmpty,
                               bool blend, bool empty, std::string name) {
  drawingType = state;
  drawOnEmpty = onEmpty;
  alphaBlend = blend;
  emptyTexture = empty;
  // The slot name has to be set before SetUpTexture, which puts the working texture on the
  // material under that name.
  textureName = std::move(name);
  // Without a colour, the current choice between brush and custom colour stays as it is.
  if (color) UseCustomColor(true, color);
  SetUpTexture(std::move(texture));
  SetUpStamp(std::move(stamp));
}

void TextureDrawer::Initialize(std::shared_ptr<engine::Texture2D> texture, std::shared_ptr<engine::Texture2D> stamp,
                               engine::NativeTextureHandle preloadedPointer, QZCommon::DrawingType state,
                               std::optional<engine::Color> color, bool onEmpty, bool blend, bool empty,
                               std::string name) {
  drawingType = state;
  drawOnEmpty = onEmpty;
  alphaBlend = blend;
  emptyTexture = empty;
  textureName = std::move(name);
  if (color) UseCustomColor(true, color);
  SetUpTexture(std::move(texture), preloadedPointer);
  SetUpStamp(std::move(stamp));
}

std::shared_ptr<engine::Texture2D> TextureDrawer::TakeSource(std::shared_ptr<engine::Texture2D> texture) {
  // Recorded before the null test, so a null argument also clears initTexture, while the painting
  // already in place stays.
  initTexture = texture;
  if (!texture) return nullptr;
  // Kept apart from the painting because Restore mode blends back towards these bytes.
  originalTexturePixels = RgbaBytes(*texture);
  textureWidth = texture->Width();
  textureHeight = texture->Height();
  return texture;
}

std::shared_ptr<engine::Texture2D> TextureDrawer::ShowWorkingTexture(std::shared_ptr<engine::Texture2D> working) {
  newTexture = std::move(working);
  // From here on, strokes go into these bytes and not into the texture object; the plug-in carries
  // them to the displayed texture.
  texturePixels = RgbaBytes(*newTexture);
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    if (auto material = renderer->GetMaterial()) material->SetTexture(textureName, newTexture);
  }
  return newTexture;
}

std::shared_ptr<engine::Texture2D> TextureDrawer::SetUpTexture(std::shared_ptr<engine::Texture2D> texture) {
  if (!TakeSource(std::move(texture))) return nullptr;
  // The argument has been moved away, so the source is read back from initTexture, which
  // TakeSource has just set.
  return ShowWorkingTexture(MakeWorkingTexture(*initTexture));
}

std::shared_ptr<engine::Texture2D> TextureDrawer::SetUpTexture(std::shared_ptr<engine::Texture2D> texture,
                                                               engine::NativeTextureHandle preloadedPointer) {
  if (!TakeSource(std::move(texture))) return nullptr;
  for (const auto& preloaded : Shared().preloaded) {
    // The drawer takes the preloaded texture itself, without copying it, so two drawers given the
    // same handle would show one texture.
    if (preloaded->GetNativeTexturePtr() == preloadedPointer) return ShowWorkingTexture(preloaded);
  }
  engine::Log::Error("TextureDrawer: no preloaded texture has the native handle " + std::to_string(preloadedPointer) +
                     "; painting on a fresh copy");
  return ShowWorkingTexture(MakeWorkingTexture(*initTexture));
}

void TextureDrawer::SetUpStamp(std::shared_ptr<engine::Texture2D> newStamp) {
  stampTexture = std::move(newStamp);
  if (!stampTexture) return;
  stampWidth = stampTexture->Width();
  stampHeight = stampTexture->Height();
  stampPixels = RgbaBytes(*stampTexture);
}

engine::NativeTextureHandle TextureDrawer::PreloadTexture(const std::shared_ptr<engine::Texture2D>& texture) {
  if (!texture) return 0;
  auto working = MakeWorkingTexture(*texture);
  // The shared list holds the texture alive between preloading and the moment a drawer claims it
  // by handle.
  Shared().preloaded.push_back(working);
  return working->GetNativeTexturePtr();
}

void TextureDrawer::UseCustomColor(bool use, std::optional<engine::Color> color) {
  // The switch and the colour are independent: passing no colour keeps the earlier one, so custom
  // colour can be turned off and on again without losing it.
  useCustomColor = use;
  if (!color) return;
  customColor = *color;
  ComputeCustomBytes();
}

std::shared_ptr<engine::Texture2D> TextureDrawer::GetCurrentTexture() const {
  auto copy =
      std::make_shared<engine::Texture2D>(textureWidth, textureHeight, engine::TextureFormat::RGBA32, false, true);
  // Built from the byte copy, so it includes stamps that have not been uploaded yet. The result is
  // the caller's own and does not follow later strokes.
  copy->LoadRawTextureData(texturePixels);
  copy->Apply();
  return copy;
}

bool TextureDrawer::AddTextureChange(engine::NativeTextureHandle texture, std::span<const uint8_t> bytes, int startX,
                                     int startY, int width, int height) {
  DrawerShared& shared = Shared();
  // The lookup result is cached for the world once found; while it is missing, each call looks
  // again and logs again.
  if (!shared.addTextureChange) shared.addTextureChange = engine::PaintingPlugin::FindAddTextureChange();
  if (!shared.addTextureChange) {
    engine::Log::Error("AddTextureChange is not supported: the native library \"PaintingPlugin\" does not export it");
    return false;
  }
  return shared.addTextureChange(texture, bytes, startX, startY, width, height);
}

void TextureDrawer::OnTouch(int touchId, engine::Vector2 texelPoint) {
  // Always a single stamp: a new touch has no earlier point to draw a line from.
  DrawOnTexelPoint(texelPoint);
  lastTexelPoints[touchId] = texelPoint;
}

void TextureDrawer::OnTouching(int touchId, engine::Vector2 texelPoint) {
  // In this mode a touch prints once, on the way down; dragging neither paints nor moves the
  // stored point.
  if (drawingType == QZCommon::DrawingType::Stamp) return;
  auto it = lastTexelPoints.find(touchId);
  if (it != lastTexelPoints.end() && drawLine) {
    // The last point was stamped already; ten steps reach the new one.
    const engine::Vector2 last = it->second;
    const engine::Vector2 step = (texelPoint - last) / 10.0f;
    // Starting at 1 avoids stamping the previous point twice, which would show as a darker spot
    // when blending. From x = 100 to x = 150 the stamps fall at 105, 110 and so on up to 150.
    for (int i = 1; i <= 10; ++i) DrawOnTexelPoint(last + step * static_cast<float>(i));
  } else {
    DrawOnTexelPoint(texelPoint);
  }
  // Stored with or without drawLine, so a line switched on in mid-drag starts from the latest
  // point.
  lastTexelPoints[touchId] = texelPoint;
}

void TextureDrawer::OnRelease(int touchId, std::optional<engine::Vector2> /*texelPoint*/) {
  // With no stored point, the next OnTouching for this finger stamps once and draws no line.
  lastTexelPoints.erase(touchId);
}

void TextureDrawer::NextRainbowColor(uint8_t& r, uint8_t& g, uint8_t& b) {
  // Advances by the frame time per stamp, not per frame: a dragged line of ten stamps moves the
  // hue ten times as far as a single touch.
  rainbowPercentage += engine::Time::deltaTime();
  // Wraps the hue round the colour circle: 1.25 becomes 0.25, which is 90 degrees.
  if (rainbowPercentage > 1.0f) rainbowPercentage = std::fmod(rainbowPercentage, 1.0f);
  const engine::Color color = HSBColorModel::FromAhsb(255, rainbowPercentage * 360.0f, 1.0f, 0.5f);
  r = ClampF(color.r * 256.0f);
  g = ClampF(color.g * 256.0f);
  b = ClampF(color.b * 256.0f);
}

void TextureDrawer::DrawOnTexelPoint(engine::Vector2 texelPoint) {
  if (!std::isfinite(texelPoint.x) || !std::isfinite(texelPoint.y)) return;
  // Fills the byte images on demand if they are empty, for instance after OnDestroy has cleared
  // them; with nothing to read from, the stamp is dropped.
  if (texturePixels.empty() && newTexture) texturePixels = RgbaBytes(*newTexture);
  if (stampPixels.empty() && stampTexture) stampPixels = RgbaBytes(*stampTexture);
  if (texturePixels.empty() || stampPixels.empty()) return;

  // Far outside points only need to stay far outside; this keeps the int conversion defined.
  const int tx = static_cast<int>(std::clamp(texelPoint.x, -1e9f, 1e9f));
  const int ty = static_cast<int>(std::clamp(texelPoint.y, -1e9f, 1e9f));
  StampBlock block{};
  // Both axes use the same clipping, so a brush over a corner is cut on two sides and the matching
  // part of its image is used.
  PlaceStamp(tx, stampWidth / 2, stampWidth, textureWidth, block.x0, block.w, block.brushX);
  PlaceStamp(ty, stampHeight / 2, stampHeight, textureHeight, block.y0, block.h, block.brushY);
  // A point beyond the edge leaves nothing to paint; an empty box must not dirty the upload.
  if (block.w <= 0 || block.h <= 0) return;

  // Locals let the pixel rules below capture plain values rather than `this`, and keep the
  // settings fixed for the whole stamp.
  const bool blend = alphaBlend;
  const bool onEmpty = drawOnEmpty;
  const bool custom = useCustomColor;
  const uint8_t cr = customR, cg = customG, cb = customB;
  const uint8_t* brush = stampPixels.data();
  uint8_t* painting = texturePixels.data();

  switch (drawingType) {
    case QZCommon::DrawingType::DrawOver:
    case QZCommon::DrawingType::Stamp:
      ForEachPixel(block, brush, stampWidth, painting, nullptr, textureWidth,
                   [=](const uint8_t* s, uint8_t* d, const uint8_t*) {
                     // Fully transparent brush pixels must be skipped, or the opaque branch would
                     // paint the brush's whole rectangle.
                     if (s[3] == 0) return;
                     const uint8_t p[3] = {custom ? cr : s[0], custom ? cg : s[1], custom ? cb : s[2]};
                     if (blend) {
                       const float a = static_cast<float>(s[3]) / 255.0f, b = 1.0f - a;
                       // A weighted mean of two bytes stays within 0 to 255, so rounding is
                       // enough. With brush alpha 51, a is 0.2, and 200 over 100 gives 40 + 80 =
                       // 120.
                       for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(Near(a * p[c] + b * d[c]));
                       // Coverage adds up and stops at 255. Without drawOnEmpty the alpha stays,
                       // so a transparent pixel takes the colour but remains invisible.
                       if (onEmpty) d[3] = ClampI(d[3] + s[3]);
                     } else if (d[3] != 0 || onEmpty) {
                       // Without blending, any brush alpha above zero paints at full strength,
                       // which gives the stamp a hard edge.
                       d[0] = p[0], d[1] = p[1], d[2] = p[2], d[3] = 255;
                     }
                   });
      break;
    case QZCommon::DrawingType::CutOut:
      ForEachPixel(block, brush, stampWidth, painting, nullptr, textureWidth,
                   [=](const uint8_t* s, uint8_t* d, const uint8_t*) {
                     if (s[3] == 0) return;
                     // Only alpha changes; the colour stays underneath. Blending takes the brush
                     // alpha off in steps, so 40 less 51 stops at 0, while the other case clears
                     // the pixel at once.
                     d[3] = blend ? ClampI(d[3] - s[3]) : 0;
                   });
      break;
    case QZCommon::DrawingType::Restore:
      if (emptyTexture) {
        ForEachPixel(block, brush, stampWidth, painting, nullptr, textureWidth,
                     [=](const uint8_t* s, uint8_t* d, const uint8_t*) {
                       const float b = 1.0f - static_cast<float>(s[3]) / 255.0f;
                       // A painting that began empty needs no source: all four channels fade
                       // towards zero. Brush alpha 51 turns 100 into 80, and alpha 255 erases the
                       // pixel in one go.
                       for (int c = 0; c < 4; ++c) d[c] = ClampF(b * d[c]);
                     });
      } else if (originalTexturePixels.size() == texturePixels.size()) {
        // Runs only when both images have the same byte count, because the rule reads the source
        // at the painting's offsets. Otherwise no pixel changes.
        ForEachPixel(block, brush, stampWidth, painting, originalTexturePixels.data(), textureWidth,
                     [=](const uint8_t* s, uint8_t* d, const uint8_t* o) {
                       if (s[3] == 0) return;
                       const float a = static_cast<float>(s[3]) / 255.0f, b = 1.0f - a;
                       for (int c = 0; c < 3; ++c) d[c] = ClampF(a * o[c] + b * d[c]);
                       // Colour always eases towards the source by the brush alpha, but alpha
                       // itself does so only when blending; otherwise it jumps straight to the
                       // source value.
                       d[3] = blend ? ClampF(a * o[3] + b * d[3]) : o[3];
                     });
      }
      break;
    case QZCommon::DrawingType::Rainbow: {
      uint8_t w[3];
      // Fetched once before the loop, so the whole stamp has one colour. Calling it per pixel
      // would race through the hues.
      NextRainbowColor(w[0], w[1], w[2]);
      ForEachPixel(block, brush, stampWidth, painting, nullptr, textureWidth,
                   [=](const uint8_t* s, uint8_t* d, const uint8_t*) {
                     if (blend) {
                       const float a = static_cast<float>(s[3]) / 255.0f, b = 1.0f - a;
                       // A transparent brush pixel has a = 0 and gives back the old colour, so the
                       // blended case needs no early exit.
                       for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(Near(a * w[c] + b * d[c]));
                       if (onEmpty) d[3] = ClampI(d[3] + s[3]);
                     } else if (s[3] != 0 && (d[3] != 0 || onEmpty)) {
                       d[0] = w[0], d[1] = w[1], d[2] = w[2], d[3] = 255;
                     }
                   });
      break;
    }
  }

  // Only the corners of the stamps are tracked, smallest and largest; Upload adds the brush size
  // to reach the far edge.
  dirty.smallX = std::min(dirty.smallX, block.x0);
  dirty.bigX = std::max(dirty.bigX, block.x0);
  dirty.smallY = std::min(dirty.smallY, block.y0);
  dirty.bigY = std::max(dirty.bigY, block.y0);
  ++dirty.drawChanges;
}

void TextureDrawer::Upload() {
  if (dirty.drawChanges <= 0 || !newTexture) return;
  // Corners at 10 and 40 with a 16-texel brush give 40 + 16 - 10 = 46 columns. If the texture is
  // only 50 wide, the clamp cuts that to 40 so the block does not run past the right edge.
  dirty.totalWidth = std::clamp(dirty.bigX + stampWidth - dirty.smallX, 0, textureWidth - dirty.smallX);
  dirty.totalHeight = std::clamp(dirty.bigY + stampHeight - dirty.smallY, 0, textureHeight - dirty.smallY);
  const std::vector<uint8_t> block =
      CopyBlock(texturePixels, textureWidth, dirty.smallX, dirty.smallY, dirty.totalWidth, dirty.totalHeight);
  // Without the plug-in the rectangle stays dirty and keeps growing; the next frame tries again.
  if (!AddTextureChange(newTexture->GetNativeTexturePtr(), block, dirty.smallX, dirty.smallY, dirty.totalWidth,
                        dirty.totalHeight)) {
    return;
  }
  const int width = dirty.totalWidth, height = dirty.totalHeight;
  // Reset only after the upload succeeded. The size just sent is put back for whoever reads it,
  // while the change count starts again, so the next call returns early until something is
  // painted.
  dirty = {};
  dirty.totalWidth = width;
  dirty.totalHeight = height;
}

}  // namespace QZCommon
