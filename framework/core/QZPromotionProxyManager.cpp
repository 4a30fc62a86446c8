/*
 * Arbitrates between promoters, which ask for promotions, and handlers, which are told about them.
 * The constructor creates both kinds through the reflection helper and subscribes to their events;
 * from then on the promoters' requests drive the start, stop, information and override methods.
 * The shared state behind each decision is currentPromoterProxy: null means idle, otherwise only
 * that promoter may stop the promotion or change its information. An override moves it to another
 * promoter without a call to the handlers.
 */
#include "framework/core/QZPromotionProxyManager.h"

#include "engine/loop/World.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::Promotion {
namespace {

struct Instances : engine::WorldService {
  QZPromotionProxyManager* instance = nullptr;
};

Instances* FindInstances() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->FindService<Instances>() : nullptr;
}

}  // namespace

QZPromotionProxyManager::QZPromotionProxyManager() {
  Instances& instances = engine::World::Current().Service<Instances>();
  // A later arbiter returns here with no promoters, handlers or subscriptions, so CanPromote is
  // false in it and its destructor leaves the registered one alone.
  if (instances.instance) return;
  // Registered before the proxies are initialised, so code run from their Initialize can already
  // reach Instance.
  instances.instance = this;
  // While the promoters initialise, the handler list is still empty, so CanPromote answers false.
  InitializePromoters();
  InitializeHandlers();
}

QZPromotionProxyManager::~QZPromotionProxyManager() {
  Unsubscribe();
  Instances* instances = FindInstances();
  if (instances && instances->instance == this) instances->instance = nullptr;
}

QZPromotionProxyManager* QZPromotionProxyManager::Instance() {
  Instances* instances = FindInstances();
  return instances ? instances->instance : nullptr;
}

void QZPromotionProxyManager::InitializePromoters() {
  for (auto& created : QZBaseReflectionHelper::CreateNamedInstances<IQZBasePromoterProxy>()) {
    // Listing and subscribing come before Initialize, so a request raised from inside it is heard
    // and its promoter can be named in the log.
    promoterProxies.push_back({created.className, created.instance});
    IQZBasePromoterProxy& promoter = *created.instance;
    Log("Initializing Promoter Proxy: " + created.className);
    promoter.AddOnPromotionOverrideRequested({this, &QZPromotionProxyManager::OnPromotionOverrideRequested});
    promoter.AddOnStartPromotionRequested({this, &QZPromotionProxyManager::StartPromotion});
    promoter.AddOnStopPromotionRequested({this, &QZPromotionProxyManager::StopPromotion});
    promoter.AddOnSetPromotionInfoRequested({this, &QZPromotionProxyManager::SetPromotionInfo});
    promoter.Initialize();
  }
}

void QZPromotionProxyManager::InitializeHandlers() {
  for (auto& created : QZBaseReflectionHelper::CreateNamedInstances<IQZBasePromotionHandlerProxy>()) {
    _promotionHandlerProxies.push_back({created.className, created.instance});
    Log("Initializing Promotion Proxy: " + created.className);
    created.instance->AddOnPromotionStoppedSilently(
        {this, &QZPromotionProxyManager::PromotionHandler_OnPromotionStoppedSilently});
    created.instance->Initialize();
  }
}

void QZPromotionProxyManager::Unsubscribe() {
  // Promoters and handlers may be held elsewhere too; none may call back into a dead arbiter.
  for (const Promoter& promoter : promoterProxies) {
    // Each removal mirrors a subscription made in InitializePromoters; one added there needs its
    // counterpart here.
    promoter.proxy->RemoveOnPromotionOverrideRequested({this, &QZPromotionProxyManager::OnPromotionOverrideRequested});
    promoter.proxy->RemoveOnStartPromotionRequested({this, &QZPromotionProxyManager::StartPromotion});
    promoter.proxy->RemoveOnStopPromotionRequested({this, &QZPromotionProxyManager::StopPromotion});
    promoter.proxy->RemoveOnSetPromotionInfoRequested({this, &QZPromotionProxyManager::SetPromotionInfo});
  }
  for (const Handler& handler : _promotionHandlerProxies) {
    handler.proxy->RemoveOnPromotionStoppedSilently(
        {this, &QZPromotionProxyManager::PromotionHandler_OnPromotionStoppedSilently});
  }
}

bool QZPromotionProxyManager::IsPromoterActive(const IQZBasePromoterProxy* promoter) const {
  // The null check keeps a null argument from matching the idle state, where currentPromoterProxy
  // is null too.
  return promoter && promoter == currentPromoterProxy;
}

