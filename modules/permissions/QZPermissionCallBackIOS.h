/*
 * Turns native messages about permission requests into events: each message calls a reflected
 * method, which passes the permission's name on to the listeners of the matching action.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/core/Action.h"

namespace QZ::Permission {

// Where the iOS side reports a request's result, by object and method name.
class QZPermissionCallBackIOS : public engine::Component {
  ENGINE_TYPE(QZPermissionCallBackIOS, engine::Component)

 public:
  QZ::Base::Action<std::string> OnAuthorized;
  QZ::Base::Action<std::string> OnDenied;

  static void Reflect(engine::Fields<QZPermissionCallBackIOS>& fields) {
    // These names are the contract with the native side, which finds the methods by text; they
    // must stay equal to the method name constants in QZPermissionHelperIOS.
    fields.Method("OnRequestPermissionAuthorizedIOS", &QZPermissionCallBackIOS::OnRequestPermissionAuthorizedIOS)
        .Method("OnRequestPermissionDeniedIOS", &QZPermissionCallBackIOS::OnRequestPermissionDeniedIOS);
  }
  bool IsBehaviour() const override { return false; }

  void OnRequestPermissionAuthorizedIOS(const std::string& name) { OnAuthorized.Invoke(name); }
  void OnRequestPermissionDeniedIOS(const std::string& name) { OnDenied.Invoke(name); }
};

}  // namespace QZ::Permission
