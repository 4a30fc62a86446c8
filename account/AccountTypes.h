#pragma once

namespace QZ {

// Registers the account module: its component types and its module proxy and version descriptor.
// Call after QZ::RegisterModuleTypes().
void RegisterAccountTypes();

}  // namespace QZ
