#pragma once
#include <string>

namespace QZ::Account {

// The first-session marker: only the first construction on a device reports a first session.
class QZAccountDataSessionInfo {
 public:
  inline static const std::string StoredKey = "QZAccountDataSessionInfo";

  QZAccountDataSessionInfo();

  bool IsFirstSession = false;

  static void RegisterFirstSession();
  static void ResetFirstSession();
};

}  // namespace QZ::Account
