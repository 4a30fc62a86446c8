/*
 * Keeps a list of shared entries and the child order of their buttons in step. Adding an entry
 * subscribes the controller to the entry's removal action and sorts again; ServiceObject::Remove
 * raises that action, which leads back to OnServiceRemoved, where the entry leaves the list and
 * its button is destroyed.
 */
#include "modules/mycenter/core/ServiceObjectController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace QZ::MyCenter::Core {

std::shared_ptr<ServiceObject> ServiceObjectController::AddNewServiceObject(const std::string& id, int order,
                                                                          engine::RectTransform* button) {
  if (!button) return nullptr;
  button->SetParent(GetSceneObject()->GetTransform(), false);
  auto entry = std::make_shared<ServiceObject>(id, order, button);
  entry->OnServiceRemoved.Add({this, &ServiceObjectController::OnServiceRemoved});
  _serviceObjects.push_back(entry);
  Sort();
  return entry;
}

void ServiceObjectController::Sort() {
  // Stable: services of one order stay in the sequence they registered in.
  std::stable_sort(_serviceObjects.begin(), _serviceObjects.end(),
                   [](const auto& a, const auto& b) { return a->Order < b->Order; });
  // The position in the vector becomes the sibling index: orders 40, 10, 40 give the 10 index 0
  // and the two 40s indices 1 and 2, the earlier one first.
  for (size_t i = 0; i < _serviceObjects.size(); ++i) {
    if (engine::RectTransform* rect = _serviceObjects[i]->ObjectTransform.Get()) {
      rect->SetSiblingIndex(static_cast<int>(i));
    }
  }
}

void ServiceObjectController::OnServiceRemoved(ServiceObject* serviceObject) {
  auto it = std::find_if(_serviceObjects.begin(), _serviceObjects.end(),
                         [serviceObject](const auto& entry) { return entry.get() == serviceObject; });
  if (it == _serviceObjects.end()) return;
  // This copy keeps the entry alive past the erase, since its button is still needed below.
  const std::shared_ptr<ServiceObject> entry = *it;
  entry->OnServiceRemoved.Remove({this, &ServiceObjectController::OnServiceRemoved});
  _serviceObjects.erase(it);
  if (engine::RectTransform* rect = entry->ObjectTransform.Get()) {
    rect->GetSceneObject()->SetActive(false);
    engine::Object::Destroy(rect->GetSceneObject());
  }
}

void ServiceObjectController::Clear() {
  // Each Remove erases from _serviceObjects, which would invalidate the loop's iterators, so the
  // loop walks a copy.
  const auto entries = _serviceObjects;
  for (const auto& entry : entries) entry->Remove();
}

}  // namespace QZ::MyCenter::Core
