#pragma once

namespace QZ {

// Registers every framework type that authored data may name. Call after engine::RegisterEngineTypes().
void RegisterFrameworkTypes();

}  // namespace QZ
