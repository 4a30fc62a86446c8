#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/CowHerdHub.h"

namespace farm {

// The milk scene's hub of the herd: starts the cows, holds the one milking spot, counts the dung
// and keeps the walk end points the cows have claimed.
class CowMinigame : public engine::Component, public CowHerdHub {
  ENGINE_TYPE(CowMinigame, engine::Component)

 public:
  static constexpr int _maxNoOfPoops = 5;

  static void Reflect(engine::Fields<CowMinigame>& f) {
    f.Add("cowBrains", &CowMinigame::cowBrains).Method("StartAIs", &CowMinigame::StartAIs);
  }

  // Null outside the milk scene.
  static CowMinigame* Instance();

  engine::Event<AiCowBrain*> OnCowReadyToBeMilked;
  std::vector<engine::Ref<AiCowBrain>> cowBrains;
  engine::Ref<AiCowBrain> cowReservedMilkingSpot;
  int noOfPoops = 0;
  std::vector<engine::Vector3> takenEndPoints;

  void StartAIs();
  // Up to 10 random picks; none when every pick was busy, or without cows.
  AiCowBrain* GetIdleOrWalkingCow();

  int NoOfPoops() const override { return noOfPoops; }
  void SetNoOfPoops(int value) override { noOfPoops = value; }
  bool CanSpawnPoop() const override { return noOfPoops < _maxNoOfPoops; }
  bool IsMilkSpotReserved() const override { return static_cast<bool>(cowReservedMilkingSpot); }
  void ReserveMilkingSpot(AiCowBrain* cow) override { cowReservedMilkingSpot = engine::Ref<AiCowBrain>(cow); }
  void CowReadyToBeMilked(AiCowBrain* cow) override { OnCowReadyToBeMilked.Raise(cow); }
  void CowMilkingDone(AiCowBrain* cow) override;
  bool IsEndPointUsed(engine::Vector3 endPoint) const override;
  void AddEndPoint(engine::Vector3 endPoint) override { takenEndPoints.push_back(endPoint); }
  void RemoveEndPoint(engine::Vector3 endPoint) override;

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
