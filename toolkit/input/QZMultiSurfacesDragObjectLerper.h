#pragma once
#include <memory>

#include "engine/core/FieldCodec.h"
#include "toolkit/input/QZBasicDragObjectLerper.h"

namespace QZCommon {

// The lerper of drags over several surfaces: when the finger passes onto another surface and
// interpolateBetweenObjects is off, the object jumps to the new point (or, with physics, loses
// its velocity for one step) instead of easing across.
class QZMultiSurfacesDragObjectLerper : public QZBasicDragObjectLerper {
 public:
  bool interpolateBetweenObjects = true;
  bool moveInstantlyToTargetPos = false;

  static void Reflect(engine::Fields<QZMultiSurfacesDragObjectLerper>& fields) {
    ReflectLerper(fields);
    fields.Add("interpolateBetweenObjects", &QZMultiSurfacesDragObjectLerper::interpolateBetweenObjects);
  }

  void Destroy() override {}
  OptionalVector3 MoveOnUpdateWithoutPhysicsWhenDragged(engine::Vector3 currentPos, OptionalVector3 targetPos,
                                                        bool isOnSurface) override;
  OptionalVector3 MoveOnFixedUpdateWithPhysicsWhenDragged(engine::Vector3 currentPos, OptionalVector3 targetPos,
                                                          bool isOnSurface, engine::Vector3 currentVelocity) override;

  void OnPointedObjectChanged();
};

}  // namespace QZCommon

namespace engine {

// Authored inline in its drag, as a plain record; made on first read, copied on clone.
template <>
struct FieldCodec<std::shared_ptr<QZCommon::QZMultiSurfacesDragObjectLerper>> {
  using Lerper = QZCommon::QZMultiSurfacesDragObjectLerper;
  static void Read(const Json& j, std::shared_ptr<Lerper>& v, ReadContext& c) {
    if (engine::FieldJson::IsNull(j)) {
      v.reset();
      return;
    }
    if (!v) v = std::make_shared<Lerper>();
    FieldCodec<Lerper>::Read(j, *v, c);
  }
  static void Write(Json& out, const std::shared_ptr<Lerper>& v) {
    if (!v) {
      engine::FieldJson::SetNull(out);
      return;
    }
    FieldCodec<Lerper>::Write(out, *v);
  }
  static void Copy(const std::shared_ptr<Lerper>& source, std::shared_ptr<Lerper>& target, CloneContext&) {
    target = source ? std::make_shared<Lerper>(*source) : nullptr;
  }
};

}  // namespace engine
