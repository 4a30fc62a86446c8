#pragma once

namespace farm {

// Registers every farm-life type that authored data may name; run after the foundation's.
void RegisterFarmTypes();

}  // namespace farm
