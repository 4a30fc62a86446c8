#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace farm {

class AiCowBrain;

// What a cow asks of the herd's hub in its scene. The hub is a product-line component above this
// layer, so the cows reach it through this face; there is at most one per world, none outside
// the milk scene.
class CowHerdHub {
 public:
  virtual ~CowHerdHub() = default;

  // Null when no hub lives.
  static CowHerdHub* Current();

  virtual int NoOfPoops() const = 0;
  virtual void SetNoOfPoops(int value) = 0;
  virtual bool CanSpawnPoop() const = 0;
  virtual bool IsMilkSpotReserved() const = 0;
  virtual void ReserveMilkingSpot(AiCowBrain* cow) = 0;
  virtual void CowReadyToBeMilked(AiCowBrain* cow) = 0;
  virtual void CowMilkingDone(AiCowBrain* cow) = 0;
  virtual bool IsEndPointUsed(engine::Vector3 endPoint) const = 0;
  virtual void AddEndPoint(engine::Vector3 endPoint) = 0;
  virtual void RemoveEndPoint(engine::Vector3 endPoint) = 0;

 protected:
  // `owner` is the hub's object: the hub counts as gone once it is.
  static void SetCurrent(CowHerdHub* hub, const engine::Object* owner);
  static void ClearCurrent(const CowHerdHub* hub);
};

}  // namespace farm
