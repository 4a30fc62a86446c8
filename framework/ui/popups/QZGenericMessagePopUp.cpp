/*
 * Opens a message box from a template, keeps it as the world's current box and reports how it was
 * closed. The public Show variants differ in template and callback kind and meet in Open, which
 * returns the box already showing or builds a new one. The request then adds its callback to that
 * box and connects the UI's button event to it. Button presses, Close and the Escape key end in
 * CloseBox, which frees the slot and destroys the box before it runs the callbacks.
 */
#include "framework/ui/popups/QZGenericMessagePopUp.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"

namespace QZ::Base::UI {

QZGenericMessagePopUp* QZGenericMessagePopUp::instance() {
  return engine::World::Current().Service<Instance>().instance.Get();
}

bool QZGenericMessagePopUp::IsActiveAndVisible() {
  QZGenericMessagePopUp* box = instance();
  return box && box->isActiveAndVisible;
}

void QZGenericMessagePopUp::Show(const std::string& messageText, const std::string& buttonText,
                                 QZ::Base::Callback<> outcomeCallback) {
  ShowOneButton(oneButtonPopUpResourcePath, messageText, buttonText, std::move(outcomeCallback));
}

void QZGenericMessagePopUp::ShowFixedSize(const std::string& messageText, const std::string& buttonText,
                                          QZ::Base::Callback<> outcomeCallback) {
  ShowOneButton(oneButtonFixedSizePopUpResourcePath, messageText, buttonText, std::move(outcomeCallback));
}

void QZGenericMessagePopUp::ShowTwoButton(const std::string& messageText, const std::string& button1Text,
                                          const std::string& button2Text, QZ::Base::Callback<bool> outcomeCallback) {
  ShowTwoButtons(twoButtonsPopUpResourcePath, messageText, button1Text, button2Text, std::move(outcomeCallback));
}

void QZGenericMessagePopUp::ShowTwoButtonFixedSize(const std::string& messageText, const std::string& button1Text,
                                                   const std::string& button2Text,
                                                   QZ::Base::Callback<bool> outcomeCallback) {
  ShowTwoButtons(twoButtonsFixedSizePopUpResourcePath, messageText, button1Text, button2Text,
                 std::move(outcomeCallback));
}

void QZGenericMessagePopUp::ShowOneButton(const char* path, const std::string& messageText,
                                          const std::string& buttonText, QZ::Base::Callback<> outcomeCallback) {
  QZGenericMessagePopUp* box = Open(path, messageText, buttonText, {});
  // Without a box the callback is neither stored nor called; Open has already logged the cause.
  if (!box) return;
  box->OnOneButtonMessagePopUpClose.Add(std::move(outcomeCallback));
  if (QZGenericMessagePopUpUI* ui = box->UI()) {
    const QZ::Base::Callback<> handler(box, &QZGenericMessagePopUp::OnOneButtonPressed);
    // Removing first leaves the handler attached once when the request joined a box that already
    // had it.
    ui->OnOneButtonPopUpBtnPressed.Remove(handler);
    ui->OnOneButtonPopUpBtnPressed.Add(handler);
  }
}

void QZGenericMessagePopUp::ShowTwoButtons(const char* path, const std::string& messageText,
                                           const std::string& button1Text, const std::string& button2Text,
                                           QZ::Base::Callback<bool> outcomeCallback) {
  QZGenericMessagePopUp* box = Open(path, messageText, button1Text, button2Text);
  if (!box) return;
  box->OnTwoButtonMessagePopUpClose.Add(std::move(outcomeCallback));
  if (QZGenericMessagePopUpUI* ui = box->UI()) {
    // One event serves both buttons; its bool tells them apart.
    const QZ::Base::Callback<bool> handler(box, &QZGenericMessagePopUp::OnTwoButtonsPressed);
    ui->OnTwoButtonsPopUpBtnOnePressed.Remove(handler);
    ui->OnTwoButtonsPopUpBtnOnePressed.Add(handler);
  }
}

QZGenericMessagePopUp* QZGenericMessagePopUp::Open(const char* path, const std::string& messageText,
                                                   const std::string& buttonText, const std::string& button2Text) {
  // A box already showing wins: the path and texts are ignored, and the caller just adds its
  // callback.
  if (QZGenericMessagePopUp* shown = instance()) return shown;
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(path);
  if (!prototype) {
    engine::Log::Error(std::string("QZGenericMessagePopUp: the pop-up template '") + path + "' is missing");
    return nullptr;
  }
  engine::SceneObject* object = engine::Instantiate(prototype);
  auto* box = object ? object->GetComponent<QZGenericMessagePopUp>() : nullptr;
  if (!box) {
    engine::Log::Error(std::string("QZGenericMessagePopUp: the pop-up template '") + path +
                       "' has no QZGenericMessagePopUp");
    // A copy without the component could not be closed through this class, so it must not stay in
    // the scene.
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  // CloseBox ignores a box whose flag is false, so a new box needs this before it can be closed.
  box->isActiveAndVisible = true;
  engine::World::Current().Service<Instance>().instance = box;
  if (QZGenericMessagePopUpUI* ui = box->UI()) {
    if (auto* text = ui->messageText.Get()) text->SetText(messageText);
    if (auto* text = ui->buttonText.Get()) text->SetText(buttonText);
    if (auto* text = ui->button2Text.Get()) text->SetText(button2Text);
  }
  return box;
}

// Prefers the reference set in the template and falls back to a component on the same object. The
// result can be null, so callers check it.
QZGenericMessagePopUpUI* QZGenericMessagePopUp::UI() const {
  if (auto* ui = genericMessagePopUpUI.Get()) return ui;
  return GetComponent<QZGenericMessagePopUpUI>();
}

// Detaches the other kind of handler, then closes without a result: the one-button callbacks run
// first, then any two-button ones get false.
void QZGenericMessagePopUp::OnOneButtonPressed() {
  if (QZGenericMessagePopUpUI* ui = UI()) {
    ui->OnTwoButtonsPopUpBtnOnePressed.Remove(QZ::Base::Callback<bool>(this, &QZGenericMessagePopUp::OnTwoButtonsPressed));
  }
  CloseBox(std::nullopt);
}

void QZGenericMessagePopUp::OnTwoButtonsPressed(bool isButtonOnePressed) {
  if (QZGenericMessagePopUpUI* ui = UI()) {
    ui->OnOneButtonPopUpBtnPressed.Remove(QZ::Base::Callback<>(this, &QZGenericMessagePopUp::OnOneButtonPressed));
  }
  CloseBox(isButtonOnePressed);
}

void QZGenericMessagePopUp::CloseBox(std::optional<bool> result) {
  // Makes closing happen once: a second call, such as Escape after a press in the same frame,
  // returns here.
  if (!isActiveAndVisible) return;
  isActiveAndVisible = false;
  auto& shown = engine::World::Current().Service<Instance>().instance;
  // Clears the slot just when it holds this box, so another box there would stay. Doing it before
  // the callbacks lets one of them open the next box.
  if (shown.Get() == this) shown = nullptr;
  // Outside a frame the box goes at once, this component with it: keep the callbacks first.
  const QZ::Base::Action<> oneButtonCallbacks = OnOneButtonMessagePopUpClose;
  const QZ::Base::Action<bool> twoButtonCallbacks = OnTwoButtonMessagePopUpClose;
  engine::Object::Destroy(GetSceneObject());
  // Tests for presence, not truth: button two gives a result holding false, which takes this
  // branch and leaves the one-button callbacks uncalled.
  if (result) {
    twoButtonCallbacks.Invoke(*result);
    return;
  }
  oneButtonCallbacks.Invoke();
  // Closed without an answer: a two-button caller hears "no" rather than nothing.
  twoButtonCallbacks.Invoke(false);
}

void QZGenericMessagePopUp::Close() {
  if (QZGenericMessagePopUp* box = instance()) box->CloseBox(std::nullopt);
}

void QZGenericMessagePopUp::Update() {
  // Escape counts as no answer, so a two-button caller gets false, just as for button two.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseBox(std::nullopt);
}

}  // namespace QZ::Base::UI
