#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light's settings; nothing is lit, the values are there to be read back.
class Light : public Component {
  ENGINE_TYPE(Light, Component)
 public:
  static void Reflect(Fields<Light>& f) {
    // "type" names the component itself in authored data.
    f.Add("lightType", &Light::type)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("range", &Light::range)
        .Add("spotAngle", &Light::spotAngle)
        .Add("shadows", &Light::shadows)
        .Add("shadowStrength", &Light::shadowStrength)
        .Add("cullingMask", &Light::cullingMask);
  }
  bool IsBehaviour() const override { return false; }

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  int cullingMask = -1;
};

}  // namespace engine
