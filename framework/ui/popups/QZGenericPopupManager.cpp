/*
 * Opens a template box for a configuration, or joins the request to the box showing, and delivers
 * one answer to the collected callbacks. A new box gets its own manager object, held by a world
 * service, while the box's events hold weak pointers to it. Both events end in OnButton, which
 * empties the service, closes the box and then runs the callbacks.
 */
#include "framework/ui/popups/QZGenericPopupManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"

namespace QZ::Base::UI {

std::shared_ptr<QZGenericPopupManager>& QZGenericPopupManager::Current() {
  auto& current = engine::World::Current().Service<Instance>().genericPopupManager;
  // A box that went with its scene leaves no pop-up showing.
  if (current && !current->_genericPopupUI) current.reset();
  return current;
}

bool QZGenericPopupManager::IsShowing() {
  const auto& current = Current();
  return current && current->_isShowing;
}

void QZGenericPopupManager::ShowPopup(const QZGenericPopupConfiguration& configuration, Callback callback) {
  QZGenericPopupUI* ui = Open(configuration, callback);
  // Null means that the request joined a shown box, which keeps its own header, or that no box
  // could be made, in which case the callback is not called.
  if (!ui) return;
  // Bimble_Happy, for example, gives "PopupHeaderIcons/Bimble_Happy".
  ui->SetHeaderIcon(GenericPopupHeaderIconsResourcePath + HeaderIconName(configuration.HeaderIcon));
  // Open moves the callback away just when joining, so it is still intact here. Current() is the
  // manager that Open has stored for the new box.
  Current()->PopupButtonOneTapped.Add(std::move(callback));
}

void QZGenericPopupManager::ShowPopup(const QZGenericPopupCustomConfiguration& configuration, Callback callback) {
  QZGenericPopupUI* ui = Open(configuration, callback);
  if (!ui) return;
  ui->SetHeaderIcon(configuration.CustomHeaderIconRectTransform.Get());
  Current()->PopupButtonOneTapped.Add(std::move(callback));
}

QZGenericPopupUI* QZGenericPopupManager::Open(const QZGenericPopupBaseConfiguration& configuration,
                                              Callback& callback) {
  if (IsShowing()) {
    Current()->PopupButtonOneTapped.Add(std::move(callback));
    return nullptr;
  }
  const std::string path = configuration.IsScalable ? GenericPopupResourcePath : GenericPopupFixedSizeResourcePath;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path);
  if (!prototype) {
    engine::Log::Error("QZGenericPopupManager: the pop-up template '" + path + "' is missing");
    return nullptr;
  }
  engine::SceneObject* box = engine::Instantiate(prototype);
  auto* ui = box ? box->GetComponent<QZGenericPopupUI>() : nullptr;
  if (!ui) {
    engine::Log::Error("QZGenericPopupManager: the pop-up template '" + path + "' has no QZGenericPopupUI");
    if (box) engine::Object::Destroy(box);
    return nullptr;
  }

  auto manager = std::make_shared<QZGenericPopupManager>();
  manager->_isShowing = true;
  manager->_genericPopupUI = ui;
  engine::World::Current().Service<Instance>().genericPopupManager = manager;

  // A strong pointer would let the box's events keep the manager alive after the service has let
  // go of it.
  const std::weak_ptr<QZGenericPopupManager> weak = manager;
  ui->OnPopupButtonOneTapped.Add([weak](bool result) { OnButton(weak, result); });
  ui->OnPopupClose.Add([weak](bool result) { OnButton(weak, result); });
  ui->SetupPopup(configuration.MessageText, configuration.Button1Text, configuration.Button2Text,
                 configuration.IsTransparent);
  return ui;
}

void QZGenericPopupManager::OnButton(const std::weak_ptr<QZGenericPopupManager>& box, bool result) {
  // The locked pointer keeps the manager alive to the last line, although the reset below drops
  // the service's reference.
  std::shared_ptr<QZGenericPopupManager> manager = box.lock();
  // A box answers once; a second answer in the same frame finds it closed.
  if (!manager || !manager->_isShowing) return;
  // Cleared before ClosePopup, so an OnPopupClose raised during closing is ignored rather than
  // taken as a second answer.
  manager->_isShowing = false;
  auto& current = engine::World::Current().Service<Instance>().genericPopupManager;
  if (current == manager) current.reset();
  if (auto* ui = manager->_genericPopupUI.Get()) ui->ClosePopup();
  manager->PopupButtonOneTapped.Invoke(result);
}

}  // namespace QZ::Base::UI
