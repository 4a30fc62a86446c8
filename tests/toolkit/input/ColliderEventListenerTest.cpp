/*
 * Moves a ball into and out of a box in a headless world and checks what ColliderEventListener
 * relays. The fixture's handlers turn each event into a text line in one shared list, and contacts
 * arise only while the host steps frames. The tests then compare that list, with repeated lines
 * collapsed where the number of physics steps should not matter.
 */
#include "toolkit/input/ColliderEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;
using namespace QZCommon;

namespace {

using Lines = std::vector<std::string>;

class Relays : public ::testing::Test {
 protected:
  SceneObject* MakeBox(const std::string& name, bool trigger) {
    SceneObject* object = SceneObject::Create(name);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = trigger;
    return object;
  }

  // A ball with a body far from the box; kinematic for triggers, free without gravity for
  // collisions.
  SceneObject* MakeBall(bool kinematic) {
    SceneObject* object = SceneObject::Create("Ball");
    object->GetTransform()->SetPosition({0, 10, 0});
    object->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = object->AddComponent<Rigidbody>();
    body->isKinematic = kinematic;
    body->useGravity = false;
    return object;
  }

  // Each line joins the event's name and the other object's name, as in "trigger enter Ball". The
  // handlers capture this, so the fixture has to outlive the listener.
  void Listen(ColliderEventListener* listener) {
    auto collision = [this](const char* name) {
      return [this, name](const Collision& c) {
        lines.push_back(std::string(name) + " " + (c.collider ? c.collider->GetSceneObject()->Name() : "?"));
      };
    };
    auto trigger = [this](const char* name) {
      return [this, name](Collider* other) { lines.push_back(std::string(name) + " " + other->GetSceneObject()->Name()); };
    };
    listener->OnCollisionEnterEvent.Add(collision("collision enter"));
    listener->OnCollisionStayEvent.Add(collision("collision stay"));
    listener->OnCollisionExitEvent.Add(collision("collision exit"));
    listener->OnTriggerEnterEvent.Add(trigger("trigger enter"));
    listener->OnTriggerStayEvent.Add(trigger("trigger stay"));
    listener->OnTriggerExitEvent.Add(trigger("trigger exit"));
  }

  // Keeps only the first line of each run of equal lines.
  static Lines Runs(const Lines& lines) {
    // Enter, stay, stay, exit becomes enter, stay, exit. Equal lines that are not neighbours are
    // kept, so a second enter after an exit would still show.
    Lines runs;
    for (const std::string& line : lines) {
      if (runs.empty() || runs.back() != line) runs.push_back(line);
    }
    return runs;
  }

  // Declared before the host and so destroyed after it, which leaves a valid list for a handler
  // that runs while the host goes down.
  Lines lines;
  HeadlessHost host;
};

TEST_F(Relays, ContactsAreRelayedWithTheOtherCollider) {
  struct Case {
    const char* name;
    bool trigger;
    const char* prefix;
  } cases[] = {{"trigger", true, "trigger"}, {"collision", false, "collision"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    SceneObject* box = MakeBox("Box", c.trigger);
    Listen(box->AddComponent<ColliderEventListener>());
    SceneObject* ball = MakeBall(c.trigger);
    host.StepFrames(3);
    EXPECT_TRUE(lines.empty());
    // The box reaches up to y = 1 and the ball now spans 0 to 1, so they overlap.
    ball->GetTransform()->SetPosition({0, 0.5f, 0});
    host.StepFrames(6);
    ball->GetTransform()->SetPosition({0, 10, 0});
    host.StepFrames(3);
    const std::string p = c.prefix;
    EXPECT_EQ(Runs(lines), (Lines{p + " enter Ball", p + " stay Ball", p + " exit Ball"}));
    // Four raw lines are one enter, one exit and at least two stays, which the collapsed
    // comparison above cannot tell.
    EXPECT_GE(lines.size(), 4u);  // several steps of stay
    // A box left at the origin would touch the next case's ball as well and add its own lines.
    Object::DestroyImmediate(box);
    Object::DestroyImmediate(ball);
  }
}

TEST_F(Relays, TheBallsOwnListenerHearsTheBoxAndOneWithoutHandlersHearsNothing) {
  SceneObject* box = MakeBox("Box", true);
  SceneObject* ball = MakeBall(true);
  Listen(ball->AddComponent<ColliderEventListener>());
  box->AddComponent<ColliderEventListener>();  // nobody listens: contacts pass unnoticed
  ball->GetTransform()->SetPosition({0, 0.5f, 0});
  host.StepFrames(3);
  ASSERT_FALSE(lines.empty());
  // The box's listener has no handlers, so a line can come only from the ball's listener, which
  // names the box.
  EXPECT_EQ(lines.front(), "trigger enter Box");
}

}  // namespace
