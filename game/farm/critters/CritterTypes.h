#pragma once

namespace farm {

// The bees and the honeycomb, for scenes and templates.
void RegisterCritterTypes();

}  // namespace farm
