#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/shell/FarmLoaderAnimation.h"
#include "game/foundation/shell/FarmLoaderBackground.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

// The sheet the loader turns: over the photograph of the old scene onto the live backdrop, and
// from the backdrop away to the photograph of the new scene. One clip serves both directions.
class Page : public engine::Component {
  ENGINE_TYPE(Page, engine::Component)

 public:
  static void Reflect(engine::Fields<Page>& f) {
    f.Add("soundPlayer", &Page::soundPlayer)
        .Add("pageTransform", &Page::pageTransform)
        .Add("overlayCamera", &Page::overlayCamera)
        .Add("firstPage", &Page::firstPage)
        .Add("secondPage", &Page::secondPage)
        .Add("firstPageMaterial", &Page::firstPageMaterial)
        .Add("secondPageMaterial", &Page::secondPageMaterial)
        .Add("renderCamera", &Page::renderCamera)
        .Add("animation", &Page::animation)
        .Add("loaderAnimation", &Page::loaderAnimation)
        .Add("background", &Page::background)
        .Add("goodType", &Page::goodType)
        .Add("sheetSize", &Page::sheetSize)
        .Method("OnAnimationInComplete", &Page::OnAnimationInComplete)
        .Method("OnAnimationOutComplete", &Page::OnAnimationOutComplete);
  }

  engine::Event<> OnAnimatedIn;
  engine::Event<> OnAnimatedOut;

  engine::Ref<QZCommon::SoundPlayer> soundPlayer;
  engine::Ref<engine::Transform> pageTransform;
  // Draws the page meshes over everything.
  engine::Ref<engine::Camera> overlayCamera;
  // The turning sheet.
  engine::Ref<engine::SkinnedMeshRenderer> firstPage;
  // The flat sheet underneath.
  engine::Ref<engine::MeshRenderer> secondPage;
  std::shared_ptr<engine::Material> firstPageMaterial;
  std::shared_ptr<engine::Material> secondPageMaterial;
  // Draws the backdrop into the shared render texture.
  engine::Ref<engine::Camera> renderCamera;
  engine::Ref<engine::Animation> animation;
  engine::Ref<FarmLoaderAnimation> loaderAnimation;
  engine::Ref<FarmLoaderBackground> background;
  GoodTypes goodType = GoodTypes::Bread;
  // Meshes are made in code, so a sheet without one gets a flat quad of this size.
  engine::Vector2 sheetSize{2.0f, 2.0f};
  // The photograph being shown.
  std::shared_ptr<engine::Texture2D> texture;

  static constexpr const char* flipSoundName = "PaperFlip";

  void StartTurningPage(std::shared_ptr<engine::Texture2D> newTexture, bool animateIn);
  // Fits the page to the overlay camera's view, mirrored across x.
  void Rescale();
  void FlipPage(bool animateIn);
  GoodTypes GetGoodType() const;
  static std::optional<GoodTypes> GetGoodTypeFromName(const std::string& name);
  void OnAnimationInComplete();
  void OnAnimationOutComplete();

  // Made once per run, at the screen size of the first page-in.
  static std::shared_ptr<engine::RenderTexture> RenderTexture();
  static bool Rescaled();

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine CompleteAfter(float seconds, bool animateIn);
  void ShowOnSheets(std::shared_ptr<engine::Texture> turning, std::shared_ptr<engine::Texture> underneath);
  void SetSheetsEnabled(bool enabled);
  // Drops the photographs from the sheets, so that neither outlives its turn.
  void ReleasePhotographs();

  engine::RoutineHandle flip;
};

}  // namespace farm
