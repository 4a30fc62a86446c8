/*
 * Creates the single permission handler of the current world, picks a platform helper for it and
 * forwards requests and queries to that helper. Results come back through the helper's listeners,
 * which pass them on to the handler's own two actions.
 */
#include "modules/permissions/QZPermissionHandler.h"

#include "engine/platform/Application.h"
#include "modules/permissions/QZPermissionHelperIOS.h"
#include "modules/permissions/QZPermissionLogger.h"
#include "modules/permissions/QZPermissionType.h"

namespace QZ::Permission {

QZPermissionHandler& QZPermissionHandler::Instance() {
  auto& holder = engine::World::Current().Service<Holder>();
  if (!holder.instance) {
    holder.instance.reset(new QZPermissionHandler());
    holder.instance->Initialize();
  }
  return *holder.instance;
}

void QZPermissionHandler::Initialize() {
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
    permissionHelper = QZPermissionHelperIOS::Create();
  }
  // Without a helper isInitialized stays false, and the methods below test that flag before they
  // use the pointer.
  if (!permissionHelper) return;
  permissionHelper->AddOnAuthorized(
      [this](const std::string& name) { OnPermissionRequestAuthorized.Invoke(name); });
  permissionHelper->AddOnDenied([this](const std::string& name) { OnPermissionRequestDenied.Invoke(name); });
  // Set only once a helper exists and both listeners are attached, so a true flag also means that
  // permissionHelper is not null.
  isInitialized = true;
  QZPermissionLogger::Log(std::string("QZPermission initialized: ") + QZPermissionVersion::Version);
}

void QZPermissionHandler::ShowAppSettings() {
  if (isInitialized) permissionHelper->ShowAppSettings();
}

bool QZPermissionHandler::HasPermission(const std::string& name) {
  return isInitialized && permissionHelper->HasPermission(name);
}

bool QZPermissionHandler::CanRequestPermission(const std::string& name) {
  return isInitialized && permissionHelper->CanRequestPermission(name);
}

void QZPermissionHandler::RequestPermission(const std::string& name) {
  if (isInitialized) permissionHelper->RequestPermission(name);
}

}  // namespace QZ::Permission
