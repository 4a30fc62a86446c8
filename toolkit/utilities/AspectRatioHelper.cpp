/*
 * Parses the listed resolutions on each update and turns them into frames with world-space
 * corners, which OnDrawGizmos outlines. The frames in data are rebuilt each time, while aspects
 * keeps its entries, so a ratio holds on to its random colour from one update to the next.
 */
#include "toolkit/utilities/AspectRatioHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace QZCommon {
namespace {

// The whole text has to be a number. For "16a" from_chars reads 16 but stops at the "a", so ptr
// differs from end and the result is false; spaces and empty text fail too.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

AspectRatioData::AspectRatioData(int width, int height, std::string ratioName, const engine::Camera& camera)
    : aspectratio(static_cast<float>(width) / static_cast<float>(height)), name(std::move(ratioName)) {
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  // The frame takes the full screen height and gets its width from the ratio: 4:3 on a screen 1080
  // high gives 1080 / 3 * 4 / 2 = 720, a frame 1440 wide. A ratio wider than the screen reaches
  // past its sides.
  const float halfWidth = (screenHeight / static_cast<float>(height)) * static_cast<float>(width) / 2.0f;
  const float halfHeight = screenHeight / 2.0f;
  const float cx = static_cast<float>(engine::Screen::Width() / 2);
  const float cy = static_cast<float>(engine::Screen::Height() / 2);
  const float depth = camera.nearClipPlane;
  const engine::Camera* main = engine::Camera::Main();
  // The main camera does the projection when there is one; the camera passed in then supplies only
  // the depth.
  const engine::Camera& view = main ? *main : camera;
  lb = view.ScreenToWorldPoint({cx - halfWidth, cy - halfHeight, depth});
  rb = view.ScreenToWorldPoint({cx + halfWidth, cy - halfHeight, depth});
  lt = view.ScreenToWorldPoint({cx - halfWidth, cy + halfHeight, depth});
  rt = view.ScreenToWorldPoint({cx + halfWidth, cy + halfHeight, depth});
}

engine::Color AspectRatioHelper::RandomColor() const {
  engine::Random& random = engine::World::Current().GetRandom();
  const float r = random.Value();
  const float g = random.Value();
  const float b = random.Value();
  return {r, g, b, 1.0f};
}

void AspectRatioHelper::Update() {
  if (Resolutions.empty()) return;
  data.clear();
  for (const std::string& resolution : Resolutions) {
    const size_t separator = resolution.find_first_of("x:");
    if (separator == std::string::npos) break;
    int width = 0;
    int height = 0;
    const std::string second = resolution.substr(separator + 1);
    // Rejects a second separator, as in "16:9:2", and a zero height, which would be a divisor
    // below.
    if (!ParseInt(resolution.substr(0, separator), width) || second.find_first_of("x:") != std::string::npos ||
        !ParseInt(second, height) || height == 0) {
      engine::Log::Error("Unable to parse the resolution '" + resolution + "'");
      continue;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // Equal ratios share one colour: "16x9" and "32x18" give the same key.
    if (!aspects.contains(ratio)) aspects[ratio] = RandomColor();
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
      engine::Log::Error("You need to attach this script to an object with a camera component !");
      continue;
    }
    data.emplace_back(width, height, resolution, *camera);
  }
}

std::vector<AspectRatioHelper::GizmoLine> AspectRatioHelper::OnDrawGizmos() {
  std::vector<GizmoLine> lines;
  for (const AspectRatioData& frame : data) {
    // Both containers are public, so a frame may arrive here without a colour from Update.
    if (!aspects.contains(frame.aspectratio)) aspects[frame.aspectratio] = RandomColor();
    const engine::Color color = aspects[frame.aspectratio];
    lines.push_back({frame.lb, frame.rb, color});
    lines.push_back({frame.rb, frame.rt, color});
    lines.push_back({frame.rt, frame.lt, color});
    lines.push_back({frame.lt, frame.lb, color});
  }
  return lines;
}

}  // namespace QZCommon
