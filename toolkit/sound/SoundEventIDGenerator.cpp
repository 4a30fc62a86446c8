/*
 * The highest id given is INT_MAX - 1; the next call returns 0 and counting resumes at 1, so the
 * increment cannot overflow.
 */
#include "toolkit/sound/SoundEventIDGenerator.h"

#include "engine/core/Log.h"

namespace QZCommon::SoundInternal {

int SoundEventIDGenerator::GetID() {
  if (curInUseNumber == INT_MAX - 1) {
    curInUseNumber = 0;
    engine::Log::Error("Current in use id is out of range, force to start at 0!");
    return 0;
  }
  return ++curInUseNumber;
}

}  // namespace QZCommon::SoundInternal
