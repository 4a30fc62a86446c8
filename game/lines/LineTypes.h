#pragma once

namespace farm {

// Registers the product lines' types: the six good records with the foundation's record table
// (by good kind and by class name) and every type authored data may name. Run after the
// foundation's registration.
void RegisterLineTypes();

}  // namespace farm
