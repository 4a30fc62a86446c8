/*
 * Defines the animation, voice and face values of the animal characters, with name tables that
 * turn the first two into trigger and sound names.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace farm {

// Each value's name is the animator trigger of that animation.
enum class AnimalAnimationType : int32_t {
  Idle = 0, Walk = 1, Sleep = 2, WakeUp = 3, Hello = 4, Happy = 5, Sit = 6, Milk = 7, Build = 8, Grab = 9, Carry = 10,
  PutDown = 11,
};

// Indexed by the enum's value, so both must change together: Grab is 9 and its name stands at
// index 9.
inline constexpr std::array<std::string_view, 12> kAnimalAnimationNames = {
    "Idle", "Walk", "Sleep", "WakeUp", "Hello", "Happy", "Sit", "Milk", "Build", "Grab", "Carry", "PutDown"};

enum class AnimalVoiceType : int32_t { Cheer = 0, Hi = 1, Tapping = 2, Negative = 3, Hey1 = 4, Hey2 = 5, WakeUp = 6 };

// Same rule as above; Animal appends these to the kind's name, so a renamed entry changes the
// sound that is looked up.
inline constexpr std::array<std::string_view, 7> kAnimalVoiceNames = {"Cheer", "Hi", "Tapping", "Negative",
                                                                       "Hey1", "Hey2", "WakeUp"};

enum class AnimalFaceType : int32_t { Normal = 0, Sad = 1, Sleeping = 2, Smiling = 3 };

}  // namespace farm
