#pragma once
#include "engine/core/Component.h"

namespace QZ::Base::DeepLinks {

// Keeps the deep linker's place across scenes; a change of focus brings no new link here.
class QZDeepLinkerListener : public engine::Component {
  ENGINE_TYPE(QZDeepLinkerListener, engine::Component)

 public:
  bool IsBehaviour() const override { return false; }
  void OnApplicationFocus(bool /*focused*/) override {}
};

}  // namespace QZ::Base::DeepLinks
