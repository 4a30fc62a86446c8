#pragma once
#include <string>

namespace QZ::Account {

// Where the current sign-up began: "MyCenterScreen" or "SplashScreen". Kept per run.
class QZAccountHelper {
 public:
  static std::string SignUpStartPointFrom();
  static void SetSignUpStartPointFrom(const std::string& place);
};

}  // namespace QZ::Account
