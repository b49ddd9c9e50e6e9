#pragma once
// SoundBank: every clip of the game, synthesised at start-up — the layers of each music track,
// the variants of each effect and each loop — ready to be put in AudioSources' tables.
//
// The effects, the loops and the MENU track are made before the bank is handed out; the four
// world tracks (the longest work by far) go on being made in the background and are waited for
// only if a world's music is asked for before it is ready.

#include <array>
#include <future>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/audio/AudioClip.h"

namespace df::sound {

struct SoundBank {
  /// Layer clips of each track by MusicID, base first; all layers of a track have one length.
  /// They are 16-bit clips (AudioClip::Format::Int16). A world track may still be in the making
  /// (get() waits for it); MENU is always ready.
  std::array<std::shared_future<std::vector<AudioClipPtr>>, kMusicCount> music;
  /// Variants of each effect by SFXID; empty for the reserved ids.
  std::array<std::vector<AudioClipPtr>, kSfxCount> sfx;
  /// Each loop by LoopSFXID; null for the reserved id.
  std::array<AudioClipPtr, kLoopSfxCount> loops;

  /// The layer clips of a track, waiting for them if they are still being made; empty for None.
  const std::vector<AudioClipPtr>& Music(MusicID _id) const;
  /// The track's clips are made (Music will not wait).
  bool MusicReady(MusicID _id) const;
};

/// Synthesises every clip (on a few threads; the same clips every time). Returns once the
/// effects, the loops and the MENU track are made; the world tracks follow in the background.
SoundBank GenerateSoundBank();
/// The game's bank, synthesised on first use and shared for the rest of the program (clips are
/// immutable).
const SoundBank& GameSoundBank();

}  // namespace df::sound
