/*
 * Puts a sample service into the centre and takes it out again, talking to the centre only through
 * the event aggregator. Load builds the page first, then lets the subclass's LoadServiceObject
 * build and publish its button or content, and subscribes to the service events last.
 * DisableService undoes this: it unsubscribes, publishes the removal and destroys the page. The
 * click handlers share the page through a reference that they test at the time of the click.
 */
#include "modules/mycenter/example/ServiceExampleBase.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnAllServicesDisabled.h"
#include "framework/core/events/OnPrimaryServiceInitialized.h"
#include "framework/core/events/OnSecondaryServiceInitialized.h"
#include "framework/core/events/OnServiceRemovalRequested.h"
#include "framework/core/events/OnServicesCanLoad.h"
#include "framework/core/events/OnServicesCanUnload.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::Example {
namespace {

using namespace Base::EventAggregator;

// A missing template is logged and gives null, so callers test the result and go on without that
// object.
engine::SceneObject* Build(const std::string& path) {
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path);
  if (!prototype) {
    QZMyCenterLogger::LogError("ServiceExampleBase", "The sample template " + path + " is missing.");
    return nullptr;
  }
  return engine::Instantiate(prototype);
}

}  // namespace

ServiceExampleBase::ServiceExampleBase(std::string name, int order) : id(std::move(name)), order(order) {}

ServiceExampleBase::~ServiceExampleBase() {
  // Without a current world the aggregator is not touched.
  if (engine::World::TryCurrent()) Unsubscribe();
}

void ServiceExampleBase::Load() {
  if (engine::SceneObject* object = Build(OverlayTemplate)) {
    overlay = object->GetComponent<ExampleServiceOverlay>();
    if (ExampleServiceOverlay* page = overlay.Get()) page->Initialize(id);
  }
  // Must follow the page's creation: the subclass copies overlay into its click handler, and an
  // earlier call would copy an empty reference, leaving the click without effect.
  LoadServiceObject();
  // Bound to the page, so nothing reaches a service whose page is gone.
  engine::SceneObject* owner = overlay ? overlay->GetSceneObject() : nullptr;
  disabledHandler = Base::Callback<>(owner, [this] { DisableService(); });
  canLoadHandler = Base::Callback<>(owner, [] {});
  canUnloadHandler = Base::Callback<>(owner, [] {});
  QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Subscribe(disabledHandler);
  QZBaseEventAggregator::GetEvent<OnServicesCanLoad>().Subscribe(canLoadHandler);
  QZBaseEventAggregator::GetEvent<OnServicesCanUnload>().Subscribe(canUnloadHandler);
  subscribed = true;
}

void ServiceExampleBase::Unsubscribe() {
  // Lets DisableService and the destructor both call this; the second call finds the flag down and
  // returns.
  if (!subscribed) return;
  subscribed = false;
  QZBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Unsubscribe(disabledHandler);
  QZBaseEventAggregator::GetEvent<OnServicesCanLoad>().Unsubscribe(canLoadHandler);
  QZBaseEventAggregator::GetEvent<OnServicesCanUnload>().Unsubscribe(canUnloadHandler);
}

void ServiceExampleBase::DisableService() {
  if (disabled) return;
  // Set before the removal is published, so a subscriber that calls back into DisableService
  // returns at the check above.
  disabled = true;
  Unsubscribe();
  QZBaseEventAggregator::GetEvent<OnServiceRemovalRequested>().Publish(id);
  if (ExampleServiceOverlay* page = overlay.Get()) engine::Object::Destroy(page->GetSceneObject());
  overlay = nullptr;
}

void ServiceExampleBase::ShowServiceOverlay() {
  if (ExampleServiceOverlay* page = overlay.Get()) page->Show();
}

void PrimaryServiceExample::LoadServiceObject() {
  engine::SceneObject* object = Build(ButtonTemplate);
  if (!object) return;
  if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(id);
  auto* button = object->GetComponentInChildren<engine::Button>(true);
  if (!button) return;
  engine::Ref<ExampleServiceOverlay> page = overlay;
  // Captures a copy of the reference rather than this, so a click does not read the service
  // object, which may be gone by then.
  button->onClick.AddListener(button, [page] {
    if (page) page->Show();
  });
  QZBaseEventAggregator::GetEvent<OnPrimaryServiceInitialized>().Publish(id, order, button);
}

void SecondaryServiceExample::LoadServiceObject() {
  engine::SceneObject* object = Build(ContentTemplate);
  if (!object) return;
  if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(id);
  auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
  engine::Ref<ExampleServiceOverlay> page = overlay;
  // The click action travels with the event, as no button is looked up here. The rect is null when
  // the root's transform is not a RectTransform.
  QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Publish(id, order, rect, [page] {
    if (page) page->Show();
  });
}

}  // namespace QZ::MyCenter::Example
