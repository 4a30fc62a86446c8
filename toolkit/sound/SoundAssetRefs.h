#pragma once
#include <string>

#include "engine/assets/ResourceRefs.h"
#include "engine/audio/AudioSource.h"

namespace QZCommon {

class SoundInfo;

// Audio source templates and sound infos are named by resource path ("Sounds/StandardAudioSource",
// "Sounds/water"); a sound info is one shared data asset per path.
using AudioSourceTemplateRef = engine::TemplateRef;
using SoundInfoRef = engine::DataRef<SoundInfo>;

// The template's audio source, or null when there is no template or it has none.
engine::AudioSource* TemplateSource(const AudioSourceTemplateRef& ref);
// A sound's name: its asset's name, the last part of its resource path.
inline std::string SoundNameOf(const SoundInfoRef& ref) { return ref.Name(); }

}  // namespace QZCommon
