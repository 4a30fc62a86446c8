/*
 * Hands the farm's classes to the engine's shared type registry in one straight pass, with no
 * branches and no result to check. Register is a template, so each class it is called with must be
 * declared by a header included above. Critter classes are left to RegisterCritterTypes, called
 * within the same pass.
 */
#include "game/farm/FarmTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/AlienFaceAnimation.h"
#include "game/farm/brains/ChickenAnimation.h"
#include "game/farm/brains/ChickenFood.h"
#include "game/farm/brains/ChickenMovement.h"
#include "game/farm/brains/CowAnimation.h"
#include "game/farm/brains/CowEffectManager.h"
#include "game/farm/brains/CowMovement.h"
#include "game/farm/brains/CowSweat.h"
#include "game/farm/brains/PoopScript.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/AnimalCelebrateAtEnd.h"
#include "game/farm/characters/AnimalWalkOntoScreen.h"
#include "game/farm/characters/AnimatedAnimal.h"
#include "game/farm/characters/FaceObject.h"
#include "game/farm/characters/MilkerAnimal.h"
#include "game/farm/characters/RandomAnimalPicker.h"
#include "game/farm/characters/TransportAnimal.h"
#include "game/farm/characters/TransportDynamicPaths.h"
#include "game/farm/characters/AnimalController.h"
#include "game/farm/characters/AnimalHeadAttachPoint.h"
#include "game/farm/characters/AnimalSoundPlayer.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/map/MapScreen.h"
#include "game/farm/map/MapScreenAnimal.h"
#include "game/farm/map/MapScreenAnimalManager.h"
#include "game/farm/map/MapScreenClouds.h"
#include "game/farm/map/MapScreenSwayer.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/AddChickenAStarPlaneOnTheFly.h"
#include "game/farm/paths/GridManager.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/farm/yard/CustomerAnimal.h"
#include "game/farm/yard/CustomerBasket.h"
#include "game/farm/yard/CustomerBubble.h"
#include "game/farm/yard/FarmScreen.h"
#include "game/farm/yard/FarmScreenAnimal.h"
#include "game/farm/yard/FarmScreenAnimalManager.h"
#include "game/farm/yard/FarmScreenQuazo.h"
#include "game/farm/yard/FarmStall.h"
#include "game/farm/yard/FarmStallItem.h"
#include "game/farm/critters/CritterTypes.h"

namespace farm {

// A new farm class needs its header above and a Register line here; with the header alone this
// function adds nothing for it. The states that the brains run have no line, because they derive
// from AiBaseState and not from engine::Component, and a brain makes its own in CreateStates.
void RegisterFarmTypes() {
  // Bound by reference so that the calls below reach the shared instance; auto without the & would
  // ask for a copy.
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Animal>();
  registry.Register<AnimalVisual>();
  registry.Register<AnimalSoundPlayer>();
  registry.Register<AnimalHeadAttachPoint>();
  registry.Register<AnimalController>();
  registry.Register<RandomAnimalPicker>();
  registry.Register<AnimalCelebrateAtEnd>();
  registry.Register<AnimalWalkOntoScreen>();
  registry.Register<AnimatedAnimal>();
  registry.Register<FaceObject>();
  registry.Register<MilkerAnimal>();
  // No header above carries this class's name, so its declaration arrives through another include;
  // removing a transport header can break this line too.
  registry.Register<TransportBase>();
  registry.Register<TransportAnimal>();
  registry.Register<TransportDynamicPaths>();
  registry.Register<Korvo::AStar>();
  registry.Register<Korvo::GridManager>();
  registry.Register<AStarPlane>();
  registry.Register<AStarStaticCollisionManager>();
  registry.Register<Pathfinding>();
  registry.Register<AddChickenAStarPlaneOnTheFly>();
  registry.Register<PathManager>();
  registry.Register<CustomerArea>();
  registry.Register<MapScreen>();
  registry.Register<MapScreenAnimal>();
  registry.Register<MapScreenAnimalManager>();
  registry.Register<MapScreenSwayer>();
  registry.Register<MapScreenClouds>();
  // The base of AiCowBrain, declared through AiCowBrain.h. Its CreateStates is empty, so a bare
  // AiBaseBrain has no default state and its Update does nothing.
  registry.Register<AiBaseBrain>();
  // Reflect publishes the field raycastReceiver and the method StartAI under exactly those
  // strings, so data that uses them depends on the spelling.
  registry.Register<AiCowBrain>();
  registry.Register<CowAnimation>();
  registry.Register<CowMovement>();
  registry.Register<CowEffectManager>();
  registry.Register<CowSweat>();
  registry.Register<PoopScript>();
  registry.Register<AlienFaceAnimation>();
  registry.Register<ChickenAnimation>();
  registry.Register<ChickenMovement>();
  registry.Register<ChickenFood>();
  registry.Register<FarmScreen>();
  registry.Register<FarmScreenQuazo>();
  registry.Register<FarmStall>();
  registry.Register<FarmStallItem>();
  RegisterCritterTypes();
  registry.Register<CustomerBubble>();
  registry.Register<CustomerBasket>();
  registry.Register<FarmScreenAnimal>();
  registry.Register<CustomerAnimal>();
  registry.Register<FarmScreenAnimalManager>();
}

}  // namespace farm
