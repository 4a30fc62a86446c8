#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "modules/mycenter/core/ServiceObject.h"

namespace QZ::MyCenter::Core {

// The container of one service list: holds its entries sorted by order and lays their buttons out
// in that order as its children.
class ServiceObjectController : public engine::Component {
  ENGINE_TYPE(ServiceObjectController, engine::Component)

 public:
  bool IsBehaviour() const override { return false; }

  // Takes the button into the list; the entry is none when there is no button.
  std::shared_ptr<ServiceObject> AddNewServiceObject(const std::string& id, int order, engine::RectTransform* button);
  // Destroys every button of the list.
  void Clear();

  const std::vector<std::shared_ptr<ServiceObject>>& ServiceObjects() const { return _serviceObjects; }

 protected:
  void OnServiceRemoved(ServiceObject* serviceObject);
  void Sort();

  std::vector<std::shared_ptr<ServiceObject>> _serviceObjects;
};

}  // namespace QZ::MyCenter::Core
