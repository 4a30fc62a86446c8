#pragma once

namespace QZ {

// Registers the parent-facing modules with the framework's registry and their components with the
// engine. Call after RegisterFrameworkTypes(), before the first world starts.
void RegisterModuleTypes();

}  // namespace QZ
