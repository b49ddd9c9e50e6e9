#pragma once
// AltarArt: the altar the worshippers stand on, the marks under its slots, the ground where each
// machine stands and the small particle textures of the minion slots. Painted once, on first use.

#include "content/art/ArtLibrary.h"

namespace df {

/// The altar platform the slots stand on: a wide stone dais with steps and runes, 520 x 260.
const Sprite* AltarPicture(ArtLibrary& _art);
/// Soft glow under the selected slot, 120 x 56.
const Sprite* SlotHighlight(ArtLibrary& _art);
/// A faith level dot under a minion, lit or unlit, 14 x 14.
const Sprite* FaithDot(ArtLibrary& _art, bool _on);
/// The marked ground where machine _servantId stands (0 vault, 1 truck, 2 guillotine; others
/// paint as the nearest), 170 x 64, with the machine's sign drawn in.
const Sprite* DropZonePlace(ArtLibrary& _art, int _servantId);

enum class AltarParticle { Dirt, Blood, Stone, Fly, Gore, Upgrade, Emp, Explosion, Burn, Spark, MAX };
/// Small particle textures, 16 x 16 (Explosion and Upgrade 32 x 32); MAX paints as Spark.
const Sprite* AltarParticleSprite(ArtLibrary& _art, AltarParticle _particle);

}  // namespace df
