#pragma once

namespace farm {

// The honey line's components, for scenes and templates.
void RegisterHoneyLineTypes();

}  // namespace farm
