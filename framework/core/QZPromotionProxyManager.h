#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Action.h"
#include "framework/core/IQZBasePromoterProxy.h"
#include "framework/core/IQZBasePromotionHandlerProxy.h"

namespace QZ::Base::Promotion {

// Lets at most one promoter run a promotion at a time and keeps every promotion handler told when one
// starts, changes its information or stops. Only the first arbiter of a run is in charge; a later one
// stays inert.
class QZPromotionProxyManager {
 public:
  inline static const std::string CLASS_NAME = "<color=yellow>QZPromotionProxyManager</color>";

  QZPromotionProxyManager();
  ~QZPromotionProxyManager();
  QZPromotionProxyManager(const QZPromotionProxyManager&) = delete;
  QZPromotionProxyManager& operator=(const QZPromotionProxyManager&) = delete;

  // The arbiter in charge; null once it is gone.
  static QZPromotionProxyManager* Instance();

  bool IsPromoterActive(const IQZBasePromoterProxy* promoter) const;
  // No promotion runs and some handler is available for one.
  bool CanPromote();

  // True when a promotion starts, false when it stops (not on overrides or silent stops).
  Action<bool> OnPromotionStateChanged;

 private:
  struct Promoter {
    std::string className;
    std::shared_ptr<IQZBasePromoterProxy> proxy;
  };
  struct Handler {
    std::string className;
    std::shared_ptr<IQZBasePromotionHandlerProxy> proxy;
  };

  void InitializePromoters();
  void InitializeHandlers();
  void Unsubscribe();

  void OnPromotionOverrideRequested(IQZBasePromoterProxy* promoter);
  void StartPromotion(IQZBasePromoterProxy* promoter);
  void StopPromotion(IQZBasePromoterProxy* promoter);
  void SetPromotionInfo(IQZBasePromoterProxy* promoter, const std::string& info);
  void PromotionHandler_OnPromotionStoppedSilently(IQZBasePromotionHandlerProxy* handler);

  std::string NameOf(const IQZBasePromoterProxy* promoter) const;
  std::string NameOf(const IQZBasePromotionHandlerProxy* handler) const;
  static void Log(const std::string& message);

  std::vector<Promoter> promoterProxies;
  std::vector<Handler> _promotionHandlerProxies;
  IQZBasePromoterProxy* currentPromoterProxy = nullptr;
};

}  // namespace QZ::Base::Promotion
