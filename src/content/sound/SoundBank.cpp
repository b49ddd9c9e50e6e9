#include "content/sound/SoundBank.h"

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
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

/// Every clip is kept in 16 bits: the floats are let go as it is made (half the memory, and
/// the rounding stays far below anything heard).
AudioClipPtr ToClip(std::string _name, Samples _samples) {
  return AudioClip::Create(std::move(_name), std::move(_samples), 1, kRate, AudioClip::Format::Int16);
}

/// The layers of a track, kept in 16 bits: minutes of music take half the memory, and the
/// layers peak near a third of full scale, so the rounding stays far below anything heard.
/// _parallel makes each layer on a thread of its own.
std::vector<AudioClipPtr> MakeTrack(MusicID _id, bool _parallel) {
  const auto layer = [_id](int _j) {
    return ToClip(ClipName(ToString(_id), " layer ", static_cast<size_t>(_j)), MakeMusicLayer(_id, _j));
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
  // The clips are independent pure computations. The bank is handed out once the effects (in a
  // few shares) and the loops are made.
  SoundBank bank;
  // Each effect becomes its clips as soon as it is made, so its floats never wait for the rest.
  constexpr int kEffectShares = 4;
  std::vector<std::future<void>> effectShares;
  for (int share = 0; share < kEffectShares; ++share) {
    effectShares.push_back(std::async(kBackground, [share, &bank] {
      for (int i = share; i < kSfxCount; i += kEffectShares) {
        std::vector<Samples> variants = MakeEffect(static_cast<SFXID>(i));
        std::vector<AudioClipPtr>& clips = bank.sfx[static_cast<size_t>(i)];
        for (size_t j = 0; j < variants.size(); ++j) {
          std::string name = ToString(static_cast<SFXID>(i));
          if (variants.size() > 1) name = ClipName(std::move(name), " ", j + 1);
          clips.push_back(ToClip(std::move(name), std::move(variants[j])));
        }
      }
    }));
  }
  for (int i = 0; i < kLoopSfxCount; ++i) {
    Samples loop = MakeLoop(static_cast<LoopSFXID>(i));
    if (!loop.empty()) bank.loops[static_cast<size_t>(i)] = ToClip(ToString(static_cast<LoopSFXID>(i)), std::move(loop));
  }
  for (auto& share : effectShares) share.get();
  // A track is made the first time it is asked for (its layers side by side): a run that never
  // plays a world's music neither spends the time nor keeps its minutes of samples.
  for (int i = 0; i < kMusicCount; ++i) {
    if (static_cast<MusicID>(i) == MusicID::None) continue;
    bank.music[static_cast<size_t>(i)] =
        std::async(std::launch::deferred, [i] { return MakeTrack(static_cast<MusicID>(i), true); }).share();
  }
  return bank;
}

namespace {
std::atomic<int> g_MakingsBegun{0};

std::shared_future<SoundBank>& GameBankInTheMaking() {
  static std::shared_future<SoundBank> making = [] {
    ++g_MakingsBegun;
    return std::async(kBackground, GenerateSoundBank).share();
  }();
  return making;
}

/// Ready, made now where it was deferred (the browser's single thread).
template <class T>
bool ReadyNow(const std::shared_future<T>& _future) {
  const std::future_status status = _future.wait_for(std::chrono::seconds(0));
  if (status == std::future_status::deferred) (void)_future.get();
  return status != std::future_status::timeout;
}
}  // namespace

const SoundBank& GameSoundBank() { return GameBankInTheMaking().get(); }

bool GameSoundBankReady() { return ReadyNow(GameBankInTheMaking()); }

std::vector<AudioClipPtr> GameMusicIfMade(MusicID _id) {
  const auto i = static_cast<size_t>(_id);
  if (_id == MusicID::None || static_cast<int>(_id) < 0 || i >= static_cast<size_t>(kMusicCount)) return {};
  static std::mutex lock;
  static std::array<std::shared_future<std::vector<AudioClipPtr>>, kMusicCount> tracks;
  std::shared_future<std::vector<AudioClipPtr>> track;
  {
    std::lock_guard<std::mutex> hold(lock);
    if (!tracks[i].valid()) {
      ++g_MakingsBegun;
      tracks[i] = std::async(kBackground, [_id] { return MakeTrack(_id, true); }).share();
    }
    track = tracks[i];
  }
  return ReadyNow(track) ? track.get() : std::vector<AudioClipPtr>{};
}

int GameSoundMakingsBegun() { return g_MakingsBegun.load(); }

}  // namespace df::sound
