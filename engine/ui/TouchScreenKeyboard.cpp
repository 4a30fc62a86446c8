/*
 * Keeps the on-screen keyboard as plain state in the UIService of the current world, so each world
 * has its own.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include "engine/ui/UIService.h"

namespace engine {

bool TouchScreenKeyboard::Visible() { return UIService::Get().keyboardVisible; }
bool TouchScreenKeyboard::HidesInput() { return UIService::Get().keyboardHidesInput; }
int TouchScreenKeyboard::OpenCount() { return UIService::Get().keyboardOpenCount; }

void TouchScreenKeyboard::Open(bool hideInput) {
  UIService& service = UIService::Get();
  service.keyboardVisible = true;
  service.keyboardHidesInput = hideInput;
  ++service.keyboardOpenCount;
}

// The hide flag and the open count keep their values.
void TouchScreenKeyboard::Close() { UIService::Get().keyboardVisible = false; }

}  // namespace engine
