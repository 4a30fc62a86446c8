#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/shell/Helper.h"
#include "game/farm/yard/FarmScreenQuazo.h"
#include "game/farm/yard/FarmStall.h"

namespace farm {

class FarmLoader;

// The farm yard's scene controller: pops the yard up once the page has turned away, hands every
// stall its old stock and the title character the new goods, and leads out of the yard.
class FarmScreen : public engine::Component {
  ENGINE_TYPE(FarmScreen, engine::Component)

 public:
  using GoodList = std::vector<std::shared_ptr<GoodData>>;

  static void Reflect(engine::Fields<FarmScreen>& f) {
    f.Add("popUpAnimations", &FarmScreen::popUpAnimations)
        .Add("farmPopUpAnimation", &FarmScreen::farmPopUpAnimation)
        .Add("stalls", &FarmScreen::stalls)
        .Add("quazo", &FarmScreen::quazo);
  }

  static constexpr const char* idleAnimationName = "Nothing";
  static constexpr const char* popUpAnimationName = "Animation";
  static constexpr float homeButtonHintDelay = 6.0f;

  std::vector<engine::Ref<engine::Animation>> popUpAnimations;
  engine::Ref<engine::Animation> farmPopUpAnimation;
  // Indexed by GoodTypes.
  std::vector<engine::Ref<FarmStall>> stalls;
  engine::Ref<FarmScreenQuazo> quazo;

  // The stock of the kind without the goods still on their way.
  GoodList GetGoodsForStall(GoodTypes type) const;
  // The stall of the first new good; null without new goods.
  FarmStall* GetStallForQuazo() const;
  bool HasNewGoods() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayAll(const char* clip);
  void OnLoadAnimationOutComplete();
  void OnHomeButtonTapped();
  void OnStartMinigame(MinigameTypes type);
  void OnServedCustomers();
  void RaiseFarmAnimatedIn();

  engine::EventToken loaderToken;
  engine::EventToken homeButtonToken;
  bool opened = false;
};

}  // namespace farm
