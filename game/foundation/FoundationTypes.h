#pragma once

namespace farm {

// Registers every game-foundation type that authored data may name; run after the toolkit's.
void RegisterFoundationTypes();

}  // namespace farm
