#pragma once
#include <string>
#include <string_view>

namespace engine {

// What an animator reports about the state it plays (or is going to).
struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  float normalizedTime = 0.0f;  // unwrapped: 2.5 is halfway through the third loop
  float length = 0.0f;          // seconds of one pass at speed 1
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const;
  bool IsTag(std::string_view stateTag) const { return tag == stateTag; }
};

}  // namespace engine
