/*
 * Keeps the open native alerts as a stack and turns a press on the front one into a deferred
 * callback. The static NativeAlert calls forward to the current world's service, and both Show
 * forms end in the one that takes a callback. Press hands the closed alert's callback to
 * NativeMessagesService::Post, so it runs in that service's next delivery and not inside Press.
 */
#include "engine/platform/NativeAlertService.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeMessagesService.h"

namespace engine {
namespace {

NativeAlertService& Service() { return World::Current().Service<NativeAlertService>(); }

}  // namespace

int NativeAlertService::Show(std::string title, std::string message, std::vector<std::string> buttons,
                             Callback onClosed) {
  if (buttons.empty() || buttons.size() > 3) {
    Log::Error("A native alert needs one to three buttons, not " + std::to_string(buttons.size()));
    return 0;
  }
  Log::Info("Native alert: " + title);
  // Ids start at 1, which leaves 0 free to mean a refused alert.
  open_.push_back({nextId_++, std::move(title), std::move(message), std::move(buttons), std::move(onClosed)});
  return open_.back().id;
}

int NativeAlertService::Show(std::string title, std::string message, std::vector<std::string> buttons,
                             std::string objectName, std::string methodName) {
  // The closure owns both names because it outlives this call; a press on the second button sends
  // the text "1".
  return Show(std::move(title), std::move(message), std::move(buttons),
              [objectName = std::move(objectName), methodName = std::move(methodName)](int button) {
                // Runs in the frame's delivery of native callbacks, so the message goes out at once.
                NativeMessagesService::DeliverNow(objectName, methodName, std::to_string(button));
              });
}

bool NativeAlertService::Press(int button) {
  if (open_.empty()) return false;
  Alert& front = open_.back();
  if (button < 0 || button >= static_cast<int>(front.buttons.size())) return false;
  // The callback is moved out before pop_back destroys the alert that holds it; `front` dangles
  // from then on.
  Callback onClosed = std::move(front.onClosed);
  open_.pop_back();
  // An alert without a callback still closes and counts as pressed, but nothing is posted for it.
  if (onClosed) {
    World::Current().Service<NativeMessagesService>().Post([onClosed = std::move(onClosed), button] { onClosed(button); });
  }
  return true;
}

int NativeAlert::Show(std::string title, std::string message, std::vector<std::string> buttons,
                      NativeAlertService::Callback onClosed) {
  return Service().Show(std::move(title), std::move(message), std::move(buttons), std::move(onClosed));
}

int NativeAlert::Show(std::string title, std::string message, std::vector<std::string> buttons, std::string objectName,
                      std::string methodName) {
  return Service().Show(std::move(title), std::move(message), std::move(buttons), std::move(objectName),
                        std::move(methodName));
}

bool NativeAlert::IsShowing() { return Service().Front() != nullptr; }

}  // namespace engine
