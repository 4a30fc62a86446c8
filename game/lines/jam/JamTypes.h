#pragma once

namespace farm {

// Registers every type of the jam line that authored data may name.
void RegisterJamTypes();

}  // namespace farm
