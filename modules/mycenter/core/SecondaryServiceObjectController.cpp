/*
 * Builds a secondary entry by instantiating the button template, attaching the click, placing the
 * service's content inside and passing the result to the base class, which sorts and keeps it. The
 * content is moved only after all checks have passed, so a failed call leaves it under its old
 * parent.
 */
#include "modules/mycenter/core/SecondaryServiceObjectController.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::Core {
namespace {

const std::string CLASS_NAME = "SecondaryServiceObjectController";

}  // namespace

std::shared_ptr<ServiceObject> SecondaryServiceObjectController::AddNewSecondaryServiceObject(
    const std::string& id, int order, engine::RectTransform* content, std::function<void()> onClick) {
  if (!content) {
    QZMyCenterLogger::LogError(CLASS_NAME, "The service " + id + " sent no content for its button.");
    return nullptr;
  }
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(DefaultSecondaryServiceButtonName);
  engine::SceneObject* wrapper = prototype ? engine::Instantiate(prototype) : nullptr;
  engine::Button* button = wrapper ? wrapper->GetComponentInChildren<engine::Button>(true) : nullptr;
  auto* rect = wrapper ? dynamic_cast<engine::RectTransform*>(wrapper->GetTransform()) : nullptr;
  if (!button || !rect) {
    QZMyCenterLogger::LogError(CLASS_NAME, "The button template " + DefaultSecondaryServiceButtonName +
                                               " is missing or has no button.");
    // An instance lacking a button or a RectTransform is destroyed, or it would stay in the scene
    // with no entry to remove it.
    if (wrapper) engine::Object::Destroy(wrapper);
    return nullptr;
  }
  // Calling an empty std::function throws, so without a handler no listener is added.
  if (onClick) button->onClick.AddListener(button, [onClick = std::move(onClick)] { onClick(); });
  content->SetParent(button->GetSceneObject()->GetTransform(), false);
  // The entry holds the wrapper's rectangle, not the content's, so removing the entry destroys the
  // whole wrapper.
  return AddNewServiceObject(id, order, rect);
}

}  // namespace QZ::MyCenter::Core
