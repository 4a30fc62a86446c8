#pragma once
#include "toolkit/utilities/RandomList.h"

namespace QZCommon::SoundInternal {

// The sound player's shuffle bag: the toolkit's, alike in every way.
template <class T>
using RandomList = QZCommon::RandomList<T>;

}  // namespace QZCommon::SoundInternal
