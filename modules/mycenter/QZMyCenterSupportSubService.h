#pragma once
#include "modules/mycenter/IQZMyCenterSubService.h"
#include "modules/mycenter/QZMyCenterData.h"

namespace QZ::MyCenter {

// The support service's settings and page state; its page is built on top of this.
class QZMyCenterSupportSubService : public IQZMyCenterSubService {
 public:
  void ApplyBackendData(const QZMyCenterSupportData& data) { _data = data; }
  bool IsShowing() const override { return _isShowing; }
  const QZMyCenterSupportData& Data() const { return _data; }

 private:
  QZMyCenterSupportData _data;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter
