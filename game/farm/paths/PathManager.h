#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/PathType.h"

namespace farm {

// The farm yard's three customer lanes and free walks there, on the yard's plane.
class PathManager : public engine::Component {
  ENGINE_TYPE(PathManager, engine::Component)

 public:
  std::vector<engine::Ref<engine::Transform>> left;
  std::vector<engine::Ref<engine::Transform>> center;
  std::vector<engine::Ref<engine::Transform>> right;
  engine::Ref<CustomerArea> leftArea;
  engine::Ref<CustomerArea> centerArea;
  engine::Ref<CustomerArea> rightArea;
  engine::Ref<AStarPlane> aStarPlane;

  static void Reflect(engine::Fields<PathManager>& f) {
    f.Add("left", &PathManager::left)
        .Add("center", &PathManager::center)
        .Add("right", &PathManager::right)
        .Add("leftArea", &PathManager::leftArea)
        .Add("centerArea", &PathManager::centerArea)
        .Add("rightArea", &PathManager::rightArea)
        .Add("aStarPlane", &PathManager::aStarPlane);
  }

  static PathManager* Instance();
  // The lane's points from its first waypoint to its last (the ones between play no part),
  // reversed on request. Empty, with a warning naming the lane, when there is no path.
  static std::vector<engine::Vector3> GetPath(PathType pathType, bool reversed);
  // Empty, with a warning naming the points, when there is no path.
  static std::vector<engine::Vector3> GetPath(engine::Vector3 start, engine::Vector3 end);
  // Any value but Left and Right gives the centre lane's.
  static CustomerArea* GetArea(PathType pathType);
  CustomerArea* GetAreaFromType(PathType pathType) const;

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  std::vector<engine::Vector3> LanePath(PathType pathType, bool reversed) const;
  std::vector<engine::Vector3> PointPath(engine::Vector3 start, engine::Vector3 end) const;
};

}  // namespace farm
