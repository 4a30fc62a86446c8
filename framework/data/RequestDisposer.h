#pragma once
#include <memory>

#include "framework/data/QZBaseThreadManager.h"

namespace QZ::Base {

// Disposes engine request objects on a pool thread, so that tearing down a transfer never stalls
// the main thread. The caller has let go of the object already.
class RequestDisposer {
 public:
  template <class T>
  static void DisposeAsync(std::shared_ptr<T> object) {
    if (!object) return;
    QZBaseThreadManager::RunAsync([object = std::move(object)]() mutable {
      object->Dispose();
      object.reset();
    });
  }
};

}  // namespace QZ::Base
