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

// The browser build runs on one thread: there the clips are synthesised one after another, when
// gathered.
#ifdef __EMSCRIPTEN__
constexpr std::launch kSynthesis = std::launch::deferred;
#else
constexpr std::launch kSynthesis = std::launch::async;
#endif

AudioClipPtr ToClip(std::string _name, Samples _samples) {
  return AudioClip::Create(std::move(_name), std::move(_samples), 1, kRate);
}
}  // namespace

SoundBank GenerateSoundBank() {
  // The clips are independent pure computations: each music track, the effects and the loops
  // are synthesised on their own thread and gathered before the bank is handed out.
  std::vector<std::future<std::vector<Samples>>> tracks;
  for (int i = 0; i < kMusicCount; ++i) {
    tracks.push_back(std::async(kSynthesis, [i] { return MakeMusicLayers(static_cast<MusicID>(i)); }));
  }
  auto effects = std::async(kSynthesis, [] {
    std::vector<std::vector<Samples>> all;
    for (int i = 0; i < kSfxCount; ++i) all.push_back(MakeEffect(static_cast<SFXID>(i)));
    return all;
  });
  std::vector<Samples> loops;
  for (int i = 0; i < kLoopSfxCount; ++i) loops.push_back(MakeLoop(static_cast<LoopSFXID>(i)));

  SoundBank bank;
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    std::vector<Samples> layers = tracks[static_cast<size_t>(i)].get();
    for (size_t j = 0; j < layers.size(); ++j) {
      bank.music[static_cast<size_t>(i)].push_back(
          ToClip(ClipName(ToString(id), " layer ", j), std::move(layers[j])));
    }
  }
  std::vector<std::vector<Samples>> allEffects = effects.get();
  for (int i = 0; i < kSfxCount; ++i) {
    std::vector<Samples>& variants = allEffects[static_cast<size_t>(i)];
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
