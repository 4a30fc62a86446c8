#include "modules/permissions/QZPermissionHelperIOS.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "modules/permissions/QZPermissionLogger.h"
#include "modules/permissions/QZPermissionType.h"

namespace QZ::Permission {

std::shared_ptr<QZPermissionHelperIOS> QZPermissionHelperIOS::Create() {
  auto helper = std::make_shared<QZPermissionHelperIOS>();
  helper->Initialize();
  return helper;
}

void QZPermissionHelperIOS::Initialize() {
  iosPermissions = {QZPermissionType::Camera, QZPermissionType::Microphone, QZPermissionType::IOSPhotoLibrary,
                    QZPermissionType::IOSNotification};
  engine::SceneObject* object = engine::SceneObject::Create(IOSCallBackGameObjectName);
  engine::World::Current().DontDestroyOnLoad(object);
  callBackIOS = object->AddComponent<QZPermissionCallBackIOS>();
  if (!callBackIOS) {
    QZPermissionLogger::LogError(Error_InitializeFailed);
    return;
  }
  // Weak: the callback object may outlive the helper at the end of a run.
  const std::weak_ptr<QZPermissionHelperIOS> weak = weak_from_this();
  callBackIOS->OnAuthorized.Add([weak](const std::string& name) {
    if (auto helper = weak.lock()) helper->OnAuthorized.Invoke(name);
  });
  callBackIOS->OnDenied.Add([weak](const std::string& name) {
    if (auto helper = weak.lock()) helper->OnDenied.Invoke(name);
  });
}

bool QZPermissionHelperIOS::IsIOSPermission(const std::string& name) const {
  return std::find(iosPermissions.begin(), iosPermissions.end(), name) != iosPermissions.end();
}

void QZPermissionHelperIOS::ShowAppSettings() {
  // The settings page is opened by the native half, which a headless run does not have.
}

bool QZPermissionHelperIOS::HasPermission(const std::string& name) {
  if (!IsIOSPermission(name)) QZPermissionLogger::LogError(Error_NotAnIOSPermission);
  // Nothing is held until the native half says so.
  return false;
}

void QZPermissionHelperIOS::RequestPermission(const std::string& name) {
  if (!IsIOSPermission(name)) {
    QZPermissionLogger::LogError(Error_NotAnIOSPermission);
    return;
  }
  // The request goes to the native half; its answer arrives on the callback object.
}

bool QZPermissionHelperIOS::CanRequestPermission(const std::string&) { return false; }

}  // namespace QZ::Permission
