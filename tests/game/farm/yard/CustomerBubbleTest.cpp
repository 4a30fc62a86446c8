/*
 * Checks a customer's bubble and basket by starting their animations and reading scales,
 * rotations, positions, sounds and particles after set stretches of time. Each fixture builds its
 * object tree in the constructor under a build bracket and wires the fields by hand. The tests
 * then call a show, hide, switch or add method, step the host past the animation's length and read
 * the state. Reads with no step or a short one in between tell what happens at once from what
 * takes time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/yard/CustomerBasket.h"
#include "game/farm/yard/CustomerBubble.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"

using namespace engine;
using namespace farm;

namespace {

// Registers the types as a side effect and hands back a default config. Calling it in the
// initialiser of host gets the types in before the host is built.
WorldConfig Registered() {
  RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  return {};
}

// A null parent makes a root object.
SceneObject* Child(SceneObject* parent, const std::string& name) {
  return SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
}

// The frames are stand-alone assets named by their number, one for each index, so that
// CurrentFrameIndex can be compared with a good's or a picture's number.
SvgFrameAnimatorController* Frames(SceneObject* object, int count) {
  object->AddComponent<VectorRenderer>();
  auto* frames = object->AddComponent<VectorFrameAnimator>();
  std::vector<std::shared_ptr<VectorAsset>> assets;
  for (int i = 0; i < count; ++i) assets.push_back(std::make_shared<VectorAsset>(std::to_string(i), Vector2(1, 1)));
  frames->SetFrames(assets);
  auto* controller = object->AddComponent<SvgFrameAnimatorController>();
  controller->frameAnimator = frames;
  return controller;
}

ParticleSystem* Burst(SceneObject* parent, const std::string& name) {
  // The system sits one level below the named object, and it is the named object that the bubble's
  // fields point at. With playOnAwake off, a burst found playing was started by the bubble.
  auto* system = Child(Child(parent, name), "Particles")->AddComponent<ParticleSystem>();
  system->main.playOnAwake = false;
  return system;
}

float AngleTo(const Transform* t, const Quaternion& q) { return Quaternion::Angle(t->LocalRotation(), q); }

// A customer's bubble on 50 frames a second, with the yard's reaction sounds.
class Bubble : public ::testing::Test {
 protected:
  Bubble() : host(Registered(), 50.0) {
    // Holds back waking until the constructor ends, so that the components wake with their fields
    // set.
    BuildBracket build;
    SceneObject* sounds = Child(nullptr, "Sounds");
    auto* player = sounds->AddComponent<QZCommon::SoundPlayer>();
    auto* list = Child(sounds, "List")->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    list->sounds = {QZCommon::SoundInfoRef("Sounds/FarmScreen/BubbleFlip"),
                    QZCommon::SoundInfoRef("Sounds/FarmScreen/PositiveResponse"),
                    QZCommon::SoundInfoRef("Sounds/FarmScreen/NegativeResponse")};
    player->soundLists = {list};
    // The tests ask for sounds through static calls, which need this component in the scene with
    // its player set.
    sounds->AddComponent<MinigameSoundPlayer>()->soundsPlayer = player;

    SceneObject* root = Child(nullptr, "Customer");
    bubble = root->AddComponent<CustomerBubble>();
    SceneObject* shape = Child(root, "Bubble");
    // The bubble starts hidden at scale zero, so a show has to grow it.
    shape->GetTransform()->SetLocalScale(Vector3::Zero());
    bubble->bubbleTransform = shape->GetTransform();
    // One frame for each kind of good, so the frame index is the good's own number.
    bubble->request = Frames(Child(shape, "Request"), GoodTypesCount);
    bubble->reaction = Frames(Child(shape, "Reaction"), 4);
    positive = Burst(shape, "Positive");
    negative = Burst(shape, "Negative");
    bubble->positive = positive->GetSceneObject()->GetTransform()->Parent();
    bubble->negative = negative->GetSceneObject()->GetTransform()->Parent();
  }
  void Step(double seconds) { host.StepSeconds(seconds); }
  Transform* Shape() const { return bubble->bubbleTransform.Get(); }
  Transform* Back() const { return bubble->reaction->GetSceneObject()->GetTransform(); }

  HeadlessHost host;
  CustomerBubble* bubble = nullptr;
  ParticleSystem* positive = nullptr;
  ParticleSystem* negative = nullptr;
};

TEST_F(Bubble, NegativeReactionFlipsToTheEmptyBackAndTheRequestTurnsItBack) {
  bubble->ShowRequest(GoodTypes::Jam, 0.5f);
  Step(0.6);
  EXPECT_EQ(bubble->request->CurrentFrameIndex(), static_cast<int>(GoodTypes::Jam));
  EXPECT_NEAR(Shape()->LocalScale().x, 1.0f, 1e-4f);

  bubble->ShowReaction(CustomerReactionType::Negative, 0.5f);
  // Two frames in, the flip has begun and its sound plays, while the response sound and the burst
  // are still to come.
  Step(0.04);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("BubbleFlip"));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("NegativeResponse"));
  EXPECT_FALSE(negative->IsPlaying());
  Step(0.5);
  // After 0.54 s the half turn is over. A negative reaction leaves the picture at scale 0, so the
  // back is bare and the sound and burst alone carry the answer.
  EXPECT_LT(AngleTo(Shape(), Quaternion::Euler(0, 180, 0)), 0.5f);
  EXPECT_NEAR(Back()->LocalScale().x, 0.0f, 1e-4f);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("NegativeResponse"));
  EXPECT_FALSE(MinigameSoundPlayer::IsSoundPlaying("PositiveResponse"));
  EXPECT_TRUE(negative->IsPlaying());
  EXPECT_FALSE(positive->IsPlaying());

  bubble->ShowRequest(GoodTypes::Jam, 0.5f);
  // No step lies between the call and this read, so the stop happens within the call.
  EXPECT_FALSE(negative->IsPlaying());  // a new show stops the bursts
  Step(0.6);
  EXPECT_LT(AngleTo(Shape(), Quaternion::Identity()), 0.5f);
  EXPECT_EQ(bubble->request->CurrentFrameIndex(), static_cast<int>(GoodTypes::Jam));
}

TEST_F(Bubble, PositiveReactionShowsOneOfItsPicturesAtRandom) {
  std::set<int> seen;
  // Thirty shows make a single repeated picture very unlikely: with four equal chances it would be
  // 4 * (1/4)^30. Each step of 0.56 s outlasts the show of 0.5 s.
  for (int i = 0; i < 30; ++i) {
    bubble->ShowReaction(CustomerReactionType::Positive, 0.5f);
    Step(0.56);
    seen.insert(bubble->reaction->CurrentFrameIndex());
    ASSERT_NEAR(Back()->LocalScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(positive->IsPlaying());
    ASSERT_FALSE(negative->IsPlaying());
  }
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("PositiveResponse"));
  EXPECT_GT(seen.size(), 1u);
  for (int frame : seen) {
    EXPECT_GE(frame, 0);
    EXPECT_LT(frame, 4);
  }
}

// The bob swings between +0.02 and -0.02, each half-swing 0.8 to 1.2 s; a hide stops it and the
// bubble settles at rest within 0.1 s, shrunk and turned back.
TEST_F(Bubble, BobsWhileShownAndComesToRestWhenHidden) {
  bubble->ShowRequest(GoodTypes::Bread, 0.5f);
  float highest = 0, lowest = 0;
  // 200 single frames make 4 s. Three half-swings take 3.6 s at the slowest, so both ends are met,
  // and reading after each frame keeps a peak from slipping by.
  for (int i = 0; i < 200; ++i) {
    Step(0.02);
    highest = std::max(highest, Shape()->LocalPosition().y);
    lowest = std::min(lowest, Shape()->LocalPosition().y);
  }
  EXPECT_NEAR(highest, 0.02f, 1e-3f);
  EXPECT_NEAR(lowest, -0.02f, 1e-3f);
  EXPECT_TRUE(bubble->bubbleUpDown.IsActive());

  // Turns the bubble round first, so that the hide has a rotation to undo.
  bubble->ShowReaction(CustomerReactionType::Positive, 0.5f);
  Step(0.6);
  bubble->HideBubble(0.3f);
  EXPECT_FALSE(bubble->bubbleUpDown.IsActive());
  // 0.12 s covers the settling but not the shrink of 0.3 s; the next step brings the total to 0.42
  // s, past both.
  Step(0.12);
  EXPECT_NEAR(Shape()->LocalPosition().y, 0.0f, 1e-5f);
  Step(0.3);
  // Read a second time to see that the bob has not started again.
  EXPECT_NEAR(Shape()->LocalPosition().y, 0.0f, 1e-5f);
  EXPECT_NEAR(Shape()->LocalScale().x, 0.0f, 1e-5f);
  EXPECT_LT(AngleTo(Shape(), Quaternion::Identity()), 0.01f);
}

// A basket with three drawings, three goods places and a two-digit counter.
class Basket : public ::testing::Test {
 protected:
  Basket() : host(Registered(), 50.0) {
    BuildBracket build;
    SceneObject* root = Child(nullptr, "Customer");
    for (int i = 0; i < 3; ++i) {
      drawings.push_back(Child(root, "Basket" + std::to_string(i))->GetTransform());
      places.push_back(Child(root, "Place" + std::to_string(i))->GetTransform());
      // The places stand apart from the root and from each other, so a good at local position zero
      // is really at its own place.
      places.back()->SetLocalPosition(Vector3(static_cast<float>(i), 2.0f, 0.0f));
    }
    SceneObject* digit = Child(root, "Counter");
    display = digit->AddComponent<DigitalDisplay>();
    display->firstDigit = Frames(Child(digit, "Tens"), 10);
    display->secondDigit = Frames(Child(digit, "Units"), 10);
    basket = root->AddComponent<CustomerBasket>();
    for (Transform* t : drawings) basket->baskets.emplace_back(t);
    for (Transform* t : places) basket->goodsPositions.emplace_back(t);
    // Only digits is filled here. The list of displays is left to the basket.
    basket->digits = {digit->GetTransform()};
  }
  SceneObject* Good(const std::string& name) {
    SceneObject* good = Child(nullptr, name);
    // Far from the places and at half size, so that both the trip and the growth to full size can
    // be seen.
    good->GetTransform()->SetPosition(Vector3(10, 10, 0));
    good->GetTransform()->SetLocalScale(Vector3::One() * 0.5f);
    return good;
  }
  float CounterScale() const { return basket->digits[0]->LocalScale().x; }

  HeadlessHost host;
  std::vector<Transform*> drawings, places;
  DigitalDisplay* display = nullptr;
  CustomerBasket* basket = nullptr;
};

TEST_F(Basket, ShowsTheDrawingOfTheOrderSize) {
  // The fixture never fills displays: the basket took the display from the counter's object when
  // it woke.
  ASSERT_EQ(basket->displays.size(), 1u);
  EXPECT_EQ(basket->displays[0].Get(), display);
  // An order of n shows drawing n - 1. For 0 and 4 there is none, so the three are hidden, yet the
  // counter still reads 4. Going from 0 to 4 also makes a hidden counter come back.
  for (int ordered : {1, 2, 3, 0, 4}) {
    SCOPED_TRACE(ordered);
    basket->SwitchVisual(ordered);
    // Read before a step and compared exactly: the drawings switch at once, while the counter is
    // given half a second.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(drawings[i]->LocalScale().x, i == ordered - 1 ? 1.0f : 0.0f);
    host.StepSeconds(0.5);
    EXPECT_EQ(display->Value(), ordered);
    EXPECT_NEAR(CounterScale(), ordered == 0 ? 0.0f : 1.0f, 1e-4f);
  }
}

TEST_F(Basket, EachGoodGoesToTheNextPlaceAndTheCounterHidesAtZero) {
  basket->SwitchVisual(3);
  host.StepSeconds(0.5);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    SceneObject* good = Good("Good" + std::to_string(i));
    basket->AddItem(good, false);
    // The good changes parent within the call and then travels to local zero over the next frames.
    EXPECT_EQ(good->GetTransform()->Parent(), places[i]);
    host.StepSeconds(0.1);
    EXPECT_GT(good->GetTransform()->LocalPosition().Magnitude(), 0.01f);  // still on its way
    host.StepSeconds(0.4);
    EXPECT_NEAR(good->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(good->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    // From an order of 3 the counter reads 2, 1, 0 and vanishes with the last good.
    EXPECT_EQ(display->Value(), 2 - i);
    EXPECT_NEAR(CounterScale(), i == 2 ? 0.0f : 1.0f, 1e-4f);
  }
  // One more second shows that the counter stays hidden.
  host.StepSeconds(1.0);
  EXPECT_NEAR(CounterScale(), 0.0f, 1e-4f);

  basket->CleanUp();
  // The places are counted after a frame, when the removed goods have left their parents.
  host.StepFrames(1);
  EXPECT_TRUE(basket->goods.empty());
  EXPECT_EQ(places[0]->ChildCount(), 0u);
}

TEST_F(Basket, RestoredGoodsArePutInPlaceAtOnceAndPopIn) {
  basket->SwitchVisual(2);
  SceneObject* good = Good("Good");
  // With true the good is put at its place within the call, with no trip, and its scale begins at
  // 0 instead of its own 0.5.
  basket->AddItem(good, true);
  EXPECT_NEAR(good->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-5f);
  EXPECT_NEAR(good->GetTransform()->LocalScale().x, 0.0f, 1e-5f);
  host.StepSeconds(0.14);
  // Seven frames in, the growth is part of the way; by 0.34 s it is done.
  EXPECT_GT(good->GetTransform()->LocalScale().x, 0.2f);
  EXPECT_LT(good->GetTransform()->LocalScale().x, 0.8f);
  host.StepSeconds(0.2);
  EXPECT_NEAR(good->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
  host.StepSeconds(0.5);
  // A restored good is counted like a new one: 2 - 1 = 1.
  EXPECT_EQ(display->Value(), 1);
}

}  // namespace
