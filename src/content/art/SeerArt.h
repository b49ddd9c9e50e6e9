#pragma once
// SeerArt: the seer machine's pictures — the hooded seer over her crystal ball, the dispenser
// that sells the balls, the search screens with their fill bars and full-altar sign, the slot
// monitors, the boost mini-game (frame, bar, pointer, zone, vessels, pipe) and the pieces of the
// contractor popup. Painted once, on first use.

#include "content/art/ArtLibrary.h"

namespace df {

/// The seer figure's looks, 96 x 116.
enum class SeerPose { Idle, Search, SearchOutline, Boost, Dead, MAX };
const Sprite* SeerFigure(ArtLibrary& _art, SeerPose _pose);

/// The crystal ball, 44 x 44: 0 empty glass, 1 charged, 2 spent (cracked).
const Sprite* CrystalBall(ArtLibrary& _art, int _state);
/// The dispenser, kDispenserSize: 0 ready, 1 dispensing, 2 out of service. Tall enough for a
/// finger (44 units) on the drawn plate within its rim.
inline constexpr Vector2 kDispenserSize{124.0f, 56.0f};
const Sprite* Dispenser(ArtLibrary& _art, int _state);
/// The price plate of the dispenser, 72 x 24: affordable (bright) or not (dim).
const Sprite* DispenserPricePlate(ArtLibrary& _art, bool _affordable);

/// The base behind the search screens (lit or dark), 540 x 112: a plate at each end.
const Sprite* SearchScreensBase(ArtLibrary& _art, bool _lit);
/// The base behind the slot monitors (lit or dark), 540 wide and 10 taller than a monitor: a plate
/// at each end.
const Sprite* MonitorsBase(ArtLibrary& _art, bool _lit);
/// One search screen's glass, 74 x 96: 0 off, 1 searching, 2 found, 3 going away, 4 gone.
const Sprite* SearchScreenGlass(ArtLibrary& _art, int _state);
/// The screen's progress bar, 60 x 8: the done part (bright) or the part to do (dark).
const Sprite* SearchFill(ArtLibrary& _art, bool _done);
/// The glow around a screen on a boost, 86 x 108.
const Sprite* SearchGlow(ArtLibrary& _art);
/// The full-altar sign, 24 x 24.
const Sprite* AltarFullSign(ArtLibrary& _art);
/// A slot monitor's frame, kSlotMonitorSize (lit or dark), and its highlight outline, 6 units
/// larger each way. Tall enough for a finger (44 units) on the drawn plate within its rim.
inline constexpr Vector2 kSlotMonitorSize{72.0f, 56.0f};
const Sprite* SlotMonitorFrame(ArtLibrary& _art, bool _lit);
const Sprite* SlotMonitorOutline(ArtLibrary& _art);
/// Static on a slot monitor switching on, 30 x 30; _frame 0..2.
const Sprite* SlotMonitorStatic(ArtLibrary& _art, int _frame);

/// The boost mini-game: frame 216 x 58, background with the bar's track 208 x 50, bar 204 x 14, pointer 8 x 24,
/// zone 32 x 14 (stretched to its width), miss marker 32 x 18, vessel 16 x 16 (lit or not),
/// pipe 10 x 40, a pipe light 8 x 8.
const Sprite* BoostFrame(ArtLibrary& _art);
const Sprite* BoostBackground(ArtLibrary& _art);
const Sprite* BoostBar(ArtLibrary& _art);
const Sprite* BoostPointer(ArtLibrary& _art);
const Sprite* BoostZone(ArtLibrary& _art);
const Sprite* BoostMissMarker(ArtLibrary& _art);
const Sprite* BoostVessel(ArtLibrary& _art, bool _lit);
const Sprite* BoostPipePicture(ArtLibrary& _art);
const Sprite* BoostPipeLight(ArtLibrary& _art);
/// A spark of the seer's particles, 16 x 16.
const Sprite* SeerSpark(ArtLibrary& _art);

/// The contractor popup: its window 480 x 620, a minion button background (selected or not)
/// 72 x 80, the summon button kSummonButtonSize (tall enough for a finger on its drawn face), and
/// the panel behind the detail columns 430 x 120.
inline constexpr Vector2 kSummonButtonSize{176.0f, 60.0f};
const Sprite* ContractorWindow(ArtLibrary& _art);
const Sprite* MinionButtonBG(ArtLibrary& _art, bool _selected);
const Sprite* SummonButton(ArtLibrary& _art);
const Sprite* ContractorTablePanel(ArtLibrary& _art);

}  // namespace df
