#pragma once
#include "engine/loop/World.h"
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// The device screen of the run; set by the host's device configuration.
class ScreenService : public WorldService {
 public:
  ScreenService();
  int width = 1920;
  int height = 1080;
  float dpi = 326.0f;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  Rect safeArea{0, 0, 1920, 1080};
  bool safeAreaSet = false;
};

// Static access as the game expects it.
class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // The whole screen unless the device configuration narrows it.
  static Rect SafeArea();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const Rect& area);
};

}  // namespace engine
