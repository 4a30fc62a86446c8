#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Action.h"

namespace QZ::MyCenter::Core {

// One entry of the centre's service lists: the service id, its sort order and its button.
class ServiceObject {
 public:
  ServiceObject(std::string id, int order, engine::RectTransform* objectTransform)
      : ID(std::move(id)), Order(order), ObjectTransform(objectTransform) {}

  const std::string ID;
  const int Order;
  engine::Ref<engine::RectTransform> ObjectTransform;

  Base::Action<ServiceObject*> OnServiceRemoved;

  void Remove() { OnServiceRemoved.Invoke(this); }
};

}  // namespace QZ::MyCenter::Core
