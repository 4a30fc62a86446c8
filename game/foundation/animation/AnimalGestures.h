#pragma once
#include "engine/core/Component.h"
#include "game/foundation/animation/AnimalAnimationType.h"

namespace farm {

// What the machines and the minigame shell ask of a dressed character: a gesture, a voice, and
// whether a tap reaches it. The character itself (`Animal`) belongs to the farm's characters,
// which stand on this layer, so scenes here hold it by this face only.
class AnimalGestures : public engine::Component {
  ENGINE_TYPE(AnimalGestures, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalGestures>& f) { f.Add("ReactOnTap", &AnimalGestures::ReactOnTap); }

  // Taps are answered at all.
  bool ReactOnTap = true;

  virtual void PlayAnimation(AnimalAnimationType animationType) = 0;
  virtual void PlaySound(AnimalVoiceType voiceType) = 0;
  // Shows `face` for `duration` seconds (0: until changed).
  virtual void SetFace(AnimalFaceType face, float duration) = 0;
};

}  // namespace farm
