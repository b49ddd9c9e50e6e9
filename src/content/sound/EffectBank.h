#pragma once
// The game's sound effects and looping ambiences, one distinct sound per id, synthesised.
// Effects are short and end in silence; loops join their end to their start without a click.

#include <vector>

#include "audio/AudioCore.h"
#include "content/sound/Synth.h"

namespace df::sound {

/// The variants of an effect (one for most; several where repeats should not sound alike).
/// Empty for the reserved ids and None.
std::vector<Samples> MakeEffect(SFXID _id);
/// A seamless loop; empty for the reserved id and None.
Samples MakeLoop(LoopSFXID _id);

}  // namespace df::sound
