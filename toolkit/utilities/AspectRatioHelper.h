#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace QZCommon {

// The frame that one aspect ratio would cover on the current screen, in world corners.
struct AspectRatioData {
  AspectRatioData() = default;
  AspectRatioData(int width, int height, std::string ratioName, const engine::Camera& camera);

  engine::Vector3 lb, rb, lt, rt;
  float aspectratio = 0.0f;
  std::string name;
};

// An editing aid: the frames of the listed aspect ratios ("16x9", "4:3") for the camera on its object,
// drawn as gizmo lines.
class AspectRatioHelper : public engine::Component {
  ENGINE_TYPE(AspectRatioHelper, engine::Component)

 public:
  static void Reflect(engine::Fields<AspectRatioHelper>& f) { f.Add("Resolutions", &AspectRatioHelper::Resolutions); }

  struct GizmoLine {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color;
  };

  std::vector<std::string> Resolutions;
  std::vector<AspectRatioData> data;
  std::map<float, engine::Color> aspects;

  void Update() override;
  // What the editor's gizmo pass draws: four lines per frame in its ratio's colour.
  std::vector<GizmoLine> OnDrawGizmos();

 private:
  engine::Color RandomColor() const;
};

}  // namespace QZCommon
