/*
 * Sets the contract between a promotion handler and its listeners: callbacks are added and removed
 * in pairs for two events, while the remaining calls drive the handler or ask whether it is
 * available.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/QZBaseImplementer.h"

namespace QZ::Base::Promotion {

// A module that shows promotions; the arbiter tells it when one starts, changes or stops.
class IQZBasePromotionHandlerProxy {
 public:
  using HandlerCallback = QZ::Base::Callback<IQZBasePromotionHandlerProxy*>;
  using InfoCallback = QZ::Base::Callback<std::string>;

  virtual ~IQZBasePromotionHandlerProxy() = default;

  virtual void AddOnPromotionStoppedSilently(HandlerCallback callback) = 0;
  // Removal goes by Callback equality: one rebuilt from the same receiver and method matches, but
  // a lambda matches only a copy of the callback that was added.
  virtual void RemoveOnPromotionStoppedSilently(const HandlerCallback& callback) = 0;
  virtual void AddOnPromotionInfoChanged(InfoCallback callback) = 0;
  virtual void RemoveOnPromotionInfoChanged(const InfoCallback& callback) = 0;
  virtual void Initialize() = 0;
  virtual void SetPromotionAvailability(bool available) = 0;
  virtual bool IsAvailableForPromotion() = 0;
  virtual void HandlePromotionInfoChanged(const std::string& info) = 0;
  virtual void HandlePromotionStarted() = 0;
  virtual void HandlePromotionStopped() = 0;
  virtual void StopPromotionSilently() = 0;

  // The implementers in declaration order.
  static std::vector<QZBaseImplementer<IQZBasePromotionHandlerProxy>> DeclaredImplementers();
};

}  // namespace QZ::Base::Promotion
