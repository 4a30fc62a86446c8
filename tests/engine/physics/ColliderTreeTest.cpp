/*
 * Compares raycasts answered through the collider tree with a plain reference that tests every
 * collider, then tests the tree alone. The fixture fills a scene with random colliders and sends
 * the same rays to both sides, demanding identical hits. One test changes the scene in many ways
 * between queries, because an answer from stale cached data is the main thing that can go wrong.
 * The random generators have fixed seeds, so a failing ray can be reproduced as long as the order
 * of random calls stays the same.
 */
#include "engine/physics/ColliderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/RaycastReference.h"
#include "support/MeshBuilders.h"

using namespace engine;

namespace {

// Floats are compared exactly on purpose: the tree may only choose which colliders to test, so the
// hit itself must come out bit for bit as in the reference.
bool SameHit(const RaycastHit& a, const RaycastHit& b) {
  return a.collider == b.collider && a.distance == b.distance && a.point == b.point && a.normal == b.normal &&
         a.triangleIndex == b.triangleIndex && a.textureCoord == b.textureCoord;
}

// The tree's answers against a pass over every collider, for rays from all around the scene with
// every mask, trigger mode and length the cases name.
class TreeAgainstEveryCollider : public ::testing::Test {
 protected:
  HeadlessHost host;
  Random random{7};
  std::vector<SceneObject*> objects;
  std::vector<Transform*> groups;
  // Reused by all queries; each RaycastAll replaces its contents.
  std::vector<RaycastHit> buffer;

