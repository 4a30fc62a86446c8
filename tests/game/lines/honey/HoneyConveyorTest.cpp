/*
 * Checks the honey line's conveyor: goods carried from a belt storage along paths to an export
 * storage, the scrolling belt with its tipping bar, and the shakes of combs, storages and cooker.
 * Three fixtures build these small scenes in code on a common base that supplies the belt sound
 * and a stopwatch in simulated time. A transfer moves one good at a time and takes the paths in
 * turn. The belt counts play and stop calls, so several users can share it. The shakes repeat in a
 * loop of waiting and shaking, which the tests sample at chosen moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/farm/critters/BeeExportStorage.h"
#include "game/farm/critters/BeeWorld.h"
#include "game/foundation/economy/PlainGoodVisualizer.h"
#include "game/lines/LineTypes.h"
#include "game/lines/honey/HoneyCookerShake.h"
#include "game/lines/honey/HoneyJamTransferManager.h"
#include "game/lines/honey/HoneyShake.h"
#include "game/lines/honey/HoneyShakePunch.h"
#include "game/lines/honey/HoneyStorageShake.h"
#include "game/lines/honey/HoneyTransfer.h"
#include "game/lines/honey/HoneyTransferTriggerBar.h"

using namespace farm;
using farm::test_support::SoundWorld;

namespace {

// The object stays inactive until its points are listed, so the storage first becomes active with
// them in place. Points stand one unit apart along x: three points from x = -6 lie at -6, -5 and
// -4. With pointsInside false they have no parent, so goods stored on them are not under the
// storage either.
template <class S>
S* StorageOf(const std::string& name, engine::Vector3 at, int points, bool pointsInside = true) {
  auto* object = engine::SceneObject::Create(name);
  object->SetActive(false);
  object->GetTransform()->SetPosition(at);
  auto* storage = object->AddComponent<S>();
  for (int i = 0; i < points; ++i) {
    storage->storagePoints.emplace_back(SoundWorld::Point(name + " P" + std::to_string(i), at + engine::Vector3(i * 1.0f, 0, 0),
                                                          pointsInside ? object->GetTransform() : nullptr));
  }
  object->SetActive(true);
  return storage;
}

// The good lives on its own scene object, so tests get rid of one by destroying that object.
GoodVisualizer* Good(const std::string& name) {
  return engine::SceneObject::Create(name)->AddComponent<PlainGoodVisualizer>();
}

class Conveyor : public ::testing::Test, public SoundWorld {
 protected:
  Conveyor() : SoundWorld({"ConveyorBelt"}, [] { RegisterLineTypes(); }) {}

  // Gives the simulated time until the condition held, or nullopt if the limit passed first, so
  // that a timeout cannot be taken for a long run. The result is only as fine as one frame, hence
  // the tolerances where it is used.
  std::optional<float> TimeUntil(const std::function<bool()>& done, float seconds) {
    const float start = engine::Time::time();
    if (!host.StepUntil(done, seconds)) return std::nullopt;
    return engine::Time::time() - start;
  }
};

// A three-place belt storage, a three-place export storage and three paths of 1, 1.5 and 2 s.
class Transfer : public Conveyor {
 protected:
  Transfer() {
    belt = StorageOf<MachineGoodsStorage>("Belt", {-6, 0, 0}, 3);
    glasses = StorageOf<BeeExportStorage>("Glasses", {4, -3, 0}, 3);
    manager = engine::SceneObject::Create("Transfer")->AddComponent<HoneyJamTransferManager>();
    manager->storage = belt;
    manager->targetStorage = glasses;
    for (int i = 0; i < 3; ++i) {
      auto* path = engine::SceneObject::Create("Path" + std::to_string(i))->AddComponent<engine::PathAnimation>();
      // The path must not start by itself; it is the manager's transfer that sets it off.
      path->autoPlay = false;
      // All three paths start at (0, 2, 0), and path i ends at export point i, so path and slot
      // agree by index.
      path->waypoints = {{0, 2, 0}, {2, 0, 0}, glasses->storagePoints[i]->Position()};
      path->duration = 1.0f + 0.5f * i;
      path->easeType = engine::Ease::Linear;
      manager->paths.emplace_back(path);
    }
    manager->OnGoodTranferStartHandler.AddListener([this] { ++starts; });
    manager->OnGoodTranferFinishHandler.AddListener([this] { ++finishes; });
    host.StepFrames(1);
  }

  // Fills the belt's first free places and lets the goods land.
  std::vector<GoodVisualizer*> Load(int count) {
    std::vector<GoodVisualizer*> goods;
    for (int i = 0; i < count; ++i) {
      goods.push_back(Good("Honey" + std::to_string(i)));
      belt->AddAndMoveGoodToStorage(goods.back());
    }
    host.StepSeconds(0.6);
    return goods;
  }

  // Gives -1 for a good that is not in the export storage, which matches no expected slot.
  int SlotOf(GoodVisualizer* good) const {
    for (int i = 0; i < 3; ++i) {
      if (glasses->goodsInStorage[i].Get() == good) return i;
    }
    return -1;
  }

  MachineGoodsStorage* belt = nullptr;
  BeeExportStorage* glasses = nullptr;
  HoneyJamTransferManager* manager = nullptr;
  int starts = 0;
  int finishes = 0;
};

TEST_F(Transfer, FourTransfersTakeThePathsAndSlotsInTurn) {
  struct Expected {
    int slot;
    float seconds;
  };
  // The fourth row repeats the first, because path and slot start over after three.
  const std::vector<Expected> expected = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {0, 1.0f}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("transfer " + std::to_string(i + 1));
    // Three transfers have filled the three export slots, so the first good is taken out to free
    // slot 0 for the fourth.
    if (i == 3) engine::Object::Destroy(glasses->RetreiveFirstGoodFromStorage()->GetSceneObject());
    GoodVisualizer* good = Load(1).front();
    manager->TransferJam();
    EXPECT_EQ(Playing(), std::vector<std::string>{"ConveyorBelt"});
    EXPECT_TRUE(manager->isMoving);
    // Made while a good is on its way. The start and finish counts below rise by only one per
    // round, which shows that this call is ignored.
    manager->TransferJam();  // one good at a time
    std::optional<float> took = TimeUntil([this] { return !manager->isMoving; }, 5.0f);
    ASSERT_TRUE(took);
    EXPECT_NEAR(*took, expected[i].seconds, 0.05f);
    EXPECT_EQ(SlotOf(good), expected[i].slot);
    EXPECT_EQ(good->GetTransform()->Parent(), glasses->storagePoints[expected[i].slot].Get());
    EXPECT_EQ(starts, static_cast<int>(i) + 1);
    EXPECT_EQ(finishes, static_cast<int>(i) + 1);
  }
  // Four transfers over three paths wrap round once and leave path 1 as the next.
  EXPECT_EQ(manager->pathIndex, 1);
}

TEST_F(Transfer, AGoodFromALaterSlotFirstFliesToThePathsStart) {
  struct Case {
    std::string name;
    int slot;
    float seconds;
  };
  // From slot 2 the good needs 0.5 s to reach the path's start and then 1 s along path 0, which
  // makes 1.5 s.
  for (const Case& c : {Case{"slot 0", 0, 1.0f}, Case{"slot 2", 2, 1.5f}}) {
    SCOPED_TRACE(c.name);
    // Set back so that both cases travel on the one-second path 0.
    manager->pathIndex = 0;
    std::vector<GoodVisualizer*> goods = Load(c.slot + 1);
    // Leaves the good under test alone in its later slot: for slot 2, three goods are loaded and
    // the first two removed.
    for (int i = 0; i < c.slot; ++i) engine::Object::Destroy(belt->RetreiveFirstGoodFromStorage()->GetSceneObject());
    GoodVisualizer* good = goods.back();
    manager->TransferJam();
    EXPECT_EQ(good->GetTransform()->Parent() == nullptr, c.slot == 0) << "a good on its path leaves its storage";
    host.StepSeconds(0.5);
    if (c.slot != 0) {
      EXPECT_LT(engine::Vector3::Distance(good->GetTransform()->Position(), {0, 2, 0}), 0.05f)
          << "at the path's first waypoint";
    }
    std::optional<float> took = TimeUntil([this] { return !manager->isMoving; }, 5.0f);
    ASSERT_TRUE(took);
    // The half second stepped above belongs to the journey. From slot 0 about 0.5 s should remain,
    // from slot 2 about 1 s.
    EXPECT_NEAR(*took + 0.5f, c.seconds, 0.05f);
    EXPECT_EQ(SlotOf(good), 0);
    // Frees export slot 0, so that the second case can land there as well.
    engine::Object::Destroy(glasses->RetreiveFirstGoodFromStorage()->GetSceneObject());
    host.StepFrames(1);
  }
}

TEST_F(Transfer, AnEmptyStorageSendsNothing) {
  manager->TransferJam();
  EXPECT_FALSE(manager->isMoving);
  EXPECT_EQ(starts, 0);
  // A call with nothing to send must not use up a turn in the path order.
  EXPECT_EQ(manager->pathIndex, 0);
  EXPECT_TRUE(Playing().empty());
}

class Belt : public Conveyor {
 protected:
  Belt() {
    auto* object = engine::SceneObject::Create("Belt");
    renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    // The belt scrolls by moving a texture offset on the renderer's material, and Offset reads it
    // back, so there has to be a material.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    belt = object->AddComponent<HoneyTransfer>();
    belt->transferSkinnedMeshRenderer = renderer;
    host.StepFrames(1);
  }
  float Offset() { return renderer->GetMaterial()->GetTextureOffset(HoneyTransfer::_jamTextureId).x; }

  engine::SkinnedMeshRenderer* renderer = nullptr;
  HoneyTransfer* belt = nullptr;
};

TEST_F(Belt, ScrollsWhileAnyoneStillWantsItRunning) {
  // Two plays and one stop leave a count of 1, which keeps the belt running.
  belt->PlayUV();
  belt->PlayUV();
  belt->StopUV();
  EXPECT_TRUE(belt->IsScrolling());
  host.StepSeconds(1.0);
  EXPECT_NEAR(Offset(), -0.5f, 0.02f) << "half a texture a second to the left";
  belt->StopUV();
  EXPECT_FALSE(belt->IsScrolling());
  const float stopped = Offset();
  host.StepSeconds(0.5);
  EXPECT_EQ(Offset(), stopped);
  // The count has to stop at 0. Were it to fall to -1, the next play would bring it to 0 and not
  // to the 1 checked below.
  belt->StopUV();  // more stops than plays
  EXPECT_EQ(belt->playCount, 0);
  belt->PlayUV();
  EXPECT_EQ(belt->playCount, 1);
  belt->PlayUV();
  // Clears a count of 2 in one call, where StopUV would take off only one.
  belt->ForceStopUV();
  EXPECT_EQ(belt->playCount, 0);
  EXPECT_FALSE(belt->IsScrolling());
}

TEST_F(Belt, TheBarTipsForwardBackAndHomeWhileTheBeltRuns) {
  auto* object = engine::SceneObject::Create("TriggerBar");
  auto* barTransform = engine::SceneObject::Create("Bar", object->GetTransform())->GetTransform();
  auto* bar = object->AddComponent<HoneyTransferTriggerBar>();
  bar->honeyTransfer = belt;
  bar->triggerBar = barTransform;
  bar->triggerAngle = 20.0f;
  bar->stayTime = 2.5f;
  bar->Play();
  EXPECT_TRUE(belt->IsScrolling());
  EXPECT_EQ(Playing(), std::vector<std::string>{"ConveyorBelt"});
  // Sampled a frame before each turn: the bar has reached its angle and not yet started back.
  host.StepSeconds(0.48);
  EXPECT_NEAR(bar->ZRotation(), 20.0f, 0.1f);
  // If this call added a second play to the belt, the belt would still be scrolling when the tip
  // ends.
  bar->Play();  // during a tip: nothing changes
  // 0.48 s plus 1.5 s is 1.98 s, when the bar stands at its backward angle. At 2.5 s, the
  // stayTime, it is home again.
  host.StepSeconds(1.5);
  EXPECT_NEAR(bar->ZRotation(), -20.0f, 0.1f);
  // Euler angles run from 0 to 360, so -20 reads as 340 here, while ZRotation keeps the sign.
  EXPECT_NEAR(barTransform->LocalEulerAngles().z, 340.0f, 0.1f);
  host.StepSeconds(0.52);
  EXPECT_EQ(bar->ZRotation(), 0.0f);
  EXPECT_EQ(barTransform->LocalRotation(), engine::Quaternion::Identity());
  EXPECT_FALSE(bar->isPlaying);
  EXPECT_FALSE(belt->IsScrolling());
}

class Shakes : public Conveyor {
 protected:
  // Each call points target at the art of the newest shake, so Shaking always reports on that one.
  template <class S>
  S* Shake(const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    target = engine::SceneObject::Create(name + " art", object->GetTransform())->GetTransform();
    auto* shake = object->AddComponent<S>();
    shake->objectsToShake.emplace_back(target);
    return shake;
  }
  // Asks about the tween on the art, so it is true only during a shake. IsLooping stays true
  // through the waits as well.
  bool Shaking() const { return engine::Tweens::IsTweening(target); }

  engine::Transform* target = nullptr;
};

TEST_F(Shakes, AShakeFirstPlaysAfterItsWaitThenEveryWaitAndShake) {
  struct Case {
    float delay;
    float first;
  };
  // The first shake starts one second after the delay: a delay of 0 gives 1 s, a delay of 1 gives
  // 2 s.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{1.0f, 2.0f}}) {
    SCOPED_TRACE("delay " + std::to_string(c.delay));
    auto* shake = Shake<HoneyShake>("Hint");
    shake->delayTime = c.delay;
    shake->Play();
    // Counted from the expected start of the first shake, the checks fall at -0.1, 0.1, 0.6, 1.4
    // and 1.6 s. The shake fills 0 to 0.5 s, and after a second of waiting the next begins at 1.5
    // s.
    host.StepSeconds(c.first - 0.1);
    EXPECT_FALSE(Shaking());
    host.StepSeconds(0.2);
    EXPECT_TRUE(Shaking());
    host.StepSeconds(0.5);
    EXPECT_FALSE(Shaking()) << "each shake lasts half a second";
    host.StepSeconds(0.8);
    EXPECT_FALSE(Shaking());
    host.StepSeconds(0.2);
    EXPECT_TRUE(Shaking()) << "the next one 1.5 s after the first";
    // Called about 0.1 s into a shake, so it has to end a running tween and put the rotation back,
    // not just cancel the next round.
    shake->Stop();
    EXPECT_FALSE(Shaking());
    EXPECT_FALSE(shake->IsLooping());
    EXPECT_EQ(target->LocalRotation(), engine::Quaternion::Identity()) << "ended where it started";
    host.StepSeconds(3.0);
    EXPECT_FALSE(Shaking());
  }
}

TEST_F(Shakes, TheCombsShakePunchesTheScaleOfTheShakenObjectToo) {
  auto* shake = Shake<HoneyShakePunch>("Comb");
  shake->puchPower = {0.2f, 0.2f, 0};
  shake->puchVibrato = 4;
  shake->puchElasticity = 1.0f;
  shake->Play();
  // 0.1 s into the first shake, when the shake and the punch both run. Half a second later the
  // punch is over and the scale is back at 1.
  host.StepSeconds(1.1);
  EXPECT_TRUE(shake->animationTween.IsActive());
  EXPECT_TRUE(shake->punchTween.IsActive());
  EXPECT_NE(target->LocalScale(), engine::Vector3::One());
  host.StepSeconds(0.5);
  EXPECT_FALSE(shake->punchTween.IsActive());
  EXPECT_EQ(target->LocalScale(), engine::Vector3::One());
  shake->Stop();
}

TEST_F(Shakes, AStorageShakeRunsWhileItsStorageHoldsGoodsUnderIt) {
  for (bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "points under the storage" : "points elsewhere");
    auto* storage = StorageOf<MachineGoodsStorage>(inside ? "Inside" : "Outside", {0, 0, 0}, 2, inside);
    auto* shake = storage->GetSceneObject()->AddComponent<HoneyStorageShake>();
    shake->objectsToShake.emplace_back(storage->GetTransform());
    host.StepFrames(1);
    shake->Play();
    storage->AddAndMoveGoodToStorage(Good("Honey"));
    host.StepSeconds(0.6);
    // Both storages hold a good, but only the one with its points beneath it loops. The shake goes
    // by what lies under the storage's object, not by the number of goods stored.
    EXPECT_EQ(shake->IsLooping(), inside);
    engine::Object::Destroy(storage->RetreiveFirstGoodFromStorage()->GetSceneObject());
    EXPECT_EQ(shake->IsLooping(), inside) << "its points are still children";
  }
}

TEST_F(Shakes, TheCookerShakesWhileGoodsWaitAndStopsTheFrameAfterItsPictureShows) {
  auto* shake = Shake<HoneyCookerShake>("Cooker");
  auto* cooking = engine::SceneObject::Create("Cooking");
  cooking->SetActive(false);
  auto* waiting = engine::SceneObject::Create("Waiting")->GetTransform();
  shake->honeyCooking = cooking->GetTransform();
  shake->importStorages.emplace_back(waiting);
  host.StepFrames(2);
  EXPECT_FALSE(shake->IsLooping());
  // A bare child object is enough to count as waiting goods; it needs no good component.
  engine::SceneObject::Create("Honey", waiting);
  host.StepFrames(1);
  EXPECT_TRUE(shake->IsLooping());
  host.StepSeconds(1.1);
  EXPECT_TRUE(Shaking());
  cooking->SetActive(true);
  // Starting took one frame after the goods appeared, but stopping takes two: the loop is still on
  // after this frame and ends in the next.
  host.StepFrames(1);
  EXPECT_TRUE(shake->IsLooping());
  host.StepFrames(1);
  EXPECT_FALSE(shake->IsLooping());
  host.StepSeconds(1.0);
  EXPECT_FALSE(Shaking());
  EXPECT_FALSE(shake->IsLooping()) << "not while the picture shows";
  cooking->SetActive(false);
  host.StepFrames(1);
  EXPECT_TRUE(shake->IsLooping()) << "goods still wait";
}

}  // namespace
