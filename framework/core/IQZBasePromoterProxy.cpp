#include "framework/core/IQZBasePromoterProxy.h"

namespace QZ::Base::Promotion {

// No module runs promotions yet.
std::vector<QZBaseImplementer<IQZBasePromoterProxy>> IQZBasePromoterProxy::DeclaredImplementers() { return {}; }

}  // namespace QZ::Base::Promotion
