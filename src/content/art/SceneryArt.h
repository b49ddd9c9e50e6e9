#pragma once
// SceneryArt: the pictures of the stage's scenery — four world backdrops (sky, far, middle and
// near layers, each world with its own palette and mood), the volcano of the fourth world, the
// clouds, the four gods with their eyes, and the small pieces of the effects (soft dots, sparks,
// the flash). Large soft backdrops are painted at a low resolution; every picture is painted
// once, by name, in the art library.
//
// Sizes are in world units of the stage (the screen is 540 × 960; backdrops are wider so that a
// tablet's wider view stays covered).

#include "content/art/ArtLibrary.h"

namespace df::scenery_art {

/// Width of every backdrop layer, and the height of the whole stage (ground at 0, sky on top).
inline constexpr float kBackdropWidth = 780.0f;
inline constexpr float kStageHeight = 2400.0f;
/// Sizes of the layers.
inline constexpr Vector2 kFarSize{kBackdropWidth, 560.0f};
inline constexpr Vector2 kMidSize{kBackdropWidth, 520.0f};
inline constexpr Vector2 kNearSize{kBackdropWidth, 300.0f};
inline constexpr int kWorlds = 4;
inline constexpr int kGods = 4;

/// The whole stage's sky of world _world (0..3): horizon glow low, the god's night on top.
const Sprite* Sky(ArtLibrary& _art, int _world);
/// Far silhouettes: hills, forest, dunes, jagged peaks.
const Sprite* Far(ArtLibrary& _art, int _world);
/// Middle layer: village, swamp trees, ruins, spires.
const Sprite* Mid(ArtLibrary& _art, int _world);
/// The ground behind the altar.
const Sprite* Near(ArtLibrary& _art, int _world);
/// Decorations of the sky: the bitten moon, the sickly moon, the setting sun, the red moon.
const Sprite* SkyBody(ArtLibrary& _art, int _world);
/// The stars of the upper sky.
const Sprite* Stars(ArtLibrary& _art, int _world);

/// The volcano: the mountain calm or lit by its eruption, its glow and its front rocks.
const Sprite* VolcanoMountain(ArtLibrary& _art, bool _erupting);
const Sprite* VolcanoGlow(ArtLibrary& _art);
const Sprite* VolcanoFront(ArtLibrary& _art);

/// A heavy cloud (variants 0..2).
const Sprite* Cloud(ArtLibrary& _art, int _variant);
/// The gods (0..3): the halo behind, the body, the head with its horns or crown, and the eye.
const Sprite* GodHalo(ArtLibrary& _art, int _god);
const Sprite* GodBody(ArtLibrary& _art, int _god);
const Sprite* GodHead(ArtLibrary& _art, int _god);
const Sprite* GodEye(ArtLibrary& _art, int _god);

/// A soft round dot for particles (white, tinted by the emitter).
const Sprite* SoftDot(ArtLibrary& _art);
/// A four-pointed sparkle for the victory particles.
const Sprite* Sparkle(ArtLibrary& _art);
/// A plain white square for flashes (tinted and stretched by the image).
const Sprite* Flash(ArtLibrary& _art);

}  // namespace df::scenery_art
