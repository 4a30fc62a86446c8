#pragma once

namespace QZ::ParentsLock {

// Names for the lock's usage events; nothing sends them yet.
struct QZParentsLockAnalyticsEvents {
  static constexpr const char* ParentsLockShow = "Lock_Show";
  static constexpr const char* ParentsLockSuccess = "Lock_Success";
  static constexpr const char* ParentsLockFail = "Lock_Fail";
  static constexpr const char* ParentsLockClose = "Lock_Close";
};

}  // namespace QZ::ParentsLock
