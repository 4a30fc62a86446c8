/*
 * Decides how ad loads turn out and delivers ad reports one frame late. Ads push actions through
 * Later, and the frame hook runs them in RunDue after the waiting initialisation callbacks. The
 * Ads functions forward to the current world's service.
 */
#include "engine/platform/AdsService.h"

#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/platform/FullScreenAd.h"
#include "engine/platform/RewardedVideoAd.h"

namespace engine {

AdsService::AdsService() {
  World& world = World::Current();
  failAll_ = world.Setting("ads-fail");
  hook_ = world.AddFrameHook(FrameHook::Ads, [this] { RunDue(); });
}

AdsService::~AdsService() {
  // The world may already be gone, in which case there is no hook to remove.
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void AdsService::Initialize(const std::string& appId, std::function<void()> onComplete) {
  appIds_.push_back(appId);
  if (onComplete) initCallbacks_.push_back(std::move(onComplete));
}

void AdsService::FailNextLoads(const std::string& message, int count) {
  for (int i = 0; i < count; ++i) failNext_.push_back(message);
}

// Scripted failures are used up first, one per load, then the standing message applies. With "x"
// queued twice and "y" standing, loads get x, x, y, y.
std::optional<std::string> AdsService::TakeLoadFailure() {
  if (!failNext_.empty()) {
    std::string message = std::move(failNext_.front());
    failNext_.pop_front();
    return message;
  }
  if (!failAll_.empty()) return failAll_;
  return std::nullopt;
}

std::shared_ptr<FullScreenAd> AdsService::OpenAd() const {
  auto ad = openAd_.lock();
  // An ad that still exists but has closed counts as none.
  return ad && ad->IsOpen() ? ad : nullptr;
}

RewardedVideoAd& AdsService::RewardedVideo() {
  if (!rewarded_) rewarded_ = std::make_shared<RewardedVideoAd>();
  return *rewarded_;
}

void AdsService::Later(std::weak_ptr<AdUnit> ad, std::function<void(AdUnit&)> action) {
  // An ad not owned by a shared_ptr hands over an empty weak pointer, and its action could never
  // run.
  if (ad.expired()) {
    Log::Error("An ad must be made with std::make_shared to report its events");
    return;
  }
  pending_.push_back({std::move(ad), std::move(action)});
}

void AdsService::RunDue() {
  std::vector<std::function<void()>> callbacks;
  // Swapping first lets a callback queue more work without disturbing this loop; the new work
  // waits for the next frame.
  callbacks.swap(initCallbacks_);
  for (auto& callback : callbacks) {
    GuardedCall("Ads initialisation callback threw", callback);
  }

  std::vector<Pending> due;
  due.swap(pending_);
  for (Pending& p : due) {
    // Held while it reports, so a handler may drop the last reference to it.
    std::shared_ptr<AdUnit> ad = p.ad.lock();
    // Checked per action, since an earlier one in this batch may have destroyed the ad.
    if (!ad || ad->IsDestroyed()) continue;
    p.action(*ad);
  }
}

void Ads::Initialize(const std::string& appId, std::function<void()> onComplete) {
  World::Current().Service<AdsService>().Initialize(appId, std::move(onComplete));
}
bool Ads::IsInitialized() { return World::Current().Service<AdsService>().Initialized(); }
void Ads::SetPauseOnBackground(bool pause) { World::Current().Service<AdsService>().SetPauseOnBackground(pause); }

}  // namespace engine
