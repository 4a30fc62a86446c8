#pragma once
#include <string>

#include "engine/core/Component.h"
#include "toolkit/input/QZRaycastHit.h"

namespace QZCommon {

// Development aid: writes every event of the receiver on its object to the log, as
// "<object> OnTouch finger 0", so a scripted session shows where its touches landed.
class QZRaycastReceiverLogger : public engine::Component {
  ENGINE_TYPE(QZRaycastReceiverLogger, engine::Component)

 public:
  // A resting finger raises OnTouching every frame; left out unless asked for.
  bool logStationary = false;

  static void Reflect(engine::Fields<QZRaycastReceiverLogger>& fields) {
    fields.Add("logStationary", &QZRaycastReceiverLogger::logStationary);
  }

  void Start() override;

 private:
  void Write(const char* event, const QZRaycastHit& hit) const;
};

}  // namespace QZCommon
