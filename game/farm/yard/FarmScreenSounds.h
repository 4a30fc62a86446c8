#pragma once

namespace farm {

// The farm yard's sound names; each holds its own name. A stall's stacking sound adds the slot
// index ("ItemStacking0" upward).
struct FarmScreenSounds {
  static constexpr const char* BubbleFlip = "BubbleFlip";
  static constexpr const char* NegativeResponse = "NegativeResponse";
  static constexpr const char* PositiveResponse = "PositiveResponse";
  static constexpr const char* ItemStacking = "ItemStacking";
  static constexpr const char* GenericPickUp = "GenericPickUp";
  static constexpr const char* Tap = "Tap";
};

}  // namespace farm