  SceneObject* AddCollider() {
    // The upper bound of the integer Range is excluded, as its use for indexing shows, so about
    // one collider in four joins a group once groups exist. Such colliders move when their group
    // does.
    const bool grouped = !groups.empty() && random.Range(0, 4) == 0;
    SceneObject* o = grouped ? SceneObject::Create("part", groups[static_cast<size_t>(random.Range(0, static_cast<int>(groups.size())))])
                             : SceneObject::Create("thing");
    Transform* t = o->GetTransform();
    if (grouped) t->SetLocalPosition(random.InsideUnitSphere() * 4.0f);
    else t->SetPosition({random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f)});
    t->SetRotation(random.RotationUniform());
    t->SetLocalScale({random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f)});
    switch (random.Range(0, 4)) {
      case 0: o->AddComponent<BoxCollider>()->size = {random.Range(0.5f, 3.0f), random.Range(0.5f, 3.0f), 1.0f}; break;
      case 1: o->AddComponent<SphereCollider>()->radius = random.Range(0.3f, 2.0f); break;
      case 2: o->AddComponent<CapsuleCollider>()->direction = random.Range(0, 3); break;
      // Reached for the value 3, so the four shapes are equally likely.
      default: o->AddComponent<MeshCollider>()->sharedMesh = test::Cube({0, 0, 0}, 1.5f); break;
    }
    o->SetLayer(random.Range(0, 4));
    o->GetComponent<Collider>()->isTrigger = random.Range(0, 5) == 0;
    objects.push_back(o);
    return o;
  }

  void Build(int groupCount, int colliderCount) {
    // Groups come first because AddCollider picks parents from them.
    for (int i = 0; i < groupCount; ++i) {
      SceneObject* g = SceneObject::Create("group");
      g->GetTransform()->SetPosition({random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f)});
      groups.push_back(g->GetTransform());
    }
    for (int i = 0; i < colliderCount; ++i) AddCollider();
  }

  // The origin lies 30 units out and the target inside a cube whose corners are about 20.8 from
  // the centre (12 times the root of 3), so the direction is never zero.
  Ray RandomRay() {
    const Vector3 origin = random.OnUnitSphere() * 30.0f;
    const Vector3 target{random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f)};
    return Ray(origin, target - origin);
  }

  void ExpectSameAnswers(int rays) {
    const int masks[] = {Physics::kDefaultRaycastLayers, Physics::kAllLayers, 1 << 2, (1 << 1) | (1 << 3)};
    const QueryTriggerInteraction modes[] = {QueryTriggerInteraction::UseGlobal, QueryTriggerInteraction::Ignore,
                                             QueryTriggerInteraction::Collide};
    struct Query {
      Ray ray;
      int mask;
      QueryTriggerInteraction mode;
      float length;
      bool found;
      RaycastHit nearest;
      std::vector<RaycastHit> all;
    };
    // Every query of the tree first, so that all but the first run on what it cached; the
    // reference, which trusts no cache, afterwards.
    std::vector<Query> queries;
    // The cycles of 4, 3 and 5 share no factor, so 60 rays run through every pairing of mask, mode
    // and limited or unlimited length. Ray 10, for example, takes the mask 1 << 2, Ignore and a
    // limited length.
    for (int i = 0; i < rays; ++i) {
      Query q{RandomRay(), masks[i % 4], modes[i % 3], i % 5 == 0 ? random.Range(5.0f, 40.0f) : Mathf::Infinity,
              false, {}, {}};
      q.found = Physics::Raycast(q.ray, q.nearest, q.length, q.mask, q.mode);
      Physics::RaycastAll(q.ray, buffer, q.length, q.mask, q.mode);
      // Copied, because the next query overwrites the buffer.
      q.all = buffer;
      queries.push_back(std::move(q));
    }
    int hits = 0;
    for (size_t i = 0; i < queries.size(); ++i) {
      const Query& q = queries[i];
      RaycastHit plain;
      // Whether anything was hit is compared first; a missed ray has no hit to compare.
      ASSERT_EQ(q.found, RaycastReference::Raycast(q.ray, plain, q.length, q.mask, q.mode)) << "ray " << i;
      if (q.found) {
        ASSERT_TRUE(SameHit(q.nearest, plain)) << "ray " << i;
        ++hits;
      }
      const std::vector<RaycastHit> all = RaycastReference::RaycastAll(q.ray, q.length, q.mask, q.mode);
      // Equal sizes are required before the loop below indexes both lists together.
      ASSERT_EQ(q.all.size(), all.size()) << "ray " << i;
      for (size_t h = 0; h < all.size(); ++h) ASSERT_TRUE(SameHit(q.all[h], all[h])) << "ray " << i << " hit " << h;
    }
    // Guards against passing with nothing tested: with 150 rays, more than 15 have to hit
    // something.
    EXPECT_GT(hits, rays / 10) << "the scene should stand in the way of many rays";
    // The reference's distrust counts as a move; the tree takes it in now, so the next change
    // is the only news for the next queries.
    EXPECT_TRUE(World::Current().Service<PhysicsService>().QueryTree().IsSound());
  }
};

TEST_F(TreeAgainstEveryCollider, AStillSceneGivesTheSameHits) {
  Build(6, 300);
  ExpectSameAnswers(3000);
}

