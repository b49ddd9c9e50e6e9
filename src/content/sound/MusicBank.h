#pragma once
// The game's music: one track per MusicID from MENU to WORLD4, each a stack of layers of the
// same length that loop in sync — the base (pad and bass), the rhythm (drums), then a more
// urgent lead — so that every layer switched on raises the intensity.
//
// A track runs a minute and a half or more before it comes round: a quiet opening, the main
// theme, a variation of it, a bridge on other chords (and, in most worlds, another lead voice),
// then the theme returns and leads back into the opening. Every layer follows the same sections,
// so a layer switched on, or a synced fade, lands in the same part of the song.

#include <vector>

#include "audio/AudioCore.h"
#include "content/sound/Synth.h"

namespace df::sound {

constexpr int kMusicLayers = 3;

/// The parts of a track, in the order they play.
enum class MusicPart { Opening, Theme, Variation, Bridge, Return };

/// One section of a track, in samples from the start of the loop.
struct MusicSection {
  MusicPart part = MusicPart::Theme;
  int start = 0;
  int frames = 0;
};

/// The sections of a track, back to back from 0 to the track's length; empty for None.
std::vector<MusicSection> MusicSections(MusicID _id);
/// Layer _layer (0 base, 1 rhythm, 2 lead) of a track: a seamless loop of the track's length.
/// Empty for None or a layer outside 0..kMusicLayers − 1. Layers of one track are independent
/// computations and may be made on different threads.
Samples MakeMusicLayer(MusicID _id, int _layer);
/// The layers of a track, base first; every layer is a seamless loop of the same length.
std::vector<Samples> MakeMusicLayers(MusicID _id);

}  // namespace df::sound
