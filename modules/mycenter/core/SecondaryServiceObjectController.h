#pragma once
#include <functional>
#include <memory>
#include <string>

#include "modules/mycenter/core/ServiceObjectController.h"

namespace QZ::MyCenter::Core {

// The secondary list, which wraps a service's content into a button of its own template.
class SecondaryServiceObjectController : public ServiceObjectController {
  ENGINE_TYPE(SecondaryServiceObjectController, ServiceObjectController)

 public:
  inline static const std::string DefaultSecondaryServiceButtonName = "MyCenterSecondaryServiceButton";

  // The content in a new button whose click runs `onClick`; none (and an error) without content or
  // without the button template.
  std::shared_ptr<ServiceObject> AddNewSecondaryServiceObject(const std::string& id, int order,
                                                              engine::RectTransform* content,
                                                              std::function<void()> onClick);
};

}  // namespace QZ::MyCenter::Core
