/*
 * Holds the permission names that travel as plain text through the handler and its helper, and the
 * version text logged at start-up.
 */
#pragma once

namespace QZ::Permission {

// Permission names as the platforms know them.
struct QZPermissionType {
  static constexpr const char* Camera = "CAMERA";
  static constexpr const char* Microphone = "RECORD_AUDIO";
  static constexpr const char* IOSPhotoLibrary = "PhotoLibrary";
  static constexpr const char* IOSNotification = "Notification";
  // Not in the iOS helper's list, so a request for it there only logs an error.
  static constexpr const char* AndroidWriteExternalStorage = "WRITE_EXTERNAL_STORAGE";
};

struct QZPermissionVersion {
  static constexpr const char* Version = "1.2.2_18";
};

}  // namespace QZ::Permission
