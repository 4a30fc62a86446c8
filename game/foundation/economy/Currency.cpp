/*
 * Credits payments and flies coins from a pool to the counter on the screen. The path value
 * selects a container; its Pay adds the money at once and starts the chosen coins one after
 * another. Each coin hops, flies along a curve and shrinks, with every stage started by the
 * completion of the one before. The display is refreshed when no coin is left in flight, so it can
 * lag behind the real amount. animalCounter holds the number of coins between the start of
 * MoveVisual and OnFinished.
 */
#include "game/foundation/economy/Currency.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void Currency::Awake() {
  // Pay runs its delays on this owner, and the tween callbacks test it to learn whether the
  // component still exists.
  for (auto& container : containers) container.owner = this;
}

void Currency::Start() {
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  if (!messenger) return;
  payedForGoods =
      messenger->OnPayedForGoods.Add(this, [this](int count, PathType path) { OnPayedForGood(count, path); });
}

void Currency::OnDestroy() {
  // The messenger is fetched and tested again because it may already be gone when this component
  // is destroyed.
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance())
    messenger->OnPayedForGoods.Remove(payedForGoods);
}

void Currency::OnPayedForGood(int numberOfCurrency, PathType path) {
  CurrencyCounter::Show();
  const int lane = static_cast<int>(path);
  if (lane < 0 || lane >= static_cast<int>(containers.size())) {
    // No pool to fly from: the coins still count.
    GameProgress::AddMoney(numberOfCurrency);
    CurrencyCounter::UpdateValue();
    return;
  }
  CurrencyContainer& container = containers[static_cast<std::size_t>(lane)];
  container.owner = this;
  container.Pay(numberOfCurrency);
}

void Currency::CurrencyContainer::Pay(int numberOfCurrency) {
  // The money is added before any animation, so a coin that never lands holds up only the display.
  GameProgress::AddMoney(numberOfCurrency);

  // The first payment records where the coins rest; later ones put them back there, because a
  // finished coin stays where its flight ended. An unset visual gets a zero entry, which keeps the
  // indexes of both lists aligned.
  if (startPositions.empty()) {
    for (const auto& visual : visuals) startPositions.push_back(visual ? visual->Position() : engine::Vector3::Zero());
  } else {
    for (std::size_t i = 0; i < visuals.size() && i < startPositions.size(); ++i) {
      if (visuals[i]) visuals[i]->SetPosition(startPositions[i]);
    }
  }

  std::vector<engine::Ref<engine::Transform>> candidates = visuals;
  // A payment larger than the pool animates the whole pool; the display shows the full amount.
  const int animated = std::min(numberOfCurrency, static_cast<int>(candidates.size()));
  auto& random = engine::World::Current().GetRandom();
  Currency* component = owner.Get();
  for (int i = 0; i < animated; ++i) {
    // Picking from a copy and erasing the pick keeps a coin from being used twice in one payment.
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    engine::Ref<engine::Transform> visual = candidates[static_cast<std::size_t>(pick)];
    candidates.erase(candidates.begin() + pick);
    if (!visual) continue;
    if (auto* frames = visual->GetComponentInChildren<SvgFrameAnimatorController>(true)) {
      frames->SetFrame(random.Range(0, 3));
    }
    // The starts are staggered: with a delay of 0.1, the first coin starts at 0, the second at 0.1
    // and the third at 0.2 seconds.
    Helper::Invoke(
        component,
        [this, visual] {
          if (engine::Transform* live = visual.Get()) MoveVisual(live);
        },
        static_cast<float>(i) * delayBetweenAnimations);
  }
}

void Currency::CurrencyContainer::MoveVisual(engine::Transform* visual) {
  using engine::Tweens;
  const engine::Ref<engine::Transform> coin = visual;
  const engine::Ref<Currency> pool = owner;
  CurrencyContainer* self = this;
  // Four equal hops fill animationDuration, and their relative moves add up to zero: with a
  // yMovement of 1 the coin passes offsets 1, -1 and 1 and ends at 0.
  const float hop = animationDuration / 4.0f;
  const std::array<float, 4> moves = {yMovement, -2.0f * yMovement, 2.0f * yMovement, -yMovement};
  engine::Sequence sequence = Tweens::NewSequence();
  for (float move : moves)
    sequence.Append(Tweens::MoveY(visual, move, hop).SetRelative().SetEase(engine::Ease::Linear));
  // Insert places a tween at a fixed time, so these two overlap the hops. With a flyingTime of 0.5
  // and an animationDuration of 1, the hops end at 1 and the turn at 1.5, which is when the flight
  // to the counter begins.
  sequence.Insert(flyingTime, Tweens::Scale(visual, 1.0f, 1.0f / 6.0f));
  sequence.Insert(flyingTime, Tweens::LocalRotate(visual, engine::Vector3(0.0f, 720.0f, 0.0f), animationDuration,
                                                  engine::RotateMode::LocalAxisAdd));
  sequence.SetTarget(visual->GetSceneObject()).OnComplete([pool, self, coin] {
    // The pool is tested first because self is a raw pointer to a container that belongs to that
    // component.
    if (pool && coin) self->OnAnimationComplete(coin.Get());
  });
  // Coins still waiting for their delay are not counted yet.
  ++animalCounter;
}

void Currency::CurrencyContainer::OnAnimationComplete(engine::Transform* visual) {
  using engine::Tweens;
  const engine::Ref<engine::Transform> coin = visual;
  const engine::Ref<Currency> pool = owner;
  CurrencyContainer* self = this;
  const engine::Vector3 start = visual->Position();
  // Without a main camera the target stays at the start, so the coin rises, comes back and is
  // still counted as landed.
  engine::Vector3 target = start;
  if (engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vector3 viewport = CurrencyCounter::GetViewportPosition();
    // Keeping the coin's own depth puts the target at the counter's place on the screen without
    // changing the distance from the camera.
    const float depth = camera->WorldToViewportPoint(start).z;
    target = camera->ViewportToWorldPoint(engine::Vector3(viewport.x, viewport.y, depth));
  }
  const std::array<engine::Vector3, 2> waypoints = {start + engine::Vector3::Up(), target};
  Tweens::Path(visual, waypoints, flyingTime, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([pool, self, coin] {
        if (pool && coin) self->OnFinished(coin.Get());
      });
}

void Currency::CurrencyContainer::OnFinished(engine::Transform* visual) {
  --animalCounter;
  engine::Tweens::Scale(visual, 0.0f, 0.3f);
  // With three coins in flight, the first two landings return here and the third refreshes the
  // counter.
  if (animalCounter > 0) return;
  CurrencyCounter::UpdateValue();
  CurrencyCounter::Hint();
  animalCounter = 0;
}

}  // namespace farm
