/*
 * Checks that punch and shake tweens stray from the starting pose by no more than their strength
 * and then restore it bit for bit. The fixture gives the object an uneven pose, and the tests
 * compare snapshots of it taken before, during and after a tween. Kill with completion must
 * restore the pose as well. The seed test builds its own worlds, since the shake's randomness
 * comes from the world's seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

Pose PoseOf(const Transform* t) { return {t->LocalPosition(), t->LocalRotation(), t->LocalScale()}; }

// Exact on purpose, so that repeated punches cannot let the object drift. The rotation must match
// in its components too: a negated quaternion would fail although it means the same rotation.
void ExpectSamePose(const Pose& a, const Pose& b) {
  EXPECT_EQ(a.position.x, b.position.x);
  EXPECT_EQ(a.position.y, b.position.y);
  EXPECT_EQ(a.position.z, b.position.z);
  EXPECT_EQ(a.rotation.x, b.rotation.x);
  EXPECT_EQ(a.rotation.y, b.rotation.y);
  EXPECT_EQ(a.rotation.z, b.rotation.z);
  EXPECT_EQ(a.rotation.w, b.rotation.w);
  EXPECT_EQ(a.scale.x, b.scale.x);
  EXPECT_EQ(a.scale.y, b.scale.y);
  EXPECT_EQ(a.scale.z, b.scale.z);
}

// How far the pose strays from `start`: position and scale in units, rotation in degrees.
float Deviation(const Pose& pose, const Pose& start) {
  // Taking the maximum across different units works for the table of cases because a case there
  // moves one part of the pose and leaves the others at zero.
  return std::max({Vector3::Distance(pose.position, start.position), Vector3::Distance(pose.scale, start.scale),
                   Quaternion::Angle(pose.rotation, start.rotation)});
}

class PunchAndShake : public ::testing::Test {
 protected:
  PunchAndShake() {
    // With values away from zero, identity and one, a tween that resets to defaults instead of the
    // start would be noticed.
    object->SetLocalPosition({0.3f, 1.7f, -2.1f});
    object->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    object->SetLocalScale({1.1f, 0.9f, 1.3f});
  }
  // Must stay ahead of object: members are built in order of declaration, and object is created in
  // this host's world.
  HeadlessHost host;  // 60 frames per second
  Transform* object = SceneObject::Create("object")->GetTransform();
};

struct Case {
  std::string name;
  std::function<Tween(Transform*)> make;
  float bound;  // the most it may stray
};

TEST_F(PunchAndShake, ReturnExactlyToTheStartAndStayWithinTheirStrength) {
  // Where the strength applies to several axes, the bound is the length of the whole vector: 0.2
  // on two axes gives 0.2 * sqrt(2), and on three axes sqrt(3). Both roots are rounded up.
  const std::vector<Case> cases = {
      {"PunchPosition", [](Transform* t) { return Tweens::PunchPosition(t, {0, 0.3f, 0}, 1.0f, 8, 1.0f); }, 0.3f},
      {"PunchRotation", [](Transform* t) { return Tweens::PunchRotation(t, {0, 0, 20}, 0.5f, 5, 0.5f); }, 20.0f},
      {"PunchScale", [](Transform* t) { return Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 1.0f, 10, 0.5f); },
       0.2f * 1.4143f},
      {"PunchScale once", [](Transform* t) { return Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.15f, 1, 1.0f); },
       0.5f * 1.7321f},
      {"ShakePosition", [](Transform* t) { return Tweens::ShakePosition(t, 1.0f, 1.0f, 10, 90.0f); }, 1.7321f},
      {"ShakeRotation", [](Transform* t) { return Tweens::ShakeRotation(t, 0.5f, Vector3(0, 0, 10), 5, 90.0f); },
       10.0f},
      {"ShakeScale", [](Transform* t) { return Tweens::ShakeScale(t, 0.7f, Vector3(0.3f, 0.3f, 0), 8, 30.0f); },
       0.3f * 1.4143f},
      {"ShakeScale steady", [](Transform* t) { return Tweens::ShakeScale(t, 0.5f, 0.2f, 10, 45.0f, false); },
       0.2f * 1.7321f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is shared by the cases, so the start is read anew for each one.
    const Pose start = PoseOf(object);
    Tween tween = c.make(object);
    float most = 0.0f;
    // Ends because a finished tween becomes inactive by itself; sampling after each frame catches
    // the largest excursion.
    while (tween.IsActive()) {
      host.StepFrames(1);
      most = std::max(most, Deviation(PoseOf(object), start));
    }
    EXPECT_GT(most, c.bound * 0.05f) << "it moved";
    EXPECT_LE(most, c.bound * 1.001f);
    ExpectSamePose(PoseOf(object), start);
  }
}

TEST_F(PunchAndShake, KilledWithCompletionTheyAlsoLandOnTheStart) {
  const Pose start = PoseOf(object);
  Tweens::ShakePosition(object, 1.0f, 2.0f);
  Tweens::PunchRotation(object, {0, 45, 0}, 1.0f);
  host.StepFrames(17);
  EXPECT_GT(Deviation(PoseOf(object), start), 0.0f);
  // Both tweens last a second and are mid-motion at frame 17. The second argument asks for
  // completion, and the result counts the tweens killed.
  EXPECT_EQ(Tweens::Kill(object, true), 2);
  ExpectSamePose(PoseOf(object), start);
}

TEST(Shake, KeepsZeroAxesStillAndRepeatsWithTheSeed) {
  // Builds a new world for each call, so the random numbers start from the seed again. The 45
  // frames cover the whole 0.75 s shake.
  auto record = [](uint32_t seed) {
    WorldConfig config;
    config.seed = seed;
    HeadlessHost host(config);
    Transform* sign = SceneObject::Create("sign")->GetTransform();
    Tweens::ShakeScale(sign, 0.75f, Vector3(0.3f, 0.3f, 0.0f), 8, 45.0f);
    std::vector<float> samples;
    for (int i = 0; i < 45; ++i) {
      host.StepFrames(1);
      samples.push_back(sign->LocalScale().x);
      EXPECT_EQ(sign->LocalScale().z, 1.0f);
    }
    return samples;
  };
  EXPECT_EQ(record(7), record(7));
  EXPECT_NE(record(7), record(8));
}

TEST_F(PunchAndShake, ElasticityZeroNeverSwingsBackPastTheStart) {
  const Vector3 start = object->LocalPosition();
  const Vector3 punch{0, 0.3f, 0};
  Tween tween = Tweens::PunchPosition(object, punch, 1.0f, 8, 0.0f).SetEase(Ease::Linear);
  float highest = 0.0f;
  while (tween.IsActive()) {
    host.StepFrames(1);
    // The projection onto the punch direction has a sign: negative would mean a swing to the far
    // side of the start.
    const float along = Vector3::Dot(object->LocalPosition() - start, punch.Normalized());
    EXPECT_GE(along, -1e-6f);
    highest = std::max(highest, along);
  }
  EXPECT_GT(highest, 0.2f);
}

}  // namespace
