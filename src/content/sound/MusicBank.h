#pragma once
// The game's music: one track per MusicID from MENU to WORLD4, each a stack of layers of the
// same length that loop in sync — the base (pad and bass), the rhythm (drums), then a more
// urgent lead — so that every layer switched on raises the intensity.

#include <vector>

#include "audio/AudioCore.h"
#include "content/sound/Synth.h"

namespace df::sound {

/// The layers of a track, base first; every layer is a seamless loop of the same length.
std::vector<Samples> MakeMusicLayers(MusicID _id);

}  // namespace df::sound