// Each round changes the scene in one way between queries of the same frame, then steps a frame.
TEST_F(TreeAgainstEveryCollider, EveryKindOfChangeIsSeenByTheNextQuery) {
  Build(5, 120);
  // Kept aside for the "fall" round, and therefore spared by "destroy".
  SceneObject* body = objects[3];
  body->AddComponent<Rigidbody>();
  const char* changes[] = {"move", "move a group", "resize", "add", "destroy", "disable", "deactivate", "reparent",
                           "layer", "trigger", "swap mesh", "edit mesh", "fall"};
  // There are 13 changes, so 40 rounds apply each three times and "move" a fourth time, in round
  // 39.
  for (int round = 0; round < 40; ++round) {
    const char* change = changes[round % 13];
    SCOPED_TRACE(change);
    SceneObject* o = objects[static_cast<size_t>(random.Range(0, static_cast<int>(objects.size())))];
    const std::string kind = change;
    if (kind == "move") {
      o->GetTransform()->SetPosition({random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f)});
    } else if (kind == "move a group") {
      Transform* g = groups[static_cast<size_t>(round) % groups.size()];
      g->SetPositionAndRotation(random.InsideUnitSphere() * 10.0f, random.RotationUniform());
      g->SetLocalScale(Vector3::One() * random.Range(0.5f, 2.0f));
    } else if (kind == "resize") {
      for (SceneObject* each : objects) {
        // These are bare assignments with no call that announces the change, so the next query has
        // to find the new shape by itself.
        if (auto* box = each->GetComponent<BoxCollider>()) box->size = Vector3::One() * random.Range(0.2f, 6.0f);
        if (auto* sphere = each->GetComponent<SphereCollider>()) sphere->center = random.InsideUnitSphere() * 3.0f;
        if (auto* capsule = each->GetComponent<CapsuleCollider>()) capsule->height = random.Range(0.5f, 8.0f);
      }
    } else if (kind == "add") {
      for (int i = 0; i < 10; ++i) AddCollider();
    } else if (kind == "destroy") {
      // Skips the whole round, including its queries and its frame step.
      if (o == body) continue;
      // Taken off the list before it is destroyed, so that later rounds cannot pick a dangling
      // pointer.
      std::erase(objects, o);
      Object::DestroyImmediate(o);
    } else if (kind == "disable") {
      o->GetComponent<Collider>()->SetEnabled(!o->GetComponent<Collider>()->Enabled());
    } else if (kind == "deactivate") {
      o->SetActive(!o->ActiveSelf());
    } else if (kind == "reparent") {
      o->GetTransform()->SetParent(random.Range(0, 2) ? groups[static_cast<size_t>(round) % groups.size()] : nullptr,
                                   random.Range(0, 2) == 0);
    } else if (kind == "layer") {
      o->SetLayer(random.Range(0, 4));
    } else if (kind == "trigger") {
      o->GetComponent<Collider>()->isTrigger = !o->GetComponent<Collider>()->isTrigger;
    } else if (kind == "swap mesh") {
      for (SceneObject* each : objects) {
        if (auto* mesh = each->GetComponent<MeshCollider>()) mesh->sharedMesh = test::Cube(random.InsideUnitSphere(), 3.0f);
      }
    } else if (kind == "edit mesh") {
      for (SceneObject* each : objects) {
        auto* mesh = each->GetComponent<MeshCollider>();
        if (!mesh) continue;
        for (Vector3& v : mesh->sharedMesh->vertices) v = v * 2.0f + Vector3{1, 0, 0};
        // The collider still points to the same mesh object, so this call is what makes the edit
        // known. Each edit round follows a round that swaps in new cubes, so the doubling does not
        // pile up from one edit to the next.
        mesh->sharedMesh->MarkChanged();
      }
    } else {
      host.StepSeconds(0.2);  // the body falls through the fixed steps
    }
    ExpectSameAnswers(150);
    // A failed ASSERT in ExpectSameAnswers returns only from that function, so the loop has to
    // stop itself.
    if (HasFatalFailure()) return;
    host.StepFrames(1);
  }
}

TEST_F(TreeAgainstEveryCollider, EqualHitsGoToTheColliderThatJoinedFirstAndAllHitsComeInJoiningOrder) {
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 12; ++i) {
    SceneObject* o = SceneObject::Create("twin");
    // x comes out as 0 for every box, so they stand in four groups of three coinciding boxes, at z
    // = 10, 14, 18 and 22.
    o->GetTransform()->SetPosition({static_cast<float>(i % 3) * 0.0f, 0, 10.0f + static_cast<float>(i / 3) * 4.0f});
    boxes.push_back(o->AddComponent<BoxCollider>());
  }
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // Boxes 0, 1 and 2 are hit at the same distance, and the one that joined first wins.
  EXPECT_EQ(hit.collider, boxes[0]);
  boxes[0]->SetEnabled(false);
  boxes[0]->SetEnabled(true);  // joins again, now last
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, boxes[1]);
  ASSERT_EQ(Physics::RaycastAll(ray, buffer), 12u);
  // The order is now 1, 2, up to 11, then 0. Box 0 comes last although it is among the nearest, so
  // the results follow joining order and not distance.
  for (size_t i = 0; i + 1 < 12; ++i) EXPECT_EQ(buffer[i].collider, boxes[i + 1]);
  EXPECT_EQ(buffer[11].collider, boxes[0]);
}

