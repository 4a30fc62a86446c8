/*
 * Passes addresses to the platform, directly or from a message, and ignores message arguments that
 * hold no string.
 */
#include "game/foundation/shell/OpenUrl.h"

#include "engine/platform/Application.h"

namespace farm {

void OpenUrl::OpenURL(const std::string& url) { engine::Application::OpenURL(url); }

void OpenUrl::OpenURLMessage(const engine::MessageArg& arg) {
  if (const auto* url = std::get_if<std::string>(&arg)) OpenURL(*url);
}

}  // namespace farm
