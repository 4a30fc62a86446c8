/*
 * Resolves a template reference to the audio source on its prototype object; an empty path yields
 * null without a lookup.
 */
#include "toolkit/sound/SoundAssetRefs.h"

#include "engine/core/SceneObject.h"

namespace QZCommon {

engine::AudioSource* TemplateSource(const AudioSourceTemplateRef& ref) {
  if (ref.Path().empty()) return nullptr;
  engine::SceneObject* prototype = ref.Prototype();
  return prototype ? prototype->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace QZCommon
