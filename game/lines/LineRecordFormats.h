#pragma once

namespace farm {

// Tells the save files how each line's good record stores its own members. Part of
// RegisterLineTypes; safe to run again.
void RegisterLineRecordFormats();

}  // namespace farm
