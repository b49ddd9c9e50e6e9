#include "content/sound/SoundBank.h"

#include <chrono>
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

// The browser build runs on one thread: there each clip is synthesised when it is first waited
// for (the world tracks when a stage first plays them).
#ifdef __EMSCRIPTEN__
constexpr std::launch kBackground = std::launch::deferred;
#else
constexpr std::launch kBackground = std::launch::async;
#endif

AudioClipPtr ToClip(std::string _name, Samples _samples, AudioClip::Format _format = AudioClip::Format::Float32) {
  return AudioClip::Create(std::move(_name), std::move(_samples), 1, kRate, _format);
}

/// The layers of a track, kept in 16 bits: minutes of music take half the memory, and the
/// layers peak near a third of full scale, so the rounding stays far below anything heard.
/// _parallel makes each layer on a thread of its own.
std::vector<AudioClipPtr> MakeTrack(MusicID _id, bool _parallel) {
  const auto layer = [_id](int _j) {
    return ToClip(ClipName(ToString(_id), " layer ", static_cast<size_t>(_j)), MakeMusicLayer(_id, _j),
                  AudioClip::Format::Int16);
  };
  std::vector<std::future<AudioClipPtr>> layers;
  for (int j = 0; j < kMusicLayers; ++j) {
    layers.push_back(std::async(_parallel ? kBackground : std::launch::deferred, layer, j));
  }
  std::vector<AudioClipPtr> clips;
  for (auto& made : layers) clips.push_back(made.get());
  return clips;
}

const std::vector<AudioClipPtr> kNoClips;
}  // namespace

const std::vector<AudioClipPtr>& SoundBank::Music(MusicID _id) const {
  const auto i = static_cast<size_t>(_id);
  if (_id == MusicID::None || static_cast<int>(_id) < 0 || i >= music.size() || !music[i].valid()) return kNoClips;
  return music[i].get();
}

bool SoundBank::MusicReady(MusicID _id) const {
  const auto i = static_cast<size_t>(_id);
  if (_id == MusicID::None || static_cast<int>(_id) < 0 || i >= music.size() || !music[i].valid()) return false;
  return music[i].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SoundBank GenerateSoundBank() {
  // The clips are independent pure computations. The start-up waits for the effects (in a few
  // shares), the loops and the MENU track (its layers in parallel); only then do the world
  // tracks start, one background thread each, so that they do not slow down what is waited for.
  SoundBank bank;
  const auto menu = static_cast<size_t>(MusicID::MENU);
  bank.music[menu] = std::async(kBackground, [] { return MakeTrack(MusicID::MENU, true); }).share();
  constexpr int kEffectShares = 4;
  std::vector<std::future<std::vector<std::vector<Samples>>>> effectShares;
  for (int share = 0; share < kEffectShares; ++share) {
    effectShares.push_back(std::async(kBackground, [share] {
      std::vector<std::vector<Samples>> some;
      for (int i = share; i < kSfxCount; i += kEffectShares) some.push_back(MakeEffect(static_cast<SFXID>(i)));
      return some;
    }));
  }
  std::vector<Samples> loops;
  for (int i = 0; i < kLoopSfxCount; ++i) loops.push_back(MakeLoop(static_cast<LoopSFXID>(i)));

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
  // The map plays MENU first thing: it is ready before the bank is handed out.
  bank.music[menu].wait();
  for (int i = 0; i < kMusicCount; ++i) {
    if (static_cast<size_t>(i) == menu) continue;
    bank.music[static_cast<size_t>(i)] =
        std::async(kBackground, [i] { return MakeTrack(static_cast<MusicID>(i), false); }).share();
  }
  return bank;
}

const SoundBank& GameSoundBank() {
  static const SoundBank bank = GenerateSoundBank();
  return bank;
}

}  // namespace df::sound
