#include "framework/core/IQZBasePromotionHandlerProxy.h"

namespace QZ::Base::Promotion {

// No module shows promotions yet.
std::vector<QZBaseImplementer<IQZBasePromotionHandlerProxy>> IQZBasePromotionHandlerProxy::DeclaredImplementers() {
  return {};
}

}  // namespace QZ::Base::Promotion
