#pragma once
#include "modules/mycenter/IQZMyCenterSubService.h"
#include "modules/mycenter/QZMyCenterData.h"

namespace QZ::MyCenter {

// The about-us service's settings and page state; its button and page are built on top of this.
class QZMyCenterAboutUsSubService : public IQZMyCenterSubService {
 public:
  explicit QZMyCenterAboutUsSubService(QZMyCenterAboutData data = {}) : _data(std::move(data)) {}

  // At every load of the centre.
  void Initialize() {}
  void ApplyBackendData(const QZMyCenterAboutData& data) { _data = data; }
  bool IsShowing() const override { return _isShowing; }
  const QZMyCenterAboutData& Data() const { return _data; }

 private:
  QZMyCenterAboutData _data;
  bool _isShowing = false;
};

}  // namespace QZ::MyCenter
