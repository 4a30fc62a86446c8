#include "framework/core/IQZBaseModuleProxy.h"

namespace QZ::Base {

std::vector<QZBaseImplementer<IQZBaseModuleProxy>> IQZBaseModuleProxy::DeclaredImplementers() {
  // The modules live above the framework and register themselves under these names. The game's own
  // proxy base, which would come between game settings and analytics, is abstract and has no entry.
  using Entry = QZBaseImplementer<IQZBaseModuleProxy>;
  return {Entry::Declared("QZUpdaterProxy"), Entry::Declared("QZMyCenter"), Entry::Declared("QZGameSettings"),
          Entry::Declared("QZAnalytics"), Entry::Declared("QZAccountProxy")};
}

}  // namespace QZ::Base
