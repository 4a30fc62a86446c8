#pragma once

namespace engine {

// Registers every engine type that authored data may name.
void RegisterEngineTypes();

}  // namespace engine
