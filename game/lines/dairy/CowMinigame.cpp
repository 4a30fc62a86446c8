/*
 * Keeps the herd's shared state and picks free cows for the minigames. Awake makes this object the
 * current CowHerdHub and OnDestroy withdraws it; Instance casts that hub back and gives null if it
 * is of another class.
 */
#include "game/lines/dairy/CowMinigame.h"

#include <algorithm>

#include "engine/loop/World.h"

namespace farm {

CowMinigame* CowMinigame::Instance() { return dynamic_cast<CowMinigame*>(CowHerdHub::Current()); }

void CowMinigame::Awake() { SetCurrent(this, this); }

void CowMinigame::OnDestroy() { ClearCurrent(this); }

void CowMinigame::StartAIs() {
  for (auto& cow : cowBrains) {
    if (cow) cow->StartAI();
  }
}

AiCowBrain* CowMinigame::GetIdleOrWalkingCow() {
  if (cowBrains.empty()) return nullptr;
  auto& random = engine::World::Current().GetRandom();
  for (int tries = 0; tries < 10; ++tries) {
    // The upper bound is exclusive: three cows give indices 0 to 2. The same cow can be drawn
    // twice, so a free one may be missed.
    AiCowBrain* cow = cowBrains[random.Range(0, static_cast<int>(cowBrains.size()))].Get();
    if (!cow) continue;
    const CowAIStates state = cow->CurrentAIState();
    if (state == CowAIStates::Idle || state == CowAIStates::Walking) return cow;
  }
  return nullptr;
}

void CowMinigame::CowMilkingDone(AiCowBrain* cow) {
  // Only the cow holding the spot can free it.
  if (cow && cowReservedMilkingSpot.Get() == cow) cowReservedMilkingSpot = {};
}

bool CowMinigame::IsEndPointUsed(engine::Vector3 endPoint) const {
  return std::any_of(takenEndPoints.begin(), takenEndPoints.end(), [&](engine::Vector3 p) { return p == endPoint; });
}

void CowMinigame::RemoveEndPoint(engine::Vector3 endPoint) {
  auto it = std::find_if(takenEndPoints.begin(), takenEndPoints.end(), [&](engine::Vector3 p) {
    return p.x == endPoint.x && p.y == endPoint.y && p.z == endPoint.z;
  });
  // Erases a single entry, so a point added twice stays used until it is removed twice.
  if (it != takenEndPoints.end()) takenEndPoints.erase(it);
}

}  // namespace farm
