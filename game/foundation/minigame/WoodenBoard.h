#pragma once
#include <memory>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/economy/GoodTypes.h"

namespace farm {

// The sign board of a farm-yard stall: the picture of the stall's good, crossed out while the
// minigame that makes it is locked.
class WoodenBoard : public engine::Component {
  ENGINE_TYPE(WoodenBoard, engine::Component)

 public:
  static void Reflect(engine::Fields<WoodenBoard>& f) {
    f.Add("svgRenderer", &WoodenBoard::svgRenderer)
        .Add("svgs", &WoodenBoard::svgs)
        .Add("cross", &WoodenBoard::cross)
        .Add("goodType", &WoodenBoard::goodType)
        .Add("farmStall", &WoodenBoard::farmStall)
        .Method("Show", &WoodenBoard::Show);
  }

  static constexpr float showTime = 0.3f;

  engine::Ref<engine::VectorRenderer> svgRenderer;
  // One picture per good, indexed by GoodTypes.
  std::vector<std::shared_ptr<engine::VectorAsset>> svgs;
  engine::Ref<engine::VectorRenderer> cross;
  GoodTypes goodType = GoodTypes::Bread;
  // The stall that owns the board; kept for the stall's own use.
  engine::Ref<engine::Component> farmStall;

  void Initialize(engine::Component* stall, GoodTypes newType);
  void Show();
  bool IsBehaviour() const override { return false; }

 private:
  void Redraw();
};

}  // namespace farm
