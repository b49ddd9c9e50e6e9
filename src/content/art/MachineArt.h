#pragma once
// MachineArt: the pictures of the three machines beside the altar — the fortune vault, the faith
// truck with its preacher and the fear guillotine with its executioner — their statues, the
// sacrifice meter, the price tags, cooldown rings and the highlights shown while a carried
// worshipper hovers a machine. Sizes are layout units at the 540 x 960 reference: the machines are
// about 170 wide so that three stand side by side. Every picture is painted on first use and kept
// by the art library. Servant ids: 0 fortune vault, 1 faith truck, 2 fear guillotine (others paint
// as the nearest); levels out of range paint as the nearest.
//
//   vaultAnim.Frames(VaultFrames(art, VaultPose::Shaking));

#include <vector>

#include "content/art/ArtLibrary.h"

namespace df {

// --- fortune vault -----------------------------------------------------------------------------

enum class VaultPose { Standing, Shaking, Open, Destroyed, MAX };
/// Vault frames, 170 x 180 (feet on the ground line 12 units up): Standing 2 (a glint crosses the
/// door), Shaking 4 (rattling, coins popping), Open 2 (door swung open on glowing gold),
/// Destroyed 1 (door torn off, smoking).
std::vector<const Sprite*> VaultFrames(ArtLibrary& _art, VaultPose _pose);
/// A spilled coin, 24 x 24; _variant 0 face on, 1 turning, 2 edge on, 3 turning back (a spin).
const Sprite* VaultCoin(ArtLibrary& _art, int _variant);
/// A heap of spilled coins for the vault's foot, 90 x 36.
const Sprite* VaultCoinHeap(ArtLibrary& _art);

// --- faith truck -------------------------------------------------------------------------------

enum class TruckPose { Idle, Active, Dead, MAX };
/// Truck frames without the preacher, 170 x 180 (wheels on the ground line 12 units up): Idle 2
/// (engine rumble), Active 2 (bouncing, headlights and loudspeakers on), Dead 1 (wrecked).
std::vector<const Sprite*> TruckFrames(ArtLibrary& _art, TruckPose _pose);
/// Where the preacher's feet stand on the truck pictures, units from their lower-left corner.
Vector2 TruckPriestSpot();
/// Where the two torch flames sit on the truck pictures (their bottom centres), units.
Vector2 TruckFlameSpot(int _index);

enum class PriestPose { Idle, Preach, Calm, Die, MAX };
/// The preacher on the truck's roof, 64 x 84 (feet at the bottom centre): Idle 2 (book at the
/// chest), Preach 4 (book raised, shouting), Calm 2 (lowering the book), Die 2 (toppling over).
std::vector<const Sprite*> PriestFrames(ArtLibrary& _art, PriestPose _pose);
/// Torch flames on the truck, 28 x 44 (bottom centre on the torch): 3 flickering frames; _big for
/// the roaring flames of the active show.
std::vector<const Sprite*> TruckFlameFrames(ArtLibrary& _art, bool _big);
/// The beam of holy light falling on the truck, 150 x 420, soft and translucent.
const Sprite* FaithBeam(ArtLibrary& _art);
/// The "not enough faith" warning over the truck, 64 x 64: a cracked halo with a cross.
const Sprite* NotEnoughFaithSign(ArtLibrary& _art);

// --- fear guillotine ---------------------------------------------------------------------------

enum class GuillotinePose { Open, Closed, Falling, Bloody, Reopen, MAX };
/// Guillotine frames, 170 x 200 (base on the ground line 12 units up): Open 1 (blade high),
/// Closed 1 (blade down, chained), Falling 3 (blade high to low), Bloody 2 (blade down, dripping),
/// Reopen 3 (blade rising again).
std::vector<const Sprite*> GuillotineFrames(ArtLibrary& _art, GuillotinePose _pose);
/// The blade alone, for falls moved by a tween, 80 x 46.
const Sprite* GuillotineBlade(ArtLibrary& _art);

enum class ExecutionerPose { Work, Pull, Defeated, MAX };
/// The hooded executioner beside the guillotine, 80 x 120 (feet at the bottom centre): Work 2
/// (axe on the shoulder, breathing), Pull 3 (hauls the rope), Defeated 1 (slumped on his knees).
std::vector<const Sprite*> ExecutionerFrames(ArtLibrary& _art, ExecutionerPose _pose);
/// A soul flying from the guillotine to the requirement displays, 40 x 40: 3 flickering frames.
std::vector<const Sprite*> FlyingSoulFrames(ArtLibrary& _art);

// --- shared by the three machines ----------------------------------------------------------------

/// Size of machine _servantId's pictures: 170 x 180 (vault, truck), 170 x 200 (guillotine).
Vector2 MachineSize(int _servantId);
/// The site of a machine that is not bought, MachineSize(): a cracked stone plinth with the
/// machine's sign chalked on it.
const Sprite* MachineSite(ArtLibrary& _art, int _servantId);
/// The machine standing, with a bright glow round its outline, MachineSize(): shown while a
/// carried minion hovers it (drawn over or instead of the machine).
const Sprite* MachineOutline(ArtLibrary& _art, int _servantId);
/// Drop icon over a bought machine while a minion is carried, 56 x 56: an arrow into the
/// machine's sign; _on bright, off dimmed.
const Sprite* MachineDropIcon(ArtLibrary& _art, int _servantId, bool _on);
/// The statue of machine _servantId at _level 0..3 (0: a broken plinth; 1 stone, 2 bronze,
/// 3 gold and glowing), 96 x 140; _affordable: the lit look shown when the next level is payable.
const Sprite* StatuePicture(ArtLibrary& _art, int _servantId, int _level, bool _affordable);
/// Small level badge of a machine (HUD units, statue display), 40 x 40, _level 1..3 pips.
const Sprite* ServantLevelIcon(ArtLibrary& _art, int _servantId, int _level);
/// Price tag plate, 120 x 44, text area on its right two thirds: affordable a bright gold plate
/// with a coin; not affordable a dark red plate with a padlock and a cross.
const Sprite* PriceTag(ArtLibrary& _art, bool _affordable);
/// Cooldown ring, 100 x 100: the dark track (_fill false) or the bright ring to show as a radial
/// filled image over it (_fill true).
const Sprite* CooldownRing(ArtLibrary& _art, bool _fill);
/// A dark translucent disc laid over a machine while it cools down, 100 x 100.
const Sprite* CooldownOverlay(ArtLibrary& _art);

// --- sacrifice meter -----------------------------------------------------------------------------

/// A slot frame of the gauge, 40 x 22 (one slot height): empty, or filled with blood.
const Sprite* MeterSlot(ArtLibrary& _art, bool _filled);
enum class MeterFace { Face, Skull, Broken, MAX };
/// What sits in a slot, 20 x 20: a waiting victim's face, a skull once struck, a broken slot.
const Sprite* MeterSlotFace(ArtLibrary& _art, MeterFace _face);
/// The gauge body, 48 x 200, made to be stretched vertically to its slot count.
const Sprite* MeterGauge(ArtLibrary& _art);
/// The gauge's bottom cap, 48 x 20.
const Sprite* MeterGaugeBottom(ArtLibrary& _art);
/// The blood fill inside the gauge, 30 x 180, for a vertical filled image.
const Sprite* MeterFill(ArtLibrary& _art);
/// The marker that walks down the gauge, 56 x 16: a little blade pointing at the slots.
const Sprite* MeterMarker(ArtLibrary& _art);
/// The meter's icon, 44 x 44: a blood drop (pool holds entries) or a hollow drop (_empty).
const Sprite* MeterIcon(ArtLibrary& _art, bool _empty);
/// The button that triggers the sacrifice, 72 x 72: a red lever knob with a skull; _pressed sunk.
const Sprite* MeterButton(ArtLibrary& _art, bool _pressed);

}  // namespace df