TEST_F(TreeAgainstEveryCollider, ARaycastAllIntoAKeptBufferReusesItsStorage) {
  Build(2, 60);
  // Room for a hit on each of the 60 colliders, so an unchanged data pointer afterwards means that
  // nothing was reallocated.
  buffer.reserve(64);
  const RaycastHit* storage = buffer.data();
  for (int i = 0; i < 200; ++i) Physics::RaycastAll(RandomRay(), buffer);
  EXPECT_EQ(buffer.data(), storage);
}

// The tree on its own: leaves inserted, moved and removed at random stay inside sound boxes,
// the height stays logarithmic, and a ray meets every leaf whose box it passes through.
TEST(ColliderTree, StaysSoundAndBalancedAndFindsEveryBoxARayCrosses) {
  ColliderTree tree;
  Random random(3);
  // Stand-ins for colliders: the tree only keeps their addresses.
  std::vector<char> ids(4000);
  // The test's own record of what the tree should contain, used later as the reference.
  struct Entry {
    int leaf;
    size_t id;
    Bounds box;
  };
  std::vector<Entry> live;
  size_t nextId = 0;
  auto insert = [&] {
    const Bounds box({random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f)},
                     {random.Range(0.1f, 4.0f), random.Range(0.1f, 4.0f), random.Range(0.1f, 4.0f)});
    // Ids are not reused after a removal. The 1000 initial and 2000 later inserts take 3000 of the
    // 4000 addresses.
    const size_t id = nextId++;
    live.push_back({tree.Insert(reinterpret_cast<Collider*>(&ids[id]), box), id, box});
  };
  for (int i = 0; i < 1000; ++i) insert();
  // Every three rounds move one box, remove one and insert one, so the tree keeps changing while
  // its size stays at 999 or 1000.
  for (int round = 0; round < 6000; ++round) {
    const size_t i = static_cast<size_t>(random.Range(0, static_cast<int>(live.size())));
    if (round % 3 == 0) {
      // Odd rounds nudge the box slightly and even rounds throw it far, so both small and large
      // updates are covered.
      live[i].box.center += random.InsideUnitSphere() * (round % 2 ? 0.05f : 20.0f);
      tree.Update(live[i].leaf, live[i].box);
    } else if (round % 3 == 1 && live.size() > 500) {
      // The leaf number is read from the entry, so the tree has to drop it before the entry is
      // erased.
      tree.Remove(live[i].leaf);
      live.erase(live.begin() + static_cast<long>(i));
    } else if (nextId < ids.size()) {
      insert();
    }
  }
  ASSERT_TRUE(tree.IsSound());
  EXPECT_EQ(tree.LeafCount(), live.size());
  // With 1000 leaves, log2 is just under 10 and rounds up to 10, so the height may be at most 2 *
  // 10 + 2 = 22.
  EXPECT_LE(tree.Height(), 2 * static_cast<int>(std::ceil(std::log2(static_cast<double>(live.size())))) + 2);
  for (int r = 0; r < 500; ++r) {
    const Vector3 origin = random.OnUnitSphere() * 90.0f;
    const Ray ray(origin, random.InsideUnitSphere() * 40.0f - origin);
    std::vector<size_t> met;
    tree.Raycast(ray, Mathf::Infinity, [&](Collider* c, float limit) {
      met.push_back(static_cast<size_t>(reinterpret_cast<char*>(c) - ids.data()));
      // Returning the limit unchanged keeps the ray at full length, so no leaf is skipped because
      // of an earlier one.
      return limit;
    });
    // Checked in one direction only: the tree may offer leaves whose box the ray misses, but it
    // must not leave out one that the ray crosses.
    for (const Entry& e : live) {
      if (!e.box.IntersectRay(ray)) continue;
      EXPECT_NE(std::find(met.begin(), met.end(), e.id), met.end()) << "ray " << r << " box " << e.id;
    }
  }
}

}  // namespace
