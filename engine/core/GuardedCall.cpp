#include "engine/core/GuardedCall.h"

#include "engine/core/Log.h"

namespace engine {

std::string CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (...) {
    return CurrentExceptionMessage();
  }
}

void LogGuardedFailure(std::string_view context, const std::string& message) {
  Log::Exception(std::string(context) + ": " + message);
}

}  // namespace engine
