#pragma once
// SoundBank: every clip of the game, synthesised at start-up — the layers of each music track,
// the variants of each effect and each loop — ready to be put in AudioSources' tables.
//
// The effects, the loops and the MENU track are made before the bank is handed out; each of the
// four world tracks (the longest work by far, and minutes of samples) is made the first time it
// is asked for. The game's bank is begun on a thread of its own at start-up, beside the window
// and the scene, and waited for only when the audio is authored.

#include <array>
#include <future>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/audio/AudioClip.h"

namespace df::sound {

struct SoundBank {
  /// Layer clips of each track by MusicID, base first; all layers of a track have one length.
  /// They are 16-bit clips (AudioClip::Format::Int16). A world track is made by the first get()
  /// (wait_for answers deferred until then); MENU is always ready.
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

/// Synthesises the effects, the loops and the MENU track (on a few threads; the same clips every
/// time); the world tracks are made when first asked for.
SoundBank GenerateSoundBank();
/// Begins making the game's bank on a thread of its own (call early; calling again does nothing).
void StartGameSoundBank();
/// The game's bank, begun on first use if StartGameSoundBank was not called, waited for, and
/// shared for the rest of the program (clips are immutable).
const SoundBank& GameSoundBank();

}  // namespace df::sound
