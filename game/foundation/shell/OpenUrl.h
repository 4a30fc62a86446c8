#pragma once
#include <string>

#include "engine/core/Component.h"

namespace farm {

// Opens an address with the system, from a scene control.
class OpenUrl : public engine::Component {
  ENGINE_TYPE(OpenUrl, engine::Component)

 public:
  static void Reflect(engine::Fields<OpenUrl>& f) { f.Method("OpenURL", &OpenUrl::OpenURLMessage); }

  void OpenURL(const std::string& url);
  bool IsBehaviour() const override { return false; }

 private:
  void OpenURLMessage(const engine::MessageArg& arg);
};

}  // namespace farm
