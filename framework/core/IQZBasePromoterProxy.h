#pragma once
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base::Promotion {

// A module that wants to run a promotion; it asks the arbiter through its four requests.
class IQZBasePromoterProxy {
 public:
  using PromoterCallback = QZ::Base::Callback<IQZBasePromoterProxy*>;
  using PromotionInfoCallback = QZ::Base::Callback<IQZBasePromoterProxy*, std::string>;

  virtual ~IQZBasePromoterProxy() = default;

  virtual void AddOnPromotionOverrideRequested(PromoterCallback callback) = 0;
  virtual void RemoveOnPromotionOverrideRequested(const PromoterCallback& callback) = 0;
  virtual void AddOnStartPromotionRequested(PromoterCallback callback) = 0;
  virtual void RemoveOnStartPromotionRequested(const PromoterCallback& callback) = 0;
  virtual void AddOnStopPromotionRequested(PromoterCallback callback) = 0;
  virtual void RemoveOnStopPromotionRequested(const PromoterCallback& callback) = 0;
  virtual void AddOnSetPromotionInfoRequested(PromotionInfoCallback callback) = 0;
  virtual void RemoveOnSetPromotionInfoRequested(const PromotionInfoCallback& callback) = 0;
  virtual void Initialize() = 0;
  // Another promoter took over, or a handler stopped the promotion silently.
  virtual void HandleOnPromoterBecameInvisible() = 0;

  // The implementers in declaration order.
  static std::vector<QZBaseImplementer<IQZBasePromoterProxy>> DeclaredImplementers();
};

}  // namespace QZ::Base::Promotion
