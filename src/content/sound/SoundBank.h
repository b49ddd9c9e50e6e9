#pragma once
// SoundBank: every clip of the game, synthesised at start-up — the layers of each music track,
// the variants of each effect and each loop — ready to be put in AudioSources' tables.

#include <array>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/audio/AudioClip.h"

namespace df::sound {

struct SoundBank {
  /// Layer clips of each track by MusicID, base first; all layers of a track have one length.
  std::array<std::vector<AudioClipPtr>, kMusicCount> music;
  /// Variants of each effect by SFXID; empty for the reserved ids.
  std::array<std::vector<AudioClipPtr>, kSfxCount> sfx;
  /// Each loop by LoopSFXID; null for the reserved id.
  std::array<AudioClipPtr, kLoopSfxCount> loops;
};

/// Synthesises every clip now (on a few threads; the same clips every time).
SoundBank GenerateSoundBank();
/// The game's bank, synthesised on first use and shared for the rest of the program (clips are
/// immutable).
const SoundBank& GameSoundBank();

}  // namespace df::sound
