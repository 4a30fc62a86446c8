/*
 * Holds the simulated device's screen values, read once from the host settings when the service is
 * built and changeable later through the static setters. A malformed setting logs a warning and
 * leaves the earlier value in place. The static calls go to the current world's service, so they
 * need a world.
 */
#include "engine/render/Screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
ScreenService& S() { return World::Current().Service<ScreenService>(); }

bool ParseOrientation(const std::string& name, ScreenOrientation& out) {
  static const std::pair<const char*, ScreenOrientation> kNames[] = {
      {"Portrait", ScreenOrientation::Portrait},
      {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
      {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
      {"LandscapeRight", ScreenOrientation::LandscapeRight},
      {"AutoRotation", ScreenOrientation::AutoRotation},
  };
  for (const auto& [key, value] : kNames) {
    if (name == key) {
      out = value;
      return true;
    }
  }
  return false;
}

}  // namespace

ScreenService::ScreenService() {
  // The host's device configuration: "screen" = "WxH" (the player's --screen), "dpi",
  // "orientation" (a ScreenOrientation name) and "safeArea" = "x,y,w,h" in pixels.
  World* world = World::TryCurrent();
  if (!world) return;
  const std::string size = world->Setting("screen");
  int w = 0, h = 0;
  char tail = 0;
  if (!size.empty()) {
    // The extra %c catches trailing text: "1920x1080" converts two items, while "1920x1080p"
    // converts three and is refused.
    if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &tail) == 2 && w > 0 && h > 0) {
      width = w;
      height = h;
    } else {
      Log::Warning("Screen: ignoring the setting screen='" + size + "'; expected WIDTHxHEIGHT, e.g. 1920x1080");
    }
  }
  const std::string d = world->Setting("dpi");
  if (!d.empty()) {
    char* end = nullptr;
    const float value = std::strtof(d.c_str(), &end);
    // The end pointer must reach the terminator, so "96dpi" is refused although 96 was parsed.
    if (end && *end == 0 && value > 0.0f) dpi = value;
    else Log::Warning("Screen: ignoring the setting dpi='" + d + "'; expected a positive number");
  }
  // Follows the size parsing because it depends on it: 1080x1920 gives Portrait, while a square
  // screen counts as landscape. An explicit orientation below overrides it.
  orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  const std::string o = world->Setting("orientation");
  // A failed parse leaves `orientation` untouched, so the one derived from the size stands.
  if (!o.empty() && !ParseOrientation(o, orientation)) {
    Log::Warning("Screen: ignoring the setting orientation='" + o + "'; expected Portrait, PortraitUpsideDown, "
                 "LandscapeLeft, LandscapeRight or AutoRotation");
  }
  const std::string area = world->Setting("safeArea");
  if (!area.empty()) {
    float x = 0, y = 0, aw = 0, ah = 0;
    // Exactly four conversions are accepted; a fifth means trailing text. Zero width or height is
    // allowed, negative is not.
    if (std::sscanf(area.c_str(), "%f,%f,%f,%f%c", &x, &y, &aw, &ah, &tail) == 4 && aw >= 0 && ah >= 0) {
      safeArea = Rect(x, y, aw, ah);
      safeAreaSet = true;
    } else {
      Log::Warning("Screen: ignoring the setting safeArea='" + area + "'; expected x,y,width,height");
    }
  }
}

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
ScreenOrientation Screen::Orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
Rect Screen::SafeArea() {
  auto& s = S();
  // Until an area is set, this follows the current size: after SetSize(800, 600) it is (0, 0, 800,
  // 600). An area once set stays as it is when the size changes.
  return s.safeAreaSet ? s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSize(int width, int height) {
  auto& s = S();
  s.width = width;
  s.height = height;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) {
  auto& s = S();
  s.safeArea = area;
  s.safeAreaSet = true;
}

}  // namespace engine
