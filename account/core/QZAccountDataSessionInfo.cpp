#include "account/core/QZAccountDataSessionInfo.h"

#include "engine/platform/StoredSettings.h"

namespace QZ::Account {

QZAccountDataSessionInfo::QZAccountDataSessionInfo() {
  IsFirstSession = engine::StoredSettings::GetInt(StoredKey, 0) == 0;
  if (IsFirstSession) RegisterFirstSession();
}

void QZAccountDataSessionInfo::RegisterFirstSession() { engine::StoredSettings::SetInt(StoredKey, 1); }

void QZAccountDataSessionInfo::ResetFirstSession() { engine::StoredSettings::SetInt(StoredKey, 0); }

}  // namespace QZ::Account
