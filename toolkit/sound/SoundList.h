#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/sound/AudioSourcePool.h"
#include "toolkit/sound/Sound.h"
#include "toolkit/sound/SoundAssetRefs.h"
#include "toolkit/sound/SoundInfo.h"

namespace QZCommon {

class SoundInfo;

// A list of sound infos with the audio source pools they play from. Sits under a sound player.
class SoundList : public engine::Component {
  ENGINE_TYPE(SoundList, engine::Component)

 public:
  static void Reflect(engine::Fields<SoundList>& f) {
    f.Add("standardAudioSource", &SoundList::standardAudioSource)
        .Add("poolSize", &SoundList::poolSize)
        .Add("sounds", &SoundList::sounds)
        .Add("showHelp", &SoundList::showHelp)
        .Add("advanced", &SoundList::advanced);
  }
  bool IsBehaviour() const override { return false; }

  AudioSourceTemplateRef standardAudioSource;
  // -1 stands for the player's event pool size.
  int poolSize = -1;
  std::vector<SoundInfoRef> sounds;
  bool showHelp = false;
  bool advanced = false;

  void Initialize(int standardPoolSize);
  // The first info of that exact name, or null.
  const SoundInfo* GetSoundInfo(const std::string& name) const;
  // A sound with a source from its info's pool; none (no info) when no sound has the name.
  Sound GetSound(const std::string& name);

  const std::map<const SoundInfo*, std::shared_ptr<AudioSourcePool>>& SoundPools() const { return soundPoolDic; }

 private:
  std::map<const SoundInfo*, std::shared_ptr<AudioSourcePool>> soundPoolDic;
};

}  // namespace QZCommon
