/*
 * Turns touches on the knife, the board and the vegetable into cuts of the pieces listed by the
 * visualizer. One finger owns the stroke from its first board touch until it lifts. Board hits
 * keep moving cuttingBoardPoint, a vegetable hit freezes it in savedCuttingBoardPoint, and the
 * next board hit cuts. TrySplit then swaps split pieces for their halves and CountCut advances the
 * count towards completion.
 */
#include "game/lines/meshcut/SliceInput.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/MeshFilter.h"
#include "game/lines/meshcut/CuttingPlanes.h"
#include "game/lines/meshcut/MeshCutterExternal.h"
#include "game/lines/meshcut/SliceVisualizer.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace farm {

using engine::Vector3;

namespace {

// Uses the x by y face of the mesh bounds, not the true area: 0.5 by 0.3 gives 0.15 and passes the
// default minimum of 0.1, while 0.3 by 0.3 gives 0.09 and fails. A piece without a mesh measures
// 0.
float Surface(const engine::Transform* piece) {
  auto* filter = piece->GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh) return 0.0f;
  const Vector3 size = filter->sharedMesh->GetBounds().Size();
  return std::fabs(size.x * size.y);
}

}  // namespace

void SliceInput::Start() {
  using Hit = const QZCommon::QZRaycastHit&;
  if (auto* knife = knifeRaycastReceiver.Get()) Listen(knife->OnTouch, [this](Hit hit) { OnKnifeTouch(hit); });
  if (auto* board = cuttingBoardRaycastReceiver.Get()) {
    Listen(board->OnTouching, [this](Hit hit) { OnCuttingBoardTouching(hit); });
  }
  if (auto* vegetable = vegetableRaycastReceiver.Get()) {
    Listen(vegetable->OnTouching, [this](Hit hit) { OnVegetableTouching(hit); });
  }
  // Bound to this input's life: the handler leaves the sender when the input is destroyed.
  if (auto* sender = QZCommon::QZTouchEventSender::Instance()) {
    Listen(sender->OnTouchUp, [this](const QZCommon::QZTouch& touch) { OnTouchUp(touch); });
  }
}

// Does not claim the finger, so the knife can be picked up before the board touch that starts the
// stroke.
void SliceInput::OnKnifeTouch(const QZCommon::QZRaycastHit& hit) {
  if (fingerID == kNoFinger || hit.touch.fingerId == fingerID) isHoldingKnife = true;
}

void SliceInput::OnCuttingBoardTouching(const QZCommon::QZRaycastHit& hit) {
  if (fingerID == kNoFinger) {
    fingerID = hit.touch.fingerId;
  } else if (hit.touch.fingerId != fingerID) {
    return;
  }
  if (Blocked()) return;
  if (BoardIsEmpty()) {
    // A machine waiting for goods pulls one in on any progress.
    InputProgressing(0.0f, 0, GetTypeInfo());
    return;
  }
  // A saved point means the vegetable has been crossed, so this board hit is the far end of the
  // stroke.
  if (savedCuttingBoardPoint) {
    if (isHoldingKnife) {
      CutByKnife();
    } else {
      CutByFinger(hit.worldPosition);
    }
    return;
  }
  // Overwritten on each hit until the crossing, so the stroke starts at the last board point
  // before the vegetable.
  cuttingBoardPoint = hit.worldPosition;
}

void SliceInput::OnVegetableTouching(const QZCommon::QZRaycastHit& hit) {
  if (fingerID == kNoFinger || hit.touch.fingerId != fingerID || Blocked()) return;
  if (BoardIsEmpty()) {
    InputProgressing(0.0f, 0, GetTypeInfo());
    return;
  }
  // The stroke has left the board and crossed the vegetable.
  if (cuttingBoardPoint && !savedCuttingBoardPoint) savedCuttingBoardPoint = cuttingBoardPoint;
}

void SliceInput::OnTouchUp(const QZCommon::QZTouch& touch) {
  if (touch.fingerId != fingerID) return;
  ClearStroke();
  fingerID = kNoFinger;
  isHoldingKnife = false;
}

bool SliceInput::BoardIsEmpty() const {
  const SliceVisualizer* visualizer = sliceVisualizer.Get();
  return !visualizer || visualizer->vegetableParts.empty();
}

// Needs savedCuttingBoardPoint to be set; the board handler checks it before calling.
void SliceInput::CutByFinger(Vector3 boardHit) {
  const auto plane = CuttingPlanes::FromStroke(*savedCuttingBoardPoint, boardHit);
  if (TrySplit(plane.point, plane.normal)) {
    CountCut();
  } else {
    ClearStroke();
  }
}

void SliceInput::CutByKnife() {
  // Each preset plane is tried at most once, in a random order; when none splits anything the
  // stroke ends as a failed finger cut does.
  std::vector<engine::Transform*> untried;
  for (const auto& plane : planes) {
    if (engine::Transform* t = plane.Get()) untried.push_back(t);
  }
  engine::Random& random = engine::World::Current().GetRandom();
  while (!untried.empty()) {
    const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(untried.size())));
    engine::Transform* plane = untried[pick];
    untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
    if (TrySplit(plane->Position(), plane->Forward())) {
      CountCut();
      return;
    }
  }
  ClearStroke();
}

bool SliceInput::TrySplit(Vector3 point, Vector3 normal) {
  SliceVisualizer* visualizer = sliceVisualizer.Get();
  if (!visualizer) return false;
  std::vector<engine::Ref<engine::SceneObject>> pieces;
  bool splitAny = false;
  for (const auto& pieceRef : visualizer->vegetableParts) {
    engine::SceneObject* piece = pieceRef.Get();
    if (!piece) continue;
    auto* cutter = piece->GetComponent<MeshCutterExternal>();
    std::vector<engine::Transform*> halves;
    if (cutter) halves = cutter->SplitMeshWithSinglePlane(point, normal);
    // The size test comes first because it guards the two index accesses after it.
    const bool counts = halves.size() == 2 && Surface(halves[0]) > minimumSurface && Surface(halves[1]) > minimumSurface;
    if (!counts) {
      // The cutter has already created these objects, so rejected halves must be destroyed while
      // the uncut piece stays listed.
      for (engine::Transform* half : halves) engine::Object::Destroy(half->GetSceneObject());
      pieces.emplace_back(piece);
      continue;
    }
    splitAny = true;
    engine::Object::Destroy(piece);
    CuttingPlanes::SpreadApart(*halves[0], *halves[1], cutMeshesSpreadMultiplier);
    for (engine::Transform* half : halves) {
      if (auto* halfCutter = half->GetComponent<MeshCutterExternal>()) {
        // A later cut of this half builds its pieces from the recutable template.
        halfCutter->generatedObjectPrefab = recutableVisibleObjectPrefab;
      }
      pieces.emplace_back(half->GetSceneObject());
    }
  }
  // Replaced after the loop because the loop iterates over this list; without a split the old list
  // stays untouched.
  if (splitAny) visualizer->vegetableParts = std::move(pieces);
  return splitAny;
}

void SliceInput::ClearStroke() {
  cuttingBoardPoint.reset();
  savedCuttingBoardPoint.reset();
}

// Listeners of OnCut see the new count, including the final one. With 4 required, cuts 1 to 3
// return early; the fourth sets the count back to 0 before InputComplete, so anything that call
// triggers already finds the input ready to count again.
void SliceInput::CountCut() {
  ++amountOfCuts;
  OnCut.Raise();
  ClearStroke();
  if (amountOfCuts < amountOfRequiredCuts) return;
  amountOfCuts = 0;
  InputComplete();
}

}  // namespace farm
