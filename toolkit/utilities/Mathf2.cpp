/*
 * Stateless number helpers; the random draw comes from the world's generator, so it needs a
 * current world.
 */
#include "toolkit/utilities/Mathf2.h"

#include "engine/loop/World.h"
#include "engine/math/Mathf.h"

namespace QZCommon {

int Mathf2::BetterRandomInt(int min, int max) {
  // Rounding a scaled float draw gives the ends half a step each; callers rely on that shape.
  const float u = engine::World::Current().GetRandom().Range(0.0f, 1000.0f);
  // For 0 to 3, a draw of 400 scales to 1.2 and gives 1.
  const float scaled = u * static_cast<float>(max - min) / 1000.0f;
  return min + static_cast<int>(engine::Mathf::Round(scaled));
}

// An amount of 3 gives 0, 1, 2; zero or less gives an empty list.
std::vector<int> Mathf2::createNumberList(int amount) {
  std::vector<int> numbers;
  for (int i = 0; i < amount; ++i) numbers.push_back(i);
  return numbers;
}

engine::Vector2 Mathf2::GetSplinePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                       engine::Vector2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // At t = 0 only a1 remains, and at t = 1 the terms cancel to a2.
  auto axis = [&](float a0, float a1, float a2, float a3) {
    return 0.5f * (2.0f * a1 + (a2 - a0) * t + (2.0f * a0 - 5.0f * a1 + 4.0f * a2 - a3) * t2 +
                   (3.0f * a1 - a0 - 3.0f * a2 + a3) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace QZCommon
