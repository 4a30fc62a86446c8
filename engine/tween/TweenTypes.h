#pragma once
#include <cstdint>

namespace engine {

// Authored data stores these enums as integers; the values are fixed.

enum class LoopType {
  Restart = 0,      // each loop starts again from the start value
  Yoyo = 1,         // every other loop plays backwards
  Incremental = 2,  // each loop starts where the previous one ended
};

enum class RotateMode {
  Fast = 0,           // the shortest way to the end rotation
  FastBeyond360 = 1,  // straight through the Euler angles, so 720 turns twice
  WorldAxisAdd = 2,   // adds the angles to the start rotation about the world axes
  LocalAxisAdd = 3,   // adds the angles to the start rotation about the object's own axes
};

enum class PathType {
  Linear = 0,
  CatmullRom = 1,
};

// Which axes a path's look-ahead orientation may turn about.
enum class PathMode {
  Full3D = 0,
  TopDown2D = 1,       // turns about Y only
  Sidescroller2D = 2,  // turns about Z only
};

enum class TweenUpdate {
  Scaled = 0,    // the world's scaled delta time
  Unscaled = 1,  // unscaled time: keeps running while the time scale is 0
};

}  // namespace engine
