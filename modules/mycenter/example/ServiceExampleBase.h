#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/Callback.h"
#include "modules/mycenter/example/ExampleServiceOverlay.h"

namespace QZ::MyCenter::Example {

// A placeholder service of the sample scene: a button in the centre that opens a page of its own.
class ServiceExampleBase {
 public:
  inline static const std::string OverlayTemplate = "ExampleServiceOverlay";

  ServiceExampleBase(std::string name, int order);
  virtual ~ServiceExampleBase();
  ServiceExampleBase(const ServiceExampleBase&) = delete;
  ServiceExampleBase& operator=(const ServiceExampleBase&) = delete;

  // Builds the page and registers the button.
  void Load();
  // Takes the service out of the centre and drops its page.
  void DisableService();
  void ShowServiceOverlay();

  const std::string& ID() const { return id; }
  int Order() const { return order; }

 protected:
  virtual void LoadServiceObject() = 0;

  const std::string id;
  const int order;
  engine::Ref<ExampleServiceOverlay> overlay;

 private:
  void Unsubscribe();

  Base::Callback<> disabledHandler, canLoadHandler, canUnloadHandler;
  bool subscribed = false;
  bool disabled = false;
};

class PrimaryServiceExample : public ServiceExampleBase {
 public:
  inline static const std::string ButtonTemplate = "ExamplePrimaryServiceButton";
  using ServiceExampleBase::ServiceExampleBase;

 protected:
  void LoadServiceObject() override;
};

class SecondaryServiceExample : public ServiceExampleBase {
 public:
  inline static const std::string ContentTemplate = "ExampleSecondaryServiceContent";
  using ServiceExampleBase::ServiceExampleBase;

 protected:
  void LoadServiceObject() override;
};

}  // namespace QZ::MyCenter::Example
