/*
 * Turns touches into calls on the drawers they hit. Every touch-down or move goes through Route,
 * which casts a ray, adds neighbouring drawers found by probe rays, paints on all of them and
 * releases those the finger has left. The router, the one before it and the subscribed drawers sit
 * together in a per-world service. Instance makes the router on demand, and Unsubscribe retires it
 * once no drawer is left, so a drawer should ask for Instance before it subscribes.
 */
#include "toolkit/painting/PaintingRaycaster.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "toolkit/input/QZTouchEventSender.h"
#include "toolkit/painting/TextureDrawer.h"

namespace QZCommon {
namespace {

struct RouterState : engine::WorldService {
  std::unique_ptr<PaintingRaycaster> instance;
  // A dropped router is kept until the next one is dropped: it may be dropped from inside one
  // of its own handlers.
  std::unique_ptr<PaintingRaycaster> retired;
  // Entries may go null when a drawer dies, so readers test each one; Unsubscribe sweeps the dead
  // ones out.
  std::vector<engine::Ref<TextureDrawer>> activeDrawers;
};

RouterState& State() { return engine::World::Current().Service<RouterState>(); }

// Null means either that the ray hit nothing or that the object it hit carries no drawer. Use
// `hit` only when a drawer comes back.
TextureDrawer* DrawerHitBy(const engine::Ray& ray, engine::RaycastHit& hit) {
  if (!engine::Physics::Raycast(ray, hit)) return nullptr;
  return hit.collider->GetSceneObject()->GetComponent<TextureDrawer>();
}

engine::Vector2 TexelPoint(const TextureDrawer& drawer, const engine::RaycastHit& hit) {
  // The drawer's own size is used, so a neighbour with another resolution gets its own texels: a
  // coordinate of 0.5 is texel 256 on a 512 texture and 128 on a 256 one.
  const engine::Vector2 size = drawer.TextureDimensions();
  return {hit.textureCoord.x * size.x, hit.textureCoord.y * size.y};
}

bool Contains(const PaintingRaycaster::DrawerPoints& points, const TextureDrawer* drawer) {
  return std::any_of(points.begin(), points.end(), [drawer](const auto& entry) { return entry.first == drawer; });
}

}  // namespace

PaintingRaycaster* PaintingRaycaster::Instance() {
  RouterState& state = State();
  if (state.instance) return state.instance.get();
  QZTouchEventSender* sender = QZTouchEventSender::Instance();
  if (!sender) return nullptr;
  state.instance = std::make_unique<PaintingRaycaster>(*sender);
  return state.instance.get();
}

PaintingRaycaster* PaintingRaycaster::Existing() { return State().instance.get(); }

// The handlers capture `this`, so the tokens must be kept: StopListening needs them to detach the
// router before it is dropped while the sender lives on.
PaintingRaycaster::PaintingRaycaster(QZTouchEventSender& sender) {
  downToken = sender.OnTouchDown.Add([this](QZTouch touch) { OnTouchDown(touch); });
  touchingToken = sender.OnTouching.Add([this](QZTouch touch) { OnTouching(touch); });
  upToken = sender.OnTouchUp.Add([this](QZTouch touch) { OnTouchUp(touch); });
  listening = true;
}

// Dropped with the world at the latest, when the sender may be gone: nothing to undo then.
PaintingRaycaster::~PaintingRaycaster() = default;

void PaintingRaycaster::StopListening() {
  if (!listening) return;
  // Cleared before anything else, so a second call does nothing even if the sender was gone the
  // first time.
  listening = false;
  QZTouchEventSender* sender = QZTouchEventSender::Initialized() ? QZTouchEventSender::Instance() : nullptr;
  if (!sender) return;
  sender->OnTouchDown.Remove(downToken);
  sender->OnTouching.Remove(touchingToken);
  sender->OnTouchUp.Remove(upToken);
}

// Adds no router and does not look for duplicates: a drawer subscribed twice has to be
// unsubscribed twice.
void PaintingRaycaster::Subscribe(TextureDrawer* drawer) {
  if (drawer) State().activeDrawers.emplace_back(drawer);
}

void PaintingRaycaster::Unsubscribe(TextureDrawer* drawer) {
  RouterState& state = State();
  auto& drawers = state.activeDrawers;
  auto it = std::find(drawers.begin(), drawers.end(), drawer);
  if (it != drawers.end()) drawers.erase(it);
  // Dead entries have to go before the emptiness test below, or they would keep the router alive
  // with no drawer to serve.
  std::erase_if(drawers, [](const auto& entry) { return !entry; });
  if (!drawers.empty() || !state.instance) return;
  state.instance->StopListening();
  state.instance->lasttouchedTextures.clear();
  state.instance->lastTouchPositions.clear();
  // The move leaves `instance` null, so the next call to Instance builds a fresh router, and it
  // destroys whichever router was retired before.
  state.retired = std::move(state.instance);
}

std::vector<TextureDrawer*> PaintingRaycaster::ActiveDrawers() {
  std::vector<TextureDrawer*> drawers;
  for (const auto& entry : State().activeDrawers) {
    if (TextureDrawer* drawer = entry.Get()) drawers.push_back(drawer);
  }
  return drawers;
}

std::vector<TextureDrawer*> PaintingRaycaster::LastTouchedTextures() const {
  std::vector<TextureDrawer*> drawers;
  for (const auto& entry : lasttouchedTextures) {
    if (TextureDrawer* drawer = entry.Get()) drawers.push_back(drawer);
  }
  return drawers;
}

PaintingRaycaster::DrawerPoints PaintingRaycaster::GetinvolvedTexturesDictionary(engine::Vector2 screenPoint) const {
  DrawerPoints points;
  engine::Camera* camera = TextureDrawer::CameraToUse();
  if (!camera) return points;
  engine::RaycastHit hit;
  // The drawer under the finger paints whether or not it is subscribed.
  TextureDrawer* first = DrawerHitBy(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit);
  if (!first) return points;
  points.emplace_back(first, TexelPoint(*first, hit));
  // With quality off, the result holds at most the one drawer under the finger.
  if (TextureDrawer::MultiTextureQuality() == MultiTextureQuality::Off) return points;

  const std::vector<TextureDrawer*> active = ActiveDrawers();
  for (const RaycastData& probe : GetRaycastData(*first, hit.point)) {
    // The probe goes through the screen and back so that its ray starts from the camera like the
    // finger's own; it can then meet a mesh that does not contain the probed point exactly.
    const engine::Vector3 screen = camera->WorldToScreenPoint(probe.raycastPosition);
    engine::RaycastHit probeHit;
    TextureDrawer* neighbour = DrawerHitBy(camera->ScreenPointToRay(screen), probeHit);
    // Each drawer is stamped once per touch. Probes often land on the first drawer again, and when
    // two reach the same neighbour the earlier one decides its texel point.
    if (!neighbour || Contains(points, neighbour)) continue;
    if (std::find(active.begin(), active.end(), neighbour) == active.end()) continue;
    // The offset moves from the probed point back to the stamp's centre. Say the left probe of a
    // 32-texel brush hits a 256-wide neighbour at x = 250: the centre becomes 250 + 16 = 266, and
    // the drawer clips the stamp to columns 250 to 255.
    points.emplace_back(neighbour, TexelPoint(*neighbour, probeHit) + probe.stampOffset);
  }
  return points;
}

std::vector<PaintingRaycaster::RaycastData> PaintingRaycaster::GetRaycastData(const TextureDrawer& drawer,
                                                                              engine::Vector3 p) const {
  std::vector<RaycastData> probes;
  const MultiTextureQuality quality = TextureDrawer::MultiTextureQuality();
  engine::Camera* camera = TextureDrawer::CameraToUse();
  const engine::Vector2 texture = drawer.TextureDimensions();
  if (quality == MultiTextureQuality::Off || !camera || texture.x <= 0.0f || texture.y <= 0.0f) return probes;
  // World units per texel, for a mesh one unit across at scale 1.
  const engine::Vector3 scale = drawer.GetTransform()->LocalScale();
  // At scale 2 with a 512-texel texture one texel is 2 / 512 = 0.0039 units, so a 64-texel brush,
  // half of it being 32, probes 0.125 units to each side.
  const float ux = scale.x / texture.x;
  const float uy = scale.y / texture.y;
  const engine::Vector2 stamp = drawer.StampDimensions();
  const float hw = stamp.x / 2.0f, hh = stamp.y / 2.0f;
  const engine::Vector3 right = camera->GetTransform()->Right() * (hw * ux);
  const engine::Vector3 up = camera->GetTransform()->Up() * (hh * uy);
  // Each offset has the opposite sign to its probe's displacement: a probe to the left needs the
  // centre moved right. Side probes come before the corners, so they win when both reach one
  // neighbour.
  probes = {
      {p - right, {hw, 0.0f}},
      {p + right, {-hw, 0.0f}},
      {p - up, {0.0f, hh}},
      {p + up, {0.0f, -hh}},
  };
  // Corner probes find a mesh that only a corner of the brush overlaps, at the price of eight rays
  // per touch where the other active setting casts four.
  if (quality == MultiTextureQuality::High) {
    probes.push_back({p - right + up, {hw, -hh}});
    probes.push_back({p + right + up, {-hw, -hh}});
    probes.push_back({p - right - up, {hw, hh}});
    probes.push_back({p + right - up, {-hw, hh}});
  }
  return probes;
}

void PaintingRaycaster::OnTouchDown(const QZTouch& touch) { Route(touch, true); }

void PaintingRaycaster::OnTouching(const QZTouch& touch) { Route(touch, false); }

void PaintingRaycaster::Route(const QZTouch& touch, bool down) {
  auto last = lastTouchPositions.find(touch.fingerId);
  // A finger that has moved less than about 0.00001 screen units is ignored, so holding still does
  // not stamp again and build up blended paint.
  if (last != lastTouchPositions.end() && (last->second - touch.touchPosition).SqrMagnitude() < 1e-10f) return;
  const DrawerPoints points = GetinvolvedTexturesDictionary(touch.touchPosition);
  for (const auto& [entry, texel] : points) {
    TextureDrawer* drawer = entry.Get();
    // A handler called earlier in this loop may have destroyed a drawer, hence the test on each
    // entry.
    if (!drawer) continue;
    if (down) {
      drawer->OnTouch(touch.fingerId, texel);
    } else {
      drawer->OnTouching(touch.fingerId, texel);
    }
  }
  for (const auto& entry : lasttouchedTextures) {
    TextureDrawer* drawer = entry.Get();
    // A drawer the finger has left forgets its last point. Without this, coming back would draw a
    // line from where the finger went out to where it came in.
    if (drawer && !Contains(points, drawer)) drawer->OnRelease(touch.fingerId);
  }
  lasttouchedTextures.clear();
  for (const auto& entry : points) lasttouchedTextures.push_back(entry.first);
  // Stored even when nothing was hit, so a finger resting on empty space does not cast rays again.
  lastTouchPositions[touch.fingerId] = touch.touchPosition;
}

void PaintingRaycaster::OnTouchUp(const QZTouch& touch) {
  for (const auto& [entry, texel] : GetinvolvedTexturesDictionary(touch.touchPosition)) {
    if (TextureDrawer* drawer = entry.Get()) drawer->OnRelease(touch.fingerId, texel);
  }
  // A finger that comes down again where it was lifted is a new touch and paints.
  lastTouchPositions.erase(touch.fingerId);
}

}  // namespace QZCommon
