#pragma once

namespace QZCommon {

// Registers every toolkit type that authored data may name; run after the engine's registration.
void RegisterToolkitTypes();

}  // namespace QZCommon
