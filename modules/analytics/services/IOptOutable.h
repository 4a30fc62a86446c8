#pragma once
#include "framework/core/Action.h"

namespace QZ::Analytics {

// An analytics service that a parent can opt out of. Each OptOut is answered exactly once, after the
// call has returned, by OnOptOutSucceed or OnOptOutFailed carrying the service itself.
class IOptOutable {
 public:
  virtual ~IOptOutable() = default;
  virtual bool IsOptedOut() const = 0;
  virtual Base::Action<IOptOutable*>& OnOptOutSucceed() = 0;
  virtual Base::Action<IOptOutable*>& OnOptOutFailed() = 0;
  virtual void OptOut() = 0;
};

}  // namespace QZ::Analytics
