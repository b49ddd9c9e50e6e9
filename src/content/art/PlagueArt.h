#pragma once
// PlagueArt: the pictures of the plagues — rain drops, meteors and embers, the darkness with its
// grasping hands and splash, the false prophet on its stand with its rays, whole and ruined, and
// the looks of the plagues that are only seen: blossoms and petals, a fog bank, a heat shimmer.
// Painted once, on first use.

#include "content/art/ArtLibrary.h"

namespace df {

enum class PlagueParticle { RainDrop, Meteor, Ember, Bubble, Smoke, Shard, Blossom, Petal, MAX };
/// Particle textures: Meteor 40 x 40, Blossom and Petal 24 x 24, the others 16 x 16; MAX paints as
/// Ember.
const Sprite* PlagueParticleSprite(ArtLibrary& _art, PlagueParticle _particle);

/// The darkness pooled at its prey's feet: a black-violet blob with pale eyes, 170 x 110.
const Sprite* DarknessSplash(ArtLibrary& _art);
/// One grasping hand of the darkness reaching up, 56 x 96; _mirror opens it to the left.
const Sprite* DarknessHand(ArtLibrary& _art, bool _mirror);

/// The false prophet's stand: a stone pedestal, 130 x 56; _ruined cracked and tilted.
const Sprite* ProphetHolder(ArtLibrary& _art, bool _ruined);
/// The false prophet: a robed figure with a golden mask and raised arms, 110 x 170; _ruined the
/// rubble left after it blew up (110 x 170, drawn at the bottom).
const Sprite* ProphetFigure(ArtLibrary& _art, bool _ruined);
/// The false light behind the prophet, 220 x 220; _ruined a faint wisp.
const Sprite* ProphetRays(ArtLibrary& _art, bool _ruined);

/// A bank of fog lying on the ground, pale and soft-edged, thickest along its middle, 540 x 200.
const Sprite* FogBank(ArtLibrary& _art);
/// Hot air over the ground: a warm glow rising from the bottom, crossed by wavering bright bands,
/// 1200 x 340 (the glow at the bottom edge; wide enough for a tablet's screen).
const Sprite* HeatShimmer(ArtLibrary& _art);

}  // namespace df
