#pragma once
// MachineArt: the pictures of the three machines beside the altar — the fortune vault, the faith
// truck with its preacher and the fear guillotine with its executioner — their statues, the
// sacrifice meter, the price tags, cooldown rings and the highlights shown while a carried
// worshipper hovers a machine. Sizes are layout units at the 540 x 960 reference: the machines are
// 170 wide so that three stand side by side, and stand on a ground line 12 units above the bottom
// of their pictures. Every picture is painted on first use and kept by the art library. Servant
// ids: 0 fortune vault, 1 faith truck, 2 fear guillotine; ids, levels and variants out of range
// paint as the nearest valid one. Frame lists are in playing order.
//
//   for (const Sprite* frame : VaultFrames(art, VaultPose::Shaking)) shaking.push_back(frame);

#include <vector>

#include "content/art/ArtLibrary.h"

namespace df {

// --- fortune vault -----------------------------------------------------------------------------

enum class VaultPose { Standing, Shaking, Open, Destroyed, MAX };
/// Vault, 170 x 180: Standing 2 frames (a glint), Shaking 4 (rattling, coins pop), Open 2, Destroyed 1.
std::vector<const Sprite*> VaultFrames(ArtLibrary& _art, VaultPose _pose);
/// A spilled coin, 24 x 24: _variant 0 face on, 1 turning, 2 edge on, 3 turning back (a spin cycle).
const Sprite* VaultCoin(ArtLibrary& _art, int _variant);
/// A heap of spilled coins for the vault's foot, 90 x 36.
const Sprite* VaultCoinHeap(ArtLibrary& _art);

// --- faith truck -------------------------------------------------------------------------------

enum class TruckPose { Idle, Active, Dead, MAX };
/// Truck without its preacher, 170 x 180: Idle 2 frames (rumble), Active 2 (bouncing, lights on), Dead 1.
std::vector<const Sprite*> TruckFrames(ArtLibrary& _art, TruckPose _pose);
/// Where the preacher's feet stand on the truck pictures, units from their lower-left corner.
Vector2 TruckPriestSpot();
/// Where torch flame _index (0 back, 1 front) stands on the truck pictures: its bottom centre, units.
Vector2 TruckFlameSpot(int _index);

enum class PriestPose { Idle, Preach, Calm, Die, MAX };
/// Preacher, 64 x 84, feet at the bottom centre: Idle 2, Preach 4 (book raised, shouting), Calm 2, Die 2.
std::vector<const Sprite*> PriestFrames(ArtLibrary& _art, PriestPose _pose);
/// Torch flame, 28 x 44, bottom centre on the torch: 3 flickering frames; _big roars for the active show.
std::vector<const Sprite*> TruckFlameFrames(ArtLibrary& _art, bool _big);
/// The beam of holy light falling on the truck, 150 x 420, soft and translucent.
const Sprite* FaithBeam(ArtLibrary& _art);
/// The "not enough faith" warning over the truck, 64 x 64: a cracked halo, a dim star and a cross.
const Sprite* NotEnoughFaithSign(ArtLibrary& _art);

// --- fear guillotine ---------------------------------------------------------------------------

enum class GuillotinePose { Open, Closed, Falling, Bloody, Reopen, MAX };
/// Guillotine, 170 x 200: Open 1 (blade high), Closed 1 (chained), Falling 3, Bloody 2, Reopen 3 (rising).
std::vector<const Sprite*> GuillotineFrames(ArtLibrary& _art, GuillotinePose _pose);
/// The guillotine without its blade, 170 x 200, for a blade moved by a tween over it.
const Sprite* GuillotineBack(ArtLibrary& _art);
/// The blade alone, 80 x 46.
const Sprite* GuillotineBlade(ArtLibrary& _art);
/// The blade picture's lower-left corner on the guillotine pictures, _drop 0 (high) to 1 (down), units.
Vector2 GuillotineBladeSpot(float _drop);

enum class ExecutionerPose { Work, Pull, Defeated, MAX };
/// Hooded executioner, 80 x 120, feet at the bottom centre: Work 2 (axe on shoulder), Pull 3, Defeated 1.
std::vector<const Sprite*> ExecutionerFrames(ArtLibrary& _art, ExecutionerPose _pose);
/// A soul flying from the guillotine to the requirement displays, 40 x 40: 3 flickering frames.
std::vector<const Sprite*> FlyingSoulFrames(ArtLibrary& _art);

// --- shared by the three machines ----------------------------------------------------------------

/// Size of machine _servantId's pictures: 170 x 180 (vault, truck), 170 x 200 (guillotine).
Vector2 MachineSize(int _servantId);
/// The site of a machine not bought, MachineSize(): a cracked plinth with the machine's sign chalked on.
const Sprite* MachineSite(ArtLibrary& _art, int _servantId);
/// The standing machine with a bright glow round its outline, MachineSize(): shown while a minion hovers it.
const Sprite* MachineOutline(ArtLibrary& _art, int _servantId);
/// Drop icon over a bought machine while a minion is carried, 56 x 56: an arrow into its sign; off dimmed.
const Sprite* MachineDropIcon(ArtLibrary& _art, int _servantId, bool _on);
/// Statue of a machine, 96 x 140: _level 0 broken plinth, 1 stone, 2 bronze, 3 gold; _affordable lit.
const Sprite* StatuePicture(ArtLibrary& _art, int _servantId, int _level, bool _affordable);
/// The glow round a statue that can be raised, 136 x 180 with the statue's 96 x 140 in its
/// middle: the statue's outline at _level in white, softening outwards (tinted by its image).
const Sprite* StatueHalo(ArtLibrary& _art, int _servantId, int _level);
/// The flash of a statue's level-up, 140 x 140, a soft translucent burst.
const Sprite* StatueFlash(ArtLibrary& _art);
/// Level badge of a machine (HUD units, statue display), 40 x 40: its sign and _level (1..3) stars.
const Sprite* ServantLevelIcon(ArtLibrary& _art, int _servantId, int _level);
/// Price tag, 120 x 44, text area x 40..112: affordable gold with a coin; not, dark red with a struck padlock.
const Sprite* PriceTag(ArtLibrary& _art, bool _affordable);
/// Cooldown ring, 100 x 100: the dark track, or (_fill) the bright ring to show as a radial filled image.
const Sprite* CooldownRing(ArtLibrary& _art, bool _fill);
/// A dark translucent disc laid over a machine while it cools down, 100 x 100.
const Sprite* CooldownOverlay(ArtLibrary& _art);

// --- sacrifice meter -----------------------------------------------------------------------------

/// A slot frame of the gauge, 40 x 22 (one slot height): empty, or (_filled) brimming with blood.
const Sprite* MeterSlot(ArtLibrary& _art, bool _filled);
enum class MeterFace { Face, Skull, Broken, MAX };
/// What sits in a slot, 20 x 20: a waiting victim's face, a skull once struck, a broken slot.
const Sprite* MeterSlotFace(ArtLibrary& _art, MeterFace _face);
/// The gauge body, 48 x 200, plain along its height so that it stretches to its slot count.
const Sprite* MeterGauge(ArtLibrary& _art);
/// The gauge's bottom cap with a blood jewel, 48 x 20.
const Sprite* MeterGaugeBottom(ArtLibrary& _art);
/// The blood inside the gauge, 30 x 180, for a vertical filled image.
const Sprite* MeterFill(ArtLibrary& _art);
/// The marker that walks down the gauge, 56 x 16: a little blade pointing left at the slots.
const Sprite* MeterMarker(ArtLibrary& _art);
/// The meter's icon, 44 x 44: a blood drop while the pool holds entries, a hollow drop (_empty) otherwise.
const Sprite* MeterIcon(ArtLibrary& _art, bool _empty);
/// The button that triggers the sacrifice, 72 x 72: a red knob with a skull; _pressed sunk and dark.
const Sprite* MeterButton(ArtLibrary& _art, bool _pressed);

}  // namespace df
