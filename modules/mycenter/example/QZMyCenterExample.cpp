/*
 * Drives the sample scene from launch to teardown. Start subscribes to the root's launch event and
 * starts the launch, and the handler then shows the centre. After that, placeholder services are
 * pushed onto and popped off two separate lists, each working as a stack: the last one added is
 * the first removed. The lists own their services, and OnDestroy unsubscribes and unloads the
 * centre.
 */
#include "modules/mycenter/example/QZMyCenterExample.h"

#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "framework/root/QZBase.h"
#include "modules/mycenter/QZMyCenter.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::Example {
namespace {

const std::string CLASS_NAME = "QZMyCenterExample";

}  // namespace

void QZMyCenterExample::Start() {
  Base::QZBase* root = Base::QZBase::Instance();
  if (!root) return;
  // Subscribing comes before the launch, so the event is not missed even if it is raised during
  // the call.
  root->OnUtilitiesAndModulesLaunched += {this, &QZMyCenterExample::HandleOnUtilitiesAndModulesLaunched};
  root->LaunchUtilitiesAndModules();
}

void QZMyCenterExample::HandleOnUtilitiesAndModulesLaunched() {
  QZMyCenterLogger::Log(CLASS_NAME, LaunchedMessage);
  QZMyCenter::Instance().ShowMyCenter();
}

// The keys reach the secondary list only; the primary list is changed through the methods
// registered in Reflect.
void QZMyCenterExample::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::O)) AddSecondaryService();
  if (engine::Input::GetKeyDown(engine::KeyCode::I)) RemoveSecondaryService();
}

void QZMyCenterExample::OnDestroy() {
  // The subscription names this component, so it is removed before the component goes away.
  if (Base::QZBase* root = Base::QZBase::ExistingInstance())
    root->OnUtilitiesAndModulesLaunched -= {this, &QZMyCenterExample::HandleOnUtilitiesAndModulesLaunched};
  QZMyCenter::Instance().UnloadMyCenter();
}

void QZMyCenterExample::AddSecondaryService() {
  // Name and order both come from the current size: with two services present the next is "Small
  // Placeholder 3" with order 92. After a removal the freed number is used again.
  const int count = static_cast<int>(secondaryServices.size());
  auto service = std::make_unique<SecondaryServiceExample>("Small Placeholder " + std::to_string(count + 1),
                                                           count + FirstOrder);
  service->Load();
  QZMyCenterLogger::Log(CLASS_NAME, "Added " + service->ID());
  secondaryServices.push_back(std::move(service));
}

void QZMyCenterExample::RemoveSecondaryService() {
  // Calling back() on an empty vector is undefined, so the key does nothing when no service is
  // left.
  if (secondaryServices.empty()) return;
  // Disabling and logging both need the object, which pop_back destroys, so the pop comes last.
  secondaryServices.back()->DisableService();
  QZMyCenterLogger::Log(CLASS_NAME, "Removed " + secondaryServices.back()->ID());
  secondaryServices.pop_back();
}

// Counts apart from the secondary list, so the first service here is "Big Placeholder 1" with
// order 90 however many small ones exist.
void QZMyCenterExample::AddPrimaryService() {
  const int count = static_cast<int>(primaryServices.size());
  auto service =
      std::make_unique<PrimaryServiceExample>("Big Placeholder " + std::to_string(count + 1), count + FirstOrder);
  service->Load();
  QZMyCenterLogger::Log(CLASS_NAME, "Added " + service->ID());
  primaryServices.push_back(std::move(service));
}

void QZMyCenterExample::RemovePrimaryService() {
  if (primaryServices.empty()) return;
  // The same order as for secondary services: disable, log the id, then destroy.
  primaryServices.back()->DisableService();
  QZMyCenterLogger::Log(CLASS_NAME, "Removed " + primaryServices.back()->ID());
  primaryServices.pop_back();
}

// The on-screen state is logged before the scene load is requested, so the line describes the
// moment of the click.
void ExampleChangeSceneButton::GoToSceneScene(std::string sceneName) {
  QZMyCenterLogger::Log("ExampleChangeSceneButton",
                        std::string("Is a module on screen: ") + (Base::QZBase::IsOnScreen() ? "True" : "False"));
  engine::World::Current().Scenes().LoadScene(sceneName);
}

}  // namespace QZ::MyCenter::Example
