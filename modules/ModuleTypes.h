#pragma once

namespace QZ {

// Registers the parent-facing modules: the component types authored data may name and the module
// proxies and version descriptors the framework creates. Call after QZ::RegisterFrameworkTypes().
void RegisterModuleTypes();

}  // namespace QZ
