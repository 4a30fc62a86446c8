/*
 * Checks how physics and camera components get their values, first from JSON text and then from
 * code. The first test builds one object with several components and compares each with the text
 * it came from. The second adds mesh colliders directly, with and without a mesh on the same
 * object.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

namespace {

// Builds one object from JSON inside a build bracket and closes the bracket before returning, so
// callers inspect an object whose build has ended. Problems met while reading are counted in the
// caller's context.
SceneObject* BuildOne(const char* text, ReadContext& context) {
  World& world = World::Current();
  engine::BuildBracket build;
  SceneObject* o = ObjectBuilder::Build(Json::parse(text), context, nullptr);
  build.End();
  return o;
}

TEST(AuthoredPhysics, FieldsReadByTheirAuthoredNames) {
  RegisterEngineTypes();
  HeadlessHost host;
  test::LogCapture log;
  ReadContext context("test");
  SceneObject* o = BuildOne(R"({"name": "machine", "components": [
      {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true},
      {"type": "SphereCollider", "radius": 2.5, "enabled": false},
      {"type": "CapsuleCollider", "height": 3, "radius": 0.25, "direction": 2},
      {"type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 1, "useGravity": false, "isKinematic": true,
       "constraints": 112, "maxAngularVelocity": 12},
      {"type": "Camera", "fieldOfView": 40, "orthographic": true, "orthographicSize": 7, "nearClipPlane": 1,
       "farClipPlane": 50, "depth": 3, "cullingMask": 5, "rect": {"x": 0.5, "y": 0, "width": 0.5, "height": 1}}
  ]})", context);
  // Checked first, because a component that failed to read would make the lookups below return
  // null. The message shows the first log line if there is one.
  ASSERT_EQ(context.ErrorCount(), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  auto* box = o->GetComponent<BoxCollider>();
  EXPECT_TRUE(Near(box->center, {0, 1, 0}));
  EXPECT_TRUE(Near(box->size, {2, 3, 4}));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FLOAT_EQ(o->GetComponent<SphereCollider>()->radius, 2.5f);
  // "enabled": false keeps this collider out of physics, while the box, which leaves the field
  // out, is in.
  EXPECT_FALSE(o->GetComponent<SphereCollider>()->InPhysics());
  EXPECT_TRUE(box->InPhysics());
  auto* capsule = o->GetComponent<CapsuleCollider>();
  EXPECT_FLOAT_EQ(capsule->height, 3.0f);
  EXPECT_EQ(capsule->direction, 2);
  auto* body = o->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass, 3.0f);
  EXPECT_FALSE(body->useGravity);
  EXPECT_TRUE(body->isKinematic);
  // The authored value 112 is 64 + 32 + 16, three bits that together must read back as a frozen
  // rotation.
  EXPECT_TRUE(body->FreezeRotation());
  EXPECT_FLOAT_EQ(body->maxAngularVelocity, 12.0f);
  auto* camera = o->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 50.0f);
  EXPECT_FLOAT_EQ(camera->depth, 3.0f);
  EXPECT_EQ(camera->cullingMask, 5);
  EXPECT_EQ(camera->rect, Rect(0.5f, 0, 0.5f, 1));
}

TEST(AuthoredPhysics, MeshColliderAddedInCodeFindsItsObjectsMesh) {
  HeadlessHost host;
  auto mesh = std::make_shared<Mesh>();
  SceneObject* piece = SceneObject::Create("piece");
  // The mesh is in place before the collider is added, and nothing assigns it to the collider by
  // hand.
  piece->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto* found = piece->AddComponent<MeshCollider>();
  auto* other = SceneObject::Create("other")->AddComponent<MeshCollider>();
  EXPECT_EQ(found->sharedMesh, mesh);
  EXPECT_EQ(other->sharedMesh, nullptr);
  // Without a mesh the ray must miss and not fail. The temporary hit lives until the end of the
  // full expression, so the reference stays valid during the call.
  EXPECT_FALSE(other->Raycast(Ray({0, 0, -1}, {0, 0, 1}), *std::make_unique<RaycastHit>(), 10));
}

}  // namespace
