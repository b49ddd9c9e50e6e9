#include "content/sound/SoundBank.h"

#include <future>
#include <string>

#include "content/sound/EffectBank.h"
#include "content/sound/MusicBank.h"
#include "content/sound/Synth.h"

namespace df::sound {

namespace {
/// "<id>" or "<id><separator><number>", built by appending (operator+ chains trip a false
/// warning of the optimiser).
std::string ClipName(std::string _id, const char* _separator, size_t _number) {
  _id.append(_separator);
  _id.append(std::to_string(_number));
  return _id;
}

AudioClipPtr ToClip(std::string _name, Samples _samples, AudioClip::Format _format = AudioClip::Format::Float32) {
  return AudioClip::Create(std::move(_name), std::move(_samples), 1, kRate, _format);
}
}  // namespace

SoundBank GenerateSoundBank() {
  // The clips are independent pure computations: each layer of each music track (the longest
  // work by far), a share of the effects and the loops are synthesised on their own thread and
  // gathered before the bank is handed out.
  std::vector<std::future<Samples>> layers;
  for (int i = 0; i < kMusicCount; ++i) {
    for (int j = 0; j < kMusicLayers; ++j) {
      layers.push_back(std::async(std::launch::async, [i, j] { return MakeMusicLayer(static_cast<MusicID>(i), j); }));
    }
  }
  constexpr int kEffectShares = 4;
  std::vector<std::future<std::vector<std::vector<Samples>>>> effectShares;
  for (int share = 0; share < kEffectShares; ++share) {
    effectShares.push_back(std::async(std::launch::async, [share] {
      std::vector<std::vector<Samples>> some;
      for (int i = share; i < kSfxCount; i += kEffectShares) some.push_back(MakeEffect(static_cast<SFXID>(i)));
      return some;
    }));
  }
  std::vector<Samples> loops;
  for (int i = 0; i < kLoopSfxCount; ++i) loops.push_back(MakeLoop(static_cast<LoopSFXID>(i)));

  SoundBank bank;
  // Minutes of music are kept in 16 bits (half the memory; the layers peak near a third of full
  // scale, so the rounding stays far below anything heard); the short effects stay floats.
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    for (int j = 0; j < kMusicLayers; ++j) {
      Samples layer = layers[static_cast<size_t>(i * kMusicLayers + j)].get();
      bank.music[static_cast<size_t>(i)].push_back(
          ToClip(ClipName(ToString(id), " layer ", static_cast<size_t>(j)), std::move(layer), AudioClip::Format::Int16));
    }
  }
  std::vector<std::vector<std::vector<Samples>>> shares;
  for (auto& share : effectShares) shares.push_back(share.get());
  for (int i = 0; i < kSfxCount; ++i) {
    std::vector<Samples>& variants =
        shares[static_cast<size_t>(i % kEffectShares)][static_cast<size_t>(i / kEffectShares)];
    for (size_t j = 0; j < variants.size(); ++j) {
      std::string name = ToString(static_cast<SFXID>(i));
      if (variants.size() > 1) name = ClipName(std::move(name), " ", j + 1);
      bank.sfx[static_cast<size_t>(i)].push_back(ToClip(std::move(name), std::move(variants[j])));
    }
  }
  for (int i = 0; i < kLoopSfxCount; ++i) {
    Samples& loop = loops[static_cast<size_t>(i)];
    if (!loop.empty()) bank.loops[static_cast<size_t>(i)] = ToClip(ToString(static_cast<LoopSFXID>(i)), std::move(loop));
  }
  return bank;
}

const SoundBank& GameSoundBank() {
  static const SoundBank bank = GenerateSoundBank();
  return bank;
}

}  // namespace df::sound
