#pragma once
// SoundBank: every clip of the game, synthesised at start-up — the layers of each music track,
// the variants of each effect and each loop — ready to be put in AudioSources' tables.
//
// The effects and the loops are made before the bank is handed out; each music track (the
// longest work by far, and minutes of samples) is made the first time it is asked for. The
// game's bank and its tracks are made on demand, on threads of their own, only for a run that is
// heard (AudioMixer::Output): the audio tables ask for them once the device is open, so nothing
// is made before the first frame, and nothing at all in a run without an audio device.

#include <array>
#include <future>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/audio/AudioClip.h"

namespace df::sound {

struct SoundBank {
  /// Layer clips of each track by MusicID, base first; all layers of a track have one length.
  /// They are 16-bit clips (AudioClip::Format::Int16). A track is made by the first get()
  /// (wait_for answers deferred until then).
  std::array<std::shared_future<std::vector<AudioClipPtr>>, kMusicCount> music;
  /// Variants of each effect by SFXID; empty for the reserved ids.
  std::array<std::vector<AudioClipPtr>, kSfxCount> sfx;
  /// Each loop by LoopSFXID; null for the reserved id.
  std::array<AudioClipPtr, kLoopSfxCount> loops;

  /// The layer clips of a track, making them first if they are not yet; empty for None.
  const std::vector<AudioClipPtr>& Music(MusicID _id) const;
  /// The track's clips are made (Music will not wait).
  bool MusicReady(MusicID _id) const;
};

/// Synthesises the effects and the loops (on a few threads; the same clips every time); the
/// music tracks are made when first asked for.
SoundBank GenerateSoundBank();
/// The game's bank (effects and loops), begun on first use, waited for, and shared for the rest
/// of the program (clips are immutable).
const SoundBank& GameSoundBank();
/// The game's bank is made (GameSoundBank will not wait); begins it on threads of its own if it
/// was not. The browser has no threads: there it is made now.
bool GameSoundBankReady();
/// The layer clips of one of the game's tracks once they are made, else none (and their making
/// is begun, on threads of its own; in the browser they are made now). Independent of the bank.
std::vector<AudioClipPtr> GameMusicIfMade(MusicID _id);
/// How many makings of the game's sounds (the bank, each track) this program has begun.
int GameSoundMakingsBegun();

}  // namespace df::sound
