#pragma once
// Pictures of the game's flow screens and popups: the intro and first-run screens, window
// panels and buttons, the medals, machine level badges, the tutorial vignettes and
// the results' banners and decorations (rays, flames, sparks, halos, the blood stain, the run-out
// hourglass). Each is
// painted once by name into the art library.
//
// The art toolkit draws shapes, not letters: a title picture is a decorated banner, and the
// scene lays the localised title over it with a text label.

#include "content/art/ArtLibrary.h"

namespace df::flowart {

/// The intro's night in three layers, laid over each other on the reference screen (540 × 960,
/// y up): the sky with its stars, screen-sized; the blood moon with its glow, kIntroMoonSize
/// square, whose place is kIntroMoonAt (above the temple's roof, clear of the title); and the
/// land — the hills, the temple and the flock at its steps — kIntroLandHeight tall along the
/// bottom, over the moon.
inline constexpr float kIntroMoonSize = 520.0f;
inline constexpr float kIntroMoonRadius = 110.0f;
inline constexpr Vector2 kIntroMoonAt{270.0f, 560.0f};
inline constexpr float kIntroLandHeight = 610.0f;
const Sprite* IntroSky(ArtLibrary& _art);
const Sprite* IntroMoon(ArtLibrary& _art);
const Sprite* IntroLand(ArtLibrary& _art);
/// A window panel of _size (dark violet with a gold rim), named after its size.
const Sprite* Panel(ArtLibrary& _art, Vector2 _size);
/// A pill button of _size: violet, or red when _danger, or green when _go.
const Sprite* ButtonPanel(ArtLibrary& _art, Vector2 _size, bool _danger = false, bool _go = false);
/// The pill of the choice in use among several (the language chosen): lighter, with a gold rim.
const Sprite* ChosenButtonPanel(ArtLibrary& _art, Vector2 _size);
/// A medal, 96 units: 0 gold, 1 silver, 2 bronze.
const Sprite* Medal(ArtLibrary& _art, int _medal);
/// A machine level badge, 72 units: _servant 0 vault, 1 truck, 2 guillotine; _level 1..3.
const Sprite* LevelBadge(ArtLibrary& _art, int _servant, int _level);
/// The vignette of a tutorial heading (TutorialHeading number), 280 × 220 units.
const Sprite* TutorialPicture(ArtLibrary& _art, int _heading);
/// The banner a results title is written on: victory (gold) or defeat (blood).
const Sprite* Banner(ArtLibrary& _art, bool _victory);
/// A celebration ray, a long soft wedge, 60 × 420 units.
const Sprite* Ray(ArtLibrary& _art);
const Sprite* Flame(ArtLibrary& _art);
const Sprite* Spark(ArtLibrary& _art);
const Sprite* Halo(ArtLibrary& _art);
const Sprite* BloodStain(ArtLibrary& _art);
/// The defeat's picture: an hourglass run out, its sand all fallen, behind what was missing.
const Sprite* EmptyHourglass(ArtLibrary& _art);
/// The altar the medal stands on in the results.
const Sprite* ResultsAltar(ArtLibrary& _art);
/// A soft round particle.
const Sprite* Ember(ArtLibrary& _art);

}  // namespace df::flowart

namespace df::flowart {
/// The glow of each medal's celebration particles: 0 gold, 1 silver, 2 bronze.
/// A requirement met, in the defeat's account of what was missing.
inline constexpr Color kMetColor = Color::Hex(0x6ad87a);
inline constexpr Color kMedalGlow[3] = {Color::Hex(0xffd45e), Color::Hex(0xe0e8f4), Color::Hex(0xe09a60)};
}  // namespace df::flowart
