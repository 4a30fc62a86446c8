#include "engine/render/Screen.h"

#include <cstdio>

namespace engine {
namespace {
ScreenService& S() { return World::Current().Service<ScreenService>(); }
}  // namespace

ScreenService::ScreenService() {
  // "--screen WxH" reaches the world as the setting "screen".
  if (World* world = World::TryCurrent()) {
    const std::string size = world->Setting("screen");
    int w = 0, h = 0;
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
      width = w;
      height = h;
    }
    const std::string d = world->Setting("dpi");
    if (!d.empty()) dpi = std::strtof(d.c_str(), nullptr);
  }
  orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
ScreenOrientation Screen::Orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
Rect Screen::SafeArea() {
  auto& s = S();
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
