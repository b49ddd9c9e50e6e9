#include "content/sound/SoundBank.h"

#include "content/sound/EffectBank.h"
#include "content/sound/MusicBank.h"
#include "content/sound/Synth.h"

namespace df::sound {

namespace {
AudioClipPtr ToClip(std::string _name, Samples _samples) {
  return AudioClip::Create(std::move(_name), std::move(_samples), 1, kRate);
}
}  // namespace

SoundBank GenerateSoundBank() {
  SoundBank bank;
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    std::vector<Samples> layers = MakeMusicLayers(id);
    for (size_t j = 0; j < layers.size(); ++j) {
      bank.music[static_cast<size_t>(i)].push_back(
          ToClip(ToString(id) + " layer " + std::to_string(j), std::move(layers[j])));
    }
  }
  for (int i = 0; i < kSfxCount; ++i) {
    const auto id = static_cast<SFXID>(i);
    std::vector<Samples> variants = MakeEffect(id);
    for (size_t j = 0; j < variants.size(); ++j) {
      std::string name = ToString(id);
      if (variants.size() > 1) name += " " + std::to_string(j + 1);
      bank.sfx[static_cast<size_t>(i)].push_back(ToClip(std::move(name), std::move(variants[j])));
    }
  }
  for (int i = 0; i < kLoopSfxCount; ++i) {
    const auto id = static_cast<LoopSFXID>(i);
    Samples loop = MakeLoop(id);
    if (!loop.empty()) bank.loops[static_cast<size_t>(i)] = ToClip(ToString(id), std::move(loop));
  }
  return bank;
}

const SoundBank& GameSoundBank() {
  static const SoundBank bank = GenerateSoundBank();
  return bank;
}

}  // namespace df::sound
