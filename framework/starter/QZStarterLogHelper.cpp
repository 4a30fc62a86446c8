/*
 * Puts the splash's coloured tag and a space before each message and passes it to the engine log.
 */
#include "framework/starter/QZStarterLogHelper.h"

#include "engine/core/Log.h"

namespace QZ::Starter {

void QZStarterLogHelper::Log(std::string_view message) { engine::Log::Info(LogTag + " " + std::string(message)); }

void QZStarterLogHelper::LogError(std::string_view message) {
  engine::Log::Error(LogTag + " " + std::string(message));
}

}  // namespace QZ::Starter
