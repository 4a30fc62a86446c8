#pragma once

namespace farm {

// The hints, effects and scene utilities; called by RegisterFoundationTypes.
void RegisterFoundationVisualTypes();

}  // namespace farm
