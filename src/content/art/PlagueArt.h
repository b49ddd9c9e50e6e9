#pragma once
// PlagueArt: the pictures of the plagues — rain drops, meteors and embers, the darkness with its
// grasping hands and splash, and the false prophet on its stand with its rays, whole and ruined.
// Painted once, on first use.

#include "content/art/ArtLibrary.h"

namespace df {

enum class PlagueParticle { RainDrop, Meteor, Ember, Bubble, Smoke, Shard, MAX };
/// Particle textures: Meteor 40 x 40, the others 16 x 16; MAX paints as Ember.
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

}  // namespace df
