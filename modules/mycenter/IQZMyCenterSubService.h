#pragma once

namespace QZ::MyCenter {

// A service of the centre with a page of its own.
class IQZMyCenterSubService {
 public:
  virtual ~IQZMyCenterSubService() = default;
  // The service's own page is on screen.
  virtual bool IsShowing() const = 0;
};

}  // namespace QZ::MyCenter
