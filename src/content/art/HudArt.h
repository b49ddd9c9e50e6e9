#pragma once
// HudArt: the pictures of the in-stage head-up display — the counters' panels and icons (coin,
// faith flame), the pause button, the requirement rows (panel, flash, one icon per requirement
// kind), the time bar (frame, draining filler) and its medal markers (gold, silver, bronze, each
// shown or lost, with a glow behind). Painted once each, on first request.
//
// Requirement kinds are the requirement type values (this library sits below the game): 0 money,
// 1 + minion kind for the blood of that kind (1 Generic … 10 GasMask).

#include "content/art/ArtLibrary.h"

namespace df {

inline constexpr int kRequirementKinds = 11;

/// Medals by medal number: 0 gold, 1 silver, 2 bronze.
inline constexpr int kHudMedals = 3;

/// Dark rounded panel with a gold rim behind a counter, _size units.
const Sprite* HudCounterPanel(ArtLibrary& _art, Vector2 _size);
/// Gold coin, 40 x 40.
const Sprite* HudCoinIcon(ArtLibrary& _art);
/// Violet faith flame with an eye, 40 x 40.
const Sprite* HudFaithIcon(ArtLibrary& _art);
/// Round pause button, 64 x 64.
const Sprite* HudPauseButton(ArtLibrary& _art);
/// A requirement row's panel, _size units; _flash the bright version of its flash.
const Sprite* RequirementRowPanel(ArtLibrary& _art, Vector2 _size, bool _flash = false);
/// The icon of requirement kind _kind (out of range: the nearest kind), 48 x 48: a coin for
/// money, the kind's small head (MiniMinion) with a blood drop for a blood requirement.
const Sprite* RequirementIcon(ArtLibrary& _art, int _kind);
/// The time bar's frame, _size units (the track inside is _size less 16 x 14).
const Sprite* TimeBarFrame(ArtLibrary& _art, Vector2 _size);
/// The draining filler, _size units: ember red at the left end to gold at the right.
const Sprite* TimeBarFiller(ArtLibrary& _art, Vector2 _size);
/// A medal marker's face, 32 x 32: the medal with a star, or greyed and cracked when _lost.
const Sprite* MedalMarker(ArtLibrary& _art, int _medal, bool _lost);
/// The soft glow behind a marker, 48 x 48, in the medal's colour.
const Sprite* MedalGlow(ArtLibrary& _art, int _medal);
/// The in-stage pointer's ring around the real element it points at, 96 x 96: a bright gold
/// ring with a dark edge, readable on every backdrop.
const Sprite* PointerRing(ArtLibrary& _art);
/// The pointer's hand, 64 x 80: a pale glove with the index finger up, its tip at the top
/// centre (the point that touches).
const Sprite* PointerHand(ArtLibrary& _art);
/// The panel behind the pointer's line, _size units.
const Sprite* PointerPanel(ArtLibrary& _art, Vector2 _size);

}  // namespace df
