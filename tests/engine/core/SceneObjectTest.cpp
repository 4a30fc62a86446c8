/*
 * Exercises the object tree through a headless host: messages sent by name, component lookups,
 * transform poses, sibling order, destruction, activity, counting by type and cloning. Ear is the
 * component that makes results visible, since it writes down each message it receives and doubles
 * as a type to search for. Most tests build a small hierarchy and compare exact results, while the
 * activity test makes hundreds of seeded random changes and checks the stored state against a
 * plain walk up the parents. Raw pointers are used while an object is known to live, and Ref where
 * it may be destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Ear : public Component {
  ENGINE_TYPE(Ear, Component)
 public:
  std::vector<std::string> heard;
  void Plain() { heard.push_back("plain"); }
  void WithInt(int v) { heard.push_back("int " + std::to_string(v)); }
  void WithText(const std::string& t) { heard.push_back("text " + t); }
  // Messages are found by the names given here, not by the C++ method names: "Say" calls WithText.
  // A method left out of this list could not be reached by name in these tests.
  static void Reflect(Fields<Ear>& f) {
    f.Method("AnimationFinishedCallback", &Ear::Plain).Method("Count", &Ear::WithInt).Method("Say", &Ear::WithText);
  }
};

// Rotated poses are computed in floating point, so components are compared within a small
// tolerance and not for equality.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(SceneObject, MessagesByNameReachComponentsAndAncestorsWithoutRequiringAReceiver) {
  HeadlessHost host;
  SceneObject* root = SceneObject::Create("root");
  SceneObject* mid = SceneObject::Create("mid", root->GetTransform());
  SceneObject* leaf = SceneObject::Create("leaf", mid->GetTransform());
  auto* rootEar = root->AddComponent<Ear>();
  auto* leafEar1 = leaf->AddComponent<Ear>();
  auto* leafEar2 = leaf->AddComponent<Ear>();
  test::LogCapture log;
  leaf->SendMessage("AnimationFinishedCallback");
  leaf->SendMessage("Count", 3);
  leaf->SendMessage("Nobody");
  EXPECT_EQ(leafEar1->heard, (std::vector<std::string>{"plain", "int 3"}));
  // Both ears sit on the same object, and a message goes to each of them, not just to the first
  // match.
  EXPECT_EQ(leafEar2->heard, leafEar1->heard);
  EXPECT_TRUE(rootEar->heard.empty());
  leaf->SendMessageUpwards("Say", std::string("hi"));
  // The root holds only this entry, which also shows that the earlier SendMessage calls stayed on
  // the leaf.
  EXPECT_EQ(rootEar->heard, (std::vector<std::string>{"text hi"}));
  root->BroadcastMessage("Count", 9);
  EXPECT_EQ(leafEar1->heard.back(), "int 9");
  // Up to here "Nobody" has found no receiver, yet that is not an error unless the sender asks for
  // one.
  EXPECT_EQ(log.Count(LogType::Error), 0);
  leaf->SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  leaf->SendMessage("Count", std::string("not an int"));  // each of the two receivers reports it
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST(SceneObject, ComponentLookupsOnSelfChildrenAndAncestors) {
  HeadlessHost host;
  SceneObject* root = SceneObject::Create("root");
  SceneObject* hidden = SceneObject::Create("hidden", root->GetTransform());
  hidden->SetActive(false);
  auto* ear = hidden->AddComponent<Ear>();
  // The only ear so far is on an inactive object, which the search skips unless told to include
  // inactive ones.
  EXPECT_EQ(root->GetComponentInChildren<Ear>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Ear>(true), ear);
  EXPECT_EQ(root->GetComponentsInChildren<Ear>(true).size(), 1u);
  auto* top = root->AddComponent<Ear>();
  // The upward search begins at the object itself, so its own ear is found before the one on the
  // root.
  EXPECT_EQ(hidden->GetComponentInParent<Ear>(true), ear);
  EXPECT_EQ(ear->GetComponentInParent<Ear>(true), ear);
  EXPECT_EQ(root->GetComponent<Ear>(), top);
  EXPECT_EQ(root->GetComponent("Ear"), top);
  EXPECT_EQ(root->GetComponent<Transform>(), root->GetTransform());
}

TEST(Transform, WorldAndLocalPoseThroughAHierarchy) {
  HeadlessHost host;
  Transform* parent = SceneObject::Create("p")->GetTransform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  Transform* child = SceneObject::Create("c", parent)->GetTransform();
  child->SetLocalPosition({0, 0, 1});
  ExpectNear(child->Position(), {12, 0, 0});  // forward of a parent turned 90 about Y is +X, scaled by 2
  ExpectNear(child->Forward(), {1, 0, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
  // Undoes the parent's position, rotation and scale, and so returns the child's local position.
  ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
  child->SetPosition({10, 4, 0});
  // The child is 4 above the parent. Turning about Y leaves that offset alone and the scale of 2
  // halves it, giving a local Y of 2.
  ExpectNear(child->LocalPosition(), {0, 2, 0});
}

TEST(Transform, ReparentKeepingOrNotKeepingTheWorldPose) {
  HeadlessHost host;
  Transform* a = SceneObject::Create("a")->GetTransform();
  a->SetPosition({5, 0, 0});
  Transform* b = SceneObject::Create("b")->GetTransform();
  b->SetPosition({1, 1, 1});
  b->SetParent(a, true);
  ExpectNear(b->Position(), {1, 1, 1});
  // The world position is kept, so the local one becomes the difference: 1 - 5 = -4 on X.
  ExpectNear(b->LocalPosition(), {-4, 1, 1});
  b->SetParent(nullptr, false);
  // Without keeping the world pose, the local values stay and are now read without a parent, so
  // the object moves from 1 to -4 on X.
  ExpectNear(b->Position(), {-4, 1, 1});
  Transform* c = SceneObject::Create("c")->GetTransform();
  c->SetParent(a, false);
  c->SetLocalPosition({1, 0, 0});
  ExpectNear(c->Position(), {6, 0, 0});
  test::LogCapture log;
  // c is already a child of a, so accepting this would close a loop in the hierarchy. The call
  // leaves a without a parent and logs one error.
  a->SetParent(c);  // a cycle is refused
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(Transform, SiblingOrderAndFindByPath) {
  HeadlessHost host;
  Transform* root = SceneObject::Create("root")->GetTransform();
  Transform* x = SceneObject::Create("x", root)->GetTransform();
  Transform* y = SceneObject::Create("y", root)->GetTransform();
  Transform* z = SceneObject::Create("z", y)->GetTransform();
  EXPECT_EQ(y->GetSiblingIndex(), 1);
  // The order becomes y, x, which pushes x to index 1; setting x to index 0 below swaps them back.
  y->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), y);
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  x->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), x);
  // A slash steps down one level, and a missing last part gives null even though y itself exists.
  EXPECT_EQ(root->Find("y/z"), z);
  EXPECT_EQ(root->Find("y/missing"), nullptr);
  EXPECT_TRUE(z->IsChildOf(root));
  EXPECT_EQ(z->Root(), root);
}

TEST(Transform, DestroyingAParentDestroysItsChildrenAndRefsReadNone) {
  HeadlessHost host;
  SceneObject* parent = SceneObject::Create("parent");
  // Held as a Ref because it is read after the destroy, when a raw pointer would dangle.
  Ref<SceneObject> child = SceneObject::Create("child", parent->GetTransform());
  Ref<Ear> ear = child->AddComponent<Ear>();
  Object::Destroy(parent);  // outside a frame: at once
  EXPECT_FALSE(child);
  EXPECT_FALSE(ear);
  EXPECT_THROW(ear->Plain(), DeadRefError);
}

// The slow but simple definition that the stored value must match: an object is active in the
// hierarchy only if it and its ancestors are all active themselves. The first inactive one settles
// the answer.
bool ActiveByWalkingUp(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveSelf()) return false;
  }
  return true;
}

// The hierarchy activity is kept, not walked: after any mix of activations, reparents
// (refused cycles included), transform swaps, copies and destroys it matches the walk.
TEST(SceneObject, KeptHierarchyActivityMatchesAWalkUpAfterEveryChange) {
  HeadlessHost host;
  test::LogCapture log;  // refused cycles log an error
  // The fixed seed repeats the same sequence of changes, so the step and operation in a failure
  // trace can be reproduced.
  Random random(7);
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < 10; ++i) objects.push_back(SceneObject::Create("o" + std::to_string(i)));
  // Refs to destroyed objects stay in the list and read as null, so a draw may miss. After 20
  // misses it gives up with null, and the loop below then ends early instead of spinning.
  auto pick = [&]() -> SceneObject* {
    for (int tries = 0; tries < 20; ++tries) {
      if (SceneObject* o = objects[static_cast<size_t>(random.Range(0, static_cast<int>(objects.size())))].Get()) return o;
    }
    return nullptr;
  };
  for (int step = 0; step < 400; ++step) {
    SceneObject* a = pick();
    SceneObject* b = pick();
    if (!a || !b) break;
    const int op = random.Range(0, 10);
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
    if (op < 4) {
      a->SetActive(!a->ActiveSelf());
    } else if (op < 7) {
      // Of the three values that land here, only 5 keeps the world pose. The new parent may lie
      // below a or be a itself, which is how refused cycles come up.
      a->GetTransform()->SetParent(b->GetTransform(), op == 5);
    } else if (op == 7) {
      a->GetTransform()->SetParent(nullptr, false);
    } else if (op == 8) {
      // An object that already has a RectTransform is left as it is.
      if (!dynamic_cast<RectTransform*>(a->GetTransform())) a->UseTransform<RectTransform>();
    } else if (host.GetWorld().ObjectCount() < 60) {  // copies of copies would grow without bound
      // A copy is placed outside its original: copying into itself is the cloner's own case.
      if (!b->GetTransform()->IsChildOf(a->GetTransform())) objects.push_back(Instantiate(a, b->GetTransform(), false));
    } else {
      // Reached by the last operation once the world holds 60 objects, which brings the number
      // down again. Children go with their parent, so several Refs can turn null at once.
      Object::DestroyImmediate(a);
    }
    // Checks the whole list and not just a and b, because one change can alter the activity of
    // everything below the object.
    for (const Ref<SceneObject>& o : objects) {
      if (!o) continue;
      ASSERT_EQ(o->ActiveInHierarchy(), ActiveByWalkingUp(o.Get())) << o->Name();
    }
  }
}

TEST(SceneObject, ObjectsOfATypeAreFoundAndCountedAcrossLoadedScenes) {
  HeadlessHost host;
  World& world = host.GetWorld();
  world.Scenes().RegisterScene("Level", [](Scene) {
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Ear>();
    SceneObject* hidden = SceneObject::Create("hidden", root->GetTransform());
    hidden->AddComponent<Ear>();
    hidden->SetActive(false);
    SceneObject::Create("plain", root->GetTransform());
  });
  world.Scenes().LoadScene("Level");
  SceneObject* keeper = SceneObject::Create("keeper");
  auto* kept = keeper->AddComponent<Ear>();
  world.DontDestroyOnLoad(keeper);
  // A second ear on the same object. The active objects now carry three: two on "root" and one on
  // "keeper"; the fourth is on the inactive "hidden".
  auto* disabled = ObjectFinder::Find("root")->AddComponent<Ear>();
  disabled->SetEnabled(false);

  EXPECT_EQ(Object::CountObjectsOfType<Ear>(), 3u) << "a disabled component counts, an inactive object's not";
  EXPECT_EQ(Object::CountObjectsOfType<Ear>(true), 4u);
  // The transforms of "root", "plain" and "keeper"; that of "hidden" is left out because its
  // object is inactive.
  EXPECT_EQ(Object::CountObjectsOfType<Transform>(), 3u);
  std::vector<Ear*> ears = Object::FindObjectsOfType<Ear>();
  ASSERT_EQ(ears.size(), 3u);
  EXPECT_EQ(ears.back(), kept) << "the persistent scene comes last";
  EXPECT_EQ(Object::FindObjectOfType<Ear>()->GetSceneObject()->Name(), "root");

  // Marked for destruction counts as gone at once; unloaded scenes hold nothing.
  world.Scenes().RegisterScene("Empty", [](Scene) {});
  size_t countWhileMarked = 0;
  bool marked = false;
  world.AddFrameHook(FramePhase::Tweens, 0, [&] {
    // The hook runs on each frame, so the flag makes it act once.
    if (marked) return;
    marked = true;
    Object::Destroy(kept);
    // Read within the same hook call as the destroy, before the frame can finish: 4 ears less the
    // marked one gives 3.
    countWhileMarked = Object::CountObjectsOfType<Ear>(true);
  });
  host.StepFrames(1);
  EXPECT_EQ(countWhileMarked, 3u);
  world.Scenes().LoadScene("Empty");
  // Loading "Empty" removed the level with its three ears, and the persistent one was destroyed
  // earlier, so even the inclusive count is 0.
  EXPECT_EQ(Object::CountObjectsOfType<Ear>(true), 0u);
  EXPECT_EQ(Object::FindObjectOfType<Ear>(), nullptr);
}

}  // namespace

namespace {

// A clone parented inside its own original holds one copy of the tree, not copies of itself.
TEST(SceneObject, ACloneParentedInsideItsOriginalCopiesTheTreeOnce) {
  HeadlessHost host;
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child", root->GetTransform());
  SceneObject::Create("leaf", child->GetTransform());

  // The new parent is part of the tree being copied. If the copy were attached before the children
  // were read, the cloner would meet its own output.
  SceneObject* copy = Instantiate(root, child->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), child->GetTransform());
  ASSERT_EQ(copy->GetTransform()->ChildCount(), 1u);
  SceneObject* copiedChild = copy->GetTransform()->GetChild(0)->GetSceneObject();
  EXPECT_EQ(copiedChild->Name(), "child");
  // Only "leaf" is here. A second child would be the copy nested in itself.
  ASSERT_EQ(copiedChild->GetTransform()->ChildCount(), 1u);
  EXPECT_EQ(copiedChild->GetTransform()->GetChild(0)->GetSceneObject()->Name(), "leaf");
  // The original child now holds its own leaf and the copy.
  EXPECT_EQ(child->GetTransform()->ChildCount(), 2u);
}

}  // namespace
