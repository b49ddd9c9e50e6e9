#pragma once
// SoundBank: every clip of the game, synthesised at start-up — the layers of each music track,
// the variants of each effect and each loop — ready to be put in AudioSources' tables.
//
// The effects and the loops are made before the bank is handed out; each music track (the
// longest work by far, and minutes of samples) is made the first time it is asked for. The
// game's bank is begun on a thread of its own at start-up, beside the window and the scene, and
// waited for only when the audio is authored; a run that will play the map's music has it made
// on that thread as well.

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
/// Begins making the game's bank on a thread of its own (call early; calling again does nothing),
/// with the MENU track after it when _menuMusic (a run that shows the map and can be heard).
void StartGameSoundBank(bool _menuMusic = true);
/// The game's bank, begun on first use if StartGameSoundBank was not called, waited for, and
/// shared for the rest of the program (clips are immutable).
const SoundBank& GameSoundBank();
/// The game's bank is made (GameSoundBank will not wait); begins it if it was not.
bool GameSoundBankReady();

}  // namespace df::sound