bool QZPromotionProxyManager::CanPromote() {
  if (currentPromoterProxy) return false;
  for (const Handler& handler : _promotionHandlerProxies) {
    if (handler.proxy->IsAvailableForPromotion()) return true;
  }
  return false;
}

void QZPromotionProxyManager::OnPromotionOverrideRequested(IQZBasePromoterProxy* promoter) {
  // Idle with an available handler makes this an ordinary start; idle without one, nothing
  // happens. During a promotion of A, a request by B tells A that it became invisible and makes B
  // current, while a request by A itself changes nothing.
  if (CanPromote()) {
    StartPromotion(promoter);
    return;
  }
  if (!currentPromoterProxy || currentPromoterProxy == promoter) return;
  Log("Overriding Promoter from: " + NameOf(currentPromoterProxy) + " to: " + NameOf(promoter));
  currentPromoterProxy->HandleOnPromoterBecameInvisible();
  currentPromoterProxy = promoter;
}

void QZPromotionProxyManager::StartPromotion(IQZBasePromoterProxy* promoter) {
  // Refuses while any promotion runs, the caller's own included. Handler availability is looked at
  // in CanPromote, not here.
  if (currentPromoterProxy) {
    Log("Can't start new promotion, promotion from: " + NameOf(currentPromoterProxy) + " is active.");
    return;
  }
  Log("Starting promotion from: " + NameOf(promoter));
  // Set before the handlers are called, so IsPromoterActive already holds for this promoter and a
  // start requested from within them is refused.
  currentPromoterProxy = promoter;
  for (const Handler& handler : _promotionHandlerProxies) handler.proxy->HandlePromotionStarted();
  OnPromotionStateChanged.Invoke(true);
}

void QZPromotionProxyManager::StopPromotion(IQZBasePromoterProxy* promoter) {
  if (!currentPromoterProxy) return;
  if (currentPromoterProxy != promoter) {
    Log("Can't stop promotion, promotion from: " + NameOf(currentPromoterProxy) + " is active.");
    return;
  }
  Log("Stopping promotion from: " + NameOf(promoter));
  for (const Handler& handler : _promotionHandlerProxies) handler.proxy->HandlePromotionStopped();
  // Cleared after the handlers are told, so the promoter still counts as active during their
  // calls, but before the event, whose listeners find the arbiter idle.
  currentPromoterProxy = nullptr;
  OnPromotionStateChanged.Invoke(false);
}

void QZPromotionProxyManager::SetPromotionInfo(IQZBasePromoterProxy* promoter, const std::string& info) {
  // Information from a promoter that is not current is dropped without a log entry.
  if (!promoter || promoter != currentPromoterProxy) return;
  for (const Handler& handler : _promotionHandlerProxies) handler.proxy->HandlePromotionInfoChanged(info);
}

void QZPromotionProxyManager::PromotionHandler_OnPromotionStoppedSilently(IQZBasePromotionHandlerProxy* handler) {
  Log(NameOf(handler) +
      " is stopping promotion silently. Will disable promotion for other promotion handlers and promoters.");
  // Cleared first, so the promoters called next already find that none of them is active. All of
  // them are told, not just the one that was running.
  currentPromoterProxy = nullptr;
  for (const Promoter& promoter : promoterProxies) promoter.proxy->HandleOnPromoterBecameInvisible();
  for (const Handler& other : _promotionHandlerProxies) {
    // The handler that reported the stop is skipped, since it has already stopped by itself.
    if (other.proxy.get() != handler) other.proxy->StopPromotionSilently();
  }
}

std::string QZPromotionProxyManager::NameOf(const IQZBasePromoterProxy* promoter) const {
  // Compares addresses without dereferencing the argument, so a null or unlisted pointer just
  // yields the fallback text.
  for (const Promoter& entry : promoterProxies) {
    if (entry.proxy.get() == promoter) return entry.className;
  }
  return "an unknown promoter";
}

std::string QZPromotionProxyManager::NameOf(const IQZBasePromotionHandlerProxy* handler) const {
  for (const Handler& entry : _promotionHandlerProxies) {
    if (entry.proxy.get() == handler) return entry.className;
  }
  return "an unknown promotion handler";
}

void QZPromotionProxyManager::Log(const std::string& message) { QZLogger::Log(CLASS_NAME, message); }

}  // namespace QZ::Base::Promotion
