#pragma once
#include <climits>

namespace QZCommon::SoundInternal {

// Ids run 1, 2, 3 ...; at the largest int less one they restart at 0.
class SoundEventIDGenerator {
 public:
  int GetID();
  int curInUseNumber = 0;
};

}  // namespace QZCommon::SoundInternal
