#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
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
  static void Reflect(Fields<Ear>& f) {
    f.Method("AnimationFinishedCallback", &Ear::Plain).Method("Count", &Ear::WithInt).Method("Say", &Ear::WithText);
  }
};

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
  EXPECT_EQ(leafEar2->heard, leafEar1->heard);
  EXPECT_TRUE(rootEar->heard.empty());
  leaf->SendMessageUpwards("Say", std::string("hi"));
  EXPECT_EQ(rootEar->heard, (std::vector<std::string>{"text hi"}));
  root->BroadcastMessage("Count", 9);
  EXPECT_EQ(leafEar1->heard.back(), "int 9");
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
  EXPECT_EQ(root->GetComponentInChildren<Ear>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Ear>(true), ear);
  EXPECT_EQ(root->GetComponentsInChildren<Ear>(true).size(), 1u);
  auto* top = root->AddComponent<Ear>();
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
  ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
  child->SetPosition({10, 4, 0});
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
  ExpectNear(b->LocalPosition(), {-4, 1, 1});
  b->SetParent(nullptr, false);
  ExpectNear(b->Position(), {-4, 1, 1});
  Transform* c = SceneObject::Create("c")->GetTransform();
  c->SetParent(a, false);
  c->SetLocalPosition({1, 0, 0});
  ExpectNear(c->Position(), {6, 0, 0});
  test::LogCapture log;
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
  y->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), y);
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  x->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), x);
  EXPECT_EQ(root->Find("y/z"), z);
  EXPECT_EQ(root->Find("y/missing"), nullptr);
  EXPECT_TRUE(z->IsChildOf(root));
  EXPECT_EQ(z->Root(), root);
}

TEST(Transform, DestroyingAParentDestroysItsChildrenAndRefsReadNone) {
  HeadlessHost host;
  SceneObject* parent = SceneObject::Create("parent");
  Ref<SceneObject> child = SceneObject::Create("child", parent->GetTransform());
  Ref<Ear> ear = child->AddComponent<Ear>();
  Object::Destroy(parent);  // outside a frame: at once
  EXPECT_FALSE(child);
  EXPECT_FALSE(ear);
  EXPECT_THROW(ear->Plain(), DeadRefError);
}

}  // namespace
