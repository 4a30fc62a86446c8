#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/FoundationTypes.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

namespace test {

// A world at 50 frames a second (so that times add up exactly) with every farm type registered,
// and a flat test plane of 21 by 21 nodes one unit apart, centred on the origin.
class BrainWorld : public ::testing::Test {
 protected:
  BrainWorld() : host({}, 50.0) {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterFarmTypes();
  }

  farm::AStarPlane* MakePlane() {
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create("TestPlane");
    object->GetTransform()->SetPosition({-10.0f, 0.0f, -10.0f});
    object->AddComponent<Korvo::AStar>();
    object->AddComponent<farm::AStarStaticCollisionManager>();
    auto* plane = object->AddComponent<farm::AStarPlane>();
    plane->sizeX = 21;
    plane->sizeY = 21;
    plane->gridSize = {21.0f, 21.0f};
    return plane;
  }

  engine::HeadlessHost host;
  LogCapture log;
};

}  // namespace test
