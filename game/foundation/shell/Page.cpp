/*
 * Runs the two page turns of the loader by putting a photograph and the live backdrop on two
 * sheets and playing one clip. StartTurningPage prepares the sheets and cameras, FlipPage starts
 * the clip and a timed routine, and that routine ends in one of the two completion methods, which
 * raise the events. The backdrop's render texture sits in a world service, so a page-out can use
 * the one that an earlier page-in made, even from another Page. Photographs are held only until
 * the page-out completes or the component is destroyed.
 */
#include "game/foundation/shell/Page.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/FarmLoaderAnimation.h"
#include "game/foundation/shell/FarmLoaderBackground.h"

namespace farm {

namespace {

// Shared by the pages of one world; rescaled turns true once the render texture exists.
struct PageStatics : engine::WorldService {
  bool rescaled = false;
  std::shared_ptr<engine::RenderTexture> renderTexture;
};

PageStatics& Statics() { return engine::World::Current().Service<PageStatics>(); }

// Builds a quad centred on the origin: a size of 2 by 2 gives corners at -1 and 1 on both axes.
std::shared_ptr<engine::Mesh> FlatSheet(engine::Vector2 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  const float x = size.x / 2.0f;
  const float y = size.y / 2.0f;
  mesh->vertices = {{-x, -y, 0}, {x, -y, 0}, {-x, y, 0}, {x, y, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Both triangles share the diagonal 1-2 and wind the same way, so the whole quad faces one side.
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

const engine::Mesh* SheetMesh(const engine::SkinnedMeshRenderer* sheet) {
  return sheet ? sheet->sharedMesh.get() : nullptr;
}

// A plain mesh renderer keeps its mesh in a MeshFilter beside it, unlike the skinned one, which
// holds it directly.
const engine::Mesh* SheetMesh(const engine::MeshRenderer* sheet) {
  const engine::MeshFilter* filter = sheet ? sheet->GetComponent<engine::MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh.get() : nullptr;
}

// The renderer's own copy of the authored material: photographs must never land on the shared asset,
// which outlives the loader scene.
std::shared_ptr<engine::Material> OwnMaterial(engine::Renderer* sheet,
                                              const std::shared_ptr<engine::Material>& authored) {
  if (!sheet) return authored;
  // Without an authored material the sheet gets a default one, so there is still something to put
  // a photograph on.
  auto own = authored ? std::make_shared<engine::Material>(*authored) : std::make_shared<engine::Material>();
  sheet->SetMaterial(own);
  return own;
}

}  // namespace

std::shared_ptr<engine::RenderTexture> Page::RenderTexture() { return Statics().renderTexture; }
bool Page::Rescaled() { return Statics().rescaled; }

void Page::Awake() {
  // An authored mesh is kept; only an empty sheet is filled.
  if (engine::SkinnedMeshRenderer* sheet = firstPage.Get(); sheet && !sheet->sharedMesh) {
    sheet->sharedMesh = FlatSheet(sheetSize);
  }
  if (engine::MeshRenderer* sheet = secondPage.Get()) {
    engine::MeshFilter* filter = sheet->GetComponent<engine::MeshFilter>();
    if (!filter) filter = sheet->GetSceneObject()->AddComponent<engine::MeshFilter>();
    if (filter && !filter->sharedMesh) filter->sharedMesh = FlatSheet(sheetSize);
  }
  // The fields now point at the renderers' own copies, so later texture changes through them show
  // on the sheets.
  firstPageMaterial = OwnMaterial(firstPage.Get(), firstPageMaterial);
  secondPageMaterial = OwnMaterial(secondPage.Get(), secondPageMaterial);
}

void Page::OnDestroy() { ReleasePhotographs(); }

void Page::StartTurningPage(std::shared_ptr<engine::Texture2D> newTexture, bool animateIn) {
  texture = std::move(newTexture);
  // Must come before ShowOnSheets, because the first page-in creates the render texture here and
  // the lower sheet would otherwise get null.
  if (animateIn) Rescale();
  SetSheetsEnabled(true);
  if (animateIn) {
    FlipPage(true);
    // Going in, the old scene's photograph turns away and uncovers the backdrop; going out, the
    // backdrop turns away and uncovers the new scene's photograph.
    ShowOnSheets(texture, Statics().renderTexture);
    if (renderCamera) renderCamera->SetEnabled(true);
    // Chosen only on the way in, so the tiles and the animation agree on one good and keep it
    // through the page-out.
    goodType = GetGoodType();
    if (background) background->UpdateTiles(goodType);
    if (loaderAnimation) loaderAnimation->Initialize(goodType);
  } else {
    FlipPage(false);
    ShowOnSheets(Statics().renderTexture, texture);
  }
  if (overlayCamera) overlayCamera->SetEnabled(true);
}

void Page::ShowOnSheets(std::shared_ptr<engine::Texture> turning, std::shared_ptr<engine::Texture> underneath) {
  if (firstPageMaterial) firstPageMaterial->SetMainTexture(std::move(turning));
  if (secondPageMaterial) secondPageMaterial->SetMainTexture(std::move(underneath));
}

void Page::SetSheetsEnabled(bool enabled) {
  if (firstPage) firstPage->SetEnabled(enabled);
  if (secondPage) secondPage->SetEnabled(enabled);
}

// The field and the materials share ownership of the photograph, so all of them must let go before
// it can be freed. The backdrop's render texture survives, since the world service holds it too.
void Page::ReleasePhotographs() {
  texture.reset();
  if (firstPageMaterial) firstPageMaterial->SetMainTexture(nullptr);
  if (secondPageMaterial) secondPageMaterial->SetMainTexture(nullptr);
}

void Page::Rescale() {
  // Starting at zero makes the extent include the sheet's origin, even for a mesh lying wholly to
  // one side.
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  for (const engine::Mesh* mesh : {SheetMesh(firstPage.Get()), SheetMesh(secondPage.Get())}) {
    if (!mesh) continue;
    for (const engine::Vector3& v : mesh->vertices) {
      maxX = std::max(maxX, v.x);
      minX = std::min(minX, v.x);
      maxY = std::max(maxY, v.y);
      minY = std::min(minY, v.y);
    }
  }
  engine::Transform* sheet = firstPage ? firstPage->GetTransform() : nullptr;
  engine::Camera* camera = overlayCamera.Get();
  if (sheet && camera && pageTransform) {
    const float top = sheet->TransformPoint(engine::Vector3::Up() * maxY).y;
    const float bottom = sheet->TransformPoint(engine::Vector3::Up() * minY).y;
    const float right = sheet->TransformPoint(engine::Vector3::Right() * maxX).x;
    const float left = sheet->TransformPoint(engine::Vector3::Right() * minX).x;
    // The view's width and height in world units, taken between opposite viewport corners at depth
    // 1.
    const engine::Vector3 view =
        camera->ViewportToWorldPoint({1, 1, 1}) - camera->ViewportToWorldPoint({0, 0, 1});
    // A sheet without width or height would make the scale a division by zero.
    if (right - left != 0 && top - bottom != 0) {
      // A sheet 2 wide and 2 high under a view of 16 by 9 gets the scale (-8, 4.5, 1); the minus
      // sign gives the mirroring.
      pageTransform->SetLocalScale({view.x / -(right - left), view.y / (top - bottom), 1});
    } else {
      engine::Log::Warning("Page: the page sheets have no extent; the page keeps its scale");
    }
  }
  PageStatics& statics = Statics();
  if (!statics.rescaled) {
    statics.renderTexture =
        std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 24);
    statics.renderTexture->SetAntiAliasing(2);
    statics.rescaled = true;
  }
  // Set on each page-in, not just the first, because the camera may belong to a newly loaded Page
  // while the texture is shared.
  if (renderCamera) renderCamera->targetTexture = statics.renderTexture;
}

void Page::FlipPage(bool animateIn) {
  // Without a clip the length stays 0, and the turn still completes through the routine, so the
  // events are raised.
  float length = 0;
  if (engine::Animation* clipPlayer = animation.Get()) {
    clipPlayer->Play();
    if (clipPlayer->clip) length = clipPlayer->clip->length;
  }
  if (soundPlayer) soundPlayer->Play(flipSoundName);
  // A turn started during another replaces its pending completion, so the earlier one never
  // reports its end.
  StopRoutine(flip);
  flip = StartRoutine(CompleteAfter(length, animateIn));
}

engine::Routine Page::CompleteAfter(float seconds, bool animateIn) {
  co_await engine::Seconds(seconds);
  // Cleared before the completion runs: a listener may start the next turn from it, and FlipPage
  // must then neither stop this running routine nor have its new handle wiped.
  flip = {};
  if (animateIn) {
    OnAnimationInComplete();
  } else {
    OnAnimationOutComplete();
  }
}

void Page::OnAnimationInComplete() {
  OnAnimatedIn.Raise();
  if (loaderAnimation) loaderAnimation->Play();
}

void Page::OnAnimationOutComplete() {
  // Listeners run while the photograph is still on the sheet; it is dropped only after they
  // return.
  OnAnimatedOut.Raise();
  if (renderCamera) renderCamera->SetEnabled(false);
  ReleasePhotographs();
}

GoodTypes Page::GetGoodType() const {
  // The destination wins over the origin: from Jam to Honey gives Honey, and from Jam to a scene
  // not named after a good gives Jam. A random good is drawn when neither name matches.
  if (auto good = GetGoodTypeFromName(FarmLoader::NextScene())) return *good;
  // Back from a minigame the backdrop keeps showing the good the child just made.
  if (auto good = GetGoodTypeFromName(FarmLoader::LastScene())) return *good;
  return static_cast<GoodTypes>(engine::World::Current().GetRandom().Range(0, GoodTypesCount));
}

// The match is exact and case-sensitive, so "jam" gives no good.
std::optional<GoodTypes> Page::GetGoodTypeFromName(const std::string& name) {
  if (name == "Bread") return GoodTypes::Bread;
  if (name == "Eggs") return GoodTypes::Eggs;
  if (name == "Honey") return GoodTypes::Honey;
  if (name == "Jam") return GoodTypes::Jam;
  if (name == "Milk") return GoodTypes::Milk;
  if (name == "Salad") return GoodTypes::Salad;
  return std::nullopt;
}

}  // namespace farm
