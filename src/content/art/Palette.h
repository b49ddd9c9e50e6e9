#pragma once
// The colours the pictures and the scene builders share, so that every screen speaks the same
// palette, and the named colours of the machines' and the worshippers' pictures: their
// own colours are all named here (shades of them are derived where they are painted), so a
// machine's or a worshipper's look changes in one place.

#include "platform/base/Math.h"

namespace df::palette {

inline constexpr Color kInk = Color::Hex(0x1a0d22);        ///< near-black purple of outlines and text
inline constexpr Color kParchment = Color::Hex(0xf3e6ff);  ///< pale bone of titles and labels
inline constexpr Color kLilac = Color::Hex(0xc7a6ea);      ///< soft captions
inline constexpr Color kGold = Color::Hex(0xffd45e);       ///< coins, highlights
inline constexpr Color kRune = Color::Hex(0xff6b86);       ///< blood-pink runes and souls

// --- the machines, their statues and the sacrifice meter ---------------------------------------

inline constexpr Color kIron = Color::Hex(0x4a5262);        ///< iron plates of the vault and the guillotine's fittings
inline constexpr Color kIronDark = Color::Hex(0x22262e);    ///< iron in shadow
inline constexpr Color kBrass = Color::Hex(0xd9a53a);       ///< brass bands and handles
inline constexpr Color kGoldTrim = Color::Hex(0xf6c640);     ///< gold trim: the machines, the top statues, the king's crown
inline constexpr Color kWood = Color::Hex(0x7a4a2a);        ///< the guillotine's frame and the truck's boards
inline constexpr Color kWoodDark = Color::Hex(0x4a2c18);    ///< wood in shadow
inline constexpr Color kSteel = Color::Hex(0xb8c2cc);       ///< the blade's steel
inline constexpr Color kSteelBright = Color::Hex(0xeef4fa);  ///< the blade's edge catching the light
inline constexpr Color kSteelDark = Color::Hex(0x6a7480);   ///< steel in shadow
inline constexpr Color kRivet = Color::Hex(0x8a94a4);       ///< rivets and springs
inline constexpr Color kSkin = Color::Hex(0xe9bf98);        ///< skin of the preacher, the executioner and the worshippers
inline constexpr Color kRope = Color::Hex(0xc8a870);        ///< the guillotine's rope
inline constexpr Color kBlood = Color::Hex(0xc8102e);       ///< blood on the blade and in the meter
inline constexpr Color kBloodDark = Color::Hex(0xb8101e);   ///< blood in shadow
inline constexpr Color kBloodLight = Color::Hex(0xff4a5a);  ///< bright blood, the executioner's eyes
inline constexpr Color kBloodDeep = Color::Hex(0x5a0610);   ///< the darkest blood
inline constexpr Color kBloodSign = Color::Hex(0xff3a4a);   ///< the guillotine's sign and the flying soul
inline constexpr Color kSoulPink = Color::Hex(0xff9aa8);    ///< the flying soul's glow
inline constexpr Color kMaroon = Color::Hex(0x4a0a14);      ///< the meter face's eyes and mouth
inline constexpr Color kMeterRed = Color::Hex(0xff6a7a);    ///< the meter's button and rim
inline constexpr Color kMeterRing = Color::Hex(0x5a4a6a);   ///< the meter gauge's rings
inline constexpr Color kFaithBlue = Color::Hex(0x8cc8ff);   ///< the faith truck's sign
inline constexpr Color kGlowCream = Color::Hex(0xfff2b0);   ///< warm highlights and glints
inline constexpr Color kGlowGold = Color::Hex(0xffe27a);    ///< golden glows
inline constexpr Color kGlowAmber = Color::Hex(0xffb84a);   ///< the amber halo of a hovered machine or an affordable statue
inline constexpr Color kGlowPale = Color::Hex(0xfff3c4);    ///< the pale inner rim of that halo
inline constexpr Color kSparkle = Color::Hex(0xfffbe0);     ///< sparkles
inline constexpr Color kStarlight = Color::Hex(0xfff6c8);   ///< small stars
inline constexpr Color kFlame = Color::Hex(0xffc43a);       ///< torch flames and the vault's open glow
inline constexpr Color kEmber = Color::Hex(0xff3a2a);       ///< embers and glowing eyes
inline constexpr Color kCoinLight = Color::Hex(0xffe07a);   ///< the lit side of a coin
inline constexpr Color kCoinDark = Color::Hex(0xb87700);    ///< the dark side of a coin
inline constexpr Color kCoinEdge = Color::Hex(0x8a4f00);    ///< a coin's edge
inline constexpr Color kCharcoal = Color::Hex(0x2a2230);    ///< the executioner's clothes, empty meter slots
inline constexpr Color kSlate = Color::Hex(0x4a4052);       ///< grey-purple stone and metal
inline constexpr Color kPlum = Color::Hex(0x3a2450);        ///< the badges' purple
inline constexpr Color kNight = Color::Hex(0x140a1c);       ///< the darkest purple, behind badges and rings
inline constexpr Color kVoid = Color::Hex(0x0a0610);        ///< deep shade
inline constexpr Color kPitch = Color::Hex(0x1a0a12);       ///< holes and eyes
inline constexpr Color kStone = Color::Hex(0x9a94a0);       ///< a plain stone statue
inline constexpr Color kRock = Color::Hex(0x7a7484);        ///< broken rock, lit
inline constexpr Color kRockDark = Color::Hex(0x3a3440);    ///< broken rock in shadow

inline constexpr Color kSmoke = Color::Hex(0x4a4450);  ///< smoke from the truck's exhaust and a wreck

// the machines' sites, drop icons, price tags and cooldown ring
inline constexpr Color kSiteStone = Color::Hex(0x4a4256);  ///< the plinth of an empty machine site
inline constexpr Color kChalk = Color::Hex(0xe8e0f0);  ///< the machine's sign chalked on it
inline constexpr Color kDropIconOff = Color::Hex(0x6a6272);  ///< a machine's drop icon while nothing is dragged over it
inline constexpr Color kPriceTagEdge = Color::Hex(0x5a3200);  ///< the gold price tag's edge
inline constexpr Color kPriceTagRim = Color::Hex(0xfff4c0);  ///< its inner rim
inline constexpr Color kPriceWell = Color::Hex(0x3a2000);  ///< the dark well under the price
inline constexpr Color kPriceTagRivet = Color::Hex(0x8a5200);  ///< its rivets
inline constexpr Color kPriceTagLockedDark = Color::Hex(0x2a0810);  ///< the price tag out of reach, at the bottom
inline constexpr Color kPriceTagLocked = Color::Hex(0x6a1a26);  ///< the price tag out of reach, at the top
inline constexpr Color kPriceTagLockedEdge = Color::Hex(0x12040a);  ///< its edge
inline constexpr Color kPriceTagLockedRivet = Color::Hex(0xa04050);  ///< its rivets
inline constexpr Color kPadlockDark = Color::Hex(0x5a5262);  ///< the padlock on it, in shadow
inline constexpr Color kPadlock = Color::Hex(0xa8a0b0);  ///< the padlock, lit
inline constexpr Color kCooldownEdge = Color::Hex(0xd86a10);  ///< the outer edge of the filling cooldown ring
inline constexpr Color kCooldownTick = Color::Hex(0x3a2a4a);  ///< the ticks of the cooldown ring's track

// the vault
inline constexpr Color kVaultSkull = Color::Hex(0xeae2cc);  ///< the bone skull on the vault's door
inline constexpr Color kVaultEyeGlow = Color::Hex(0xff4a3a);  ///< the glow in its eyes
inline constexpr Color kVaultEyeLight = Color::Hex(0xff8a6a);  ///< the light in its eyes
inline constexpr Color kVaultHollow = Color::Hex(0x140e12);  ///< the dark hollow of the open or torn vault
inline constexpr Color kPaleGold = Color::Hex(0xfff0a0);  ///< pale gold: a turning coin's lit face, the pearls of the king's crown
inline constexpr Color kCoinShade = Color::Hex(0xa86400);  ///< a turning coin's shaded face
inline constexpr Color kCoinBright = Color::Hex(0xf7c431);  ///< a turning coin's bright face
inline constexpr Color kCoinHeapShade = Color::Hex(0xc98300);  ///< the shaded underside of the heaped coins

// the guillotine and its executioner
inline constexpr Color kLunetteHole = Color::Hex(0x120a0e);  ///< the lunette's round hole
inline constexpr Color kBloodPool = Color::Hex(0x8a0a14);  ///< the pool of blood under the blade
inline constexpr Color kHood = Color::Hex(0x16121a);  ///< the executioner's black hood
inline constexpr Color kLeatherDark = Color::Hex(0x3a2418);  ///< dark leather: the executioner's boots and belt, the soldier's belt
inline constexpr Color kExecutionerSkin = Color::Hex(0xd8a888);  ///< the executioner's bare belly and chest
inline constexpr Color kEyeHole = Color::Hex(0x0a0608);  ///< the hood's eye holes
inline constexpr Color kExecutionerEyeLight = Color::Hex(0xffb0a0);  ///< the light in the executioner's eyes
inline constexpr Color kSoulGlow = Color::Hex(0xff5a6a);  ///< the flying soul's halo
inline constexpr Color kSoulCore = Color::Hex(0xfff4f4);  ///< the flying soul's white core

// the sacrifice meter
inline constexpr Color kMeterBloodDark = Color::Hex(0x6a0a14);  ///< a full meter slot's blood, at the bottom
inline constexpr Color kMeterBlood = Color::Hex(0xe0283a);  ///< a full meter slot's blood, at the top
inline constexpr Color kMeterSlotHole = Color::Hex(0x0e0812);  ///< an empty meter slot
inline constexpr Color kVictimSkin = Color::Hex(0xf6dcc4);  ///< the victim's face on a meter slot, lit
inline constexpr Color kVictimShade = Color::Hex(0xb88a6a);  ///< the victim's face in shadow
inline constexpr Color kMeterGaugeShade = Color::Hex(0x140e18);  ///< the gauge's shaded side
inline constexpr Color kMeterIconFace = Color::Hex(0x3a2030);  ///< the meter icon's disc, lit
inline constexpr Color kMeterIconShade = Color::Hex(0x140a12);  ///< the meter icon's disc in shadow
inline constexpr Color kMeterIconRim = Color::Hex(0x8a1a2a);  ///< the meter icon's rim
inline constexpr Color kMeterIconEmpty = Color::Hex(0xc89aa4);  ///< the outline of the empty meter's drop
inline constexpr Color kMeterButtonWell = Color::Hex(0x1a1420);  ///< the meter button's well, at the top
inline constexpr Color kMeterRedPressed = Color::Hex(0xb81a2a);  ///< the meter button pressed
inline constexpr Color kMeterButtonRim = Color::Hex(0x2a0408);  ///< the meter button's dark rim

// the statues
inline constexpr Color kBronze = Color::Hex(0xc0803a);  ///< a bronze statue (the middle level)
inline constexpr Color kPlinth = Color::Hex(0x5a5266);  ///< the statues' plinths
inline constexpr Color kStatueEyeGlow = Color::Hex(0xff2a3a);  ///< the gold skull statue's burning eyes

// the faith truck and its preacher
inline constexpr Color kTruckPaint = Color::Hex(0xe0d4b4);  ///< the van's cream paint
inline constexpr Color kTruckPaintDead = Color::Hex(0x9a8e78);  ///< the wrecked van's paint
inline constexpr Color kTruckStripe = Color::Hex(0x5a2a7a);  ///< the van's purple stripe
inline constexpr Color kRust = Color::Hex(0x8a4a22);  ///< rust spots
inline constexpr Color kTruckSignDisc = Color::Hex(0x3a1a4a);  ///< the disc of the holy sign on the van
inline constexpr Color kTruckSignEye = Color::Hex(0xfff4d8);  ///< the white of the sign's eye
inline constexpr Color kTruckSignIris = Color::Hex(0x4a7ad8);  ///< the sign's iris
inline constexpr Color kGlassLight = Color::Hex(0xb8e4ff);  ///< the windscreen, lit
inline constexpr Color kGlassDark = Color::Hex(0x3a6a9a);  ///< the windscreen in shadow
inline constexpr Color kHeadlightOn = Color::Hex(0xfff8d0);  ///< the headlight on
inline constexpr Color kHeadlightOff = Color::Hex(0xc8c0a0);  ///< the headlight off
inline constexpr Color kTyre = Color::Hex(0x2a2428);  ///< tyres
inline constexpr Color kCassock = Color::Hex(0x1e1a26);  ///< the preacher's cassock
inline constexpr Color kCassockLit = Color::Hex(0x3a3248);  ///< the cassock, lit
inline constexpr Color kCassockSeam = Color::Hex(0x5a5068);  ///< the cassock's seam
inline constexpr Color kCassockButton = Color::Hex(0x8a7ea0);  ///< its buttons
inline constexpr Color kCrimson = Color::Hex(0xa8182a);  ///< crimson: the preacher's book, the king's cape
inline constexpr Color kGreyHair = Color::Hex(0xc8c4c0);  ///< the preacher's grey side hair
inline constexpr Color kPreacherMouth = Color::Hex(0x4a1420);  ///< the preacher's shouting mouth
inline constexpr Color kFlameGlow = Color::Hex(0xff7a20);  ///< the roof torches' glow
inline constexpr Color kWarmGlow = Color::Hex(0xffe9a0);  ///< a warm glow: the torches' flame core, the priestess's moon
inline constexpr Color kFlameTip = Color::Hex(0xff4a10);  ///< the torches' flame tips
inline constexpr Color kBeamCore = Color::Hex(0xfffbe6);  ///< the inner glow of the faith beam
inline constexpr Color kNoFaithDisc = Color::Hex(0x4a2a5a);  ///< the disc of the not-enough-faith sign, lit
inline constexpr Color kNoFaithShade = Color::Hex(0x1a0c22);  ///< that disc in shadow
inline constexpr Color kTarnishedHalo = Color::Hex(0xa89a70);  ///< its cracked halo

// --- the worshippers -----------------------------------------------------------------------------

inline constexpr Color kPaleSkin = Color::Hex(0xd9c3b0);    ///< pale skin
inline constexpr Color kShoe = Color::Hex(0x2a1c24);        ///< shoes and boots
inline constexpr Color kArmour = Color::Hex(0x9aa6b4);      ///< the soldier's and the robot's steel
inline constexpr Color kCrownGold = Color::Hex(0xf2b632);   ///< coins and crowns in a worshipper's hands
inline constexpr Color kFairSkin = Color::Hex(0xf6d6c0);    ///< the virgin's skin
inline constexpr Color kRosySkin = Color::Hex(0xf1d2bc);    ///< the priestess's skin
inline constexpr Color kCord = Color::Hex(0xefe6d2);        ///< the monk's cord
inline constexpr Color kBeltTan = Color::Hex(0xc9a56a);     ///< a worshipper's belt
inline constexpr Color kPetalYellow = Color::Hex(0xffd24a);  ///< yellow flowers
inline constexpr Color kPetalPink = Color::Hex(0xff7aa8);   ///< pink flowers
inline constexpr Color kErmine = Color::Hex(0xf6f2ea);      ///< white dresses and ermine
inline constexpr Color kRuby = Color::Hex(0xd8204a);        ///< rubies
inline constexpr Color kSapphire = Color::Hex(0x3a8ad8);    ///< sapphires
inline constexpr Color kShaft = Color::Hex(0x7a5230);       ///< wooden shafts: the spear, the staff
inline constexpr Color kTimber = Color::Hex(0x6a4a2a);      ///< the obstacle's timber
inline constexpr Color kLeather = Color::Hex(0x5a3a22);     ///< leather: sandals, shields
inline constexpr Color kEyeWhite = Color::Hex(0xfbf3d8);    ///< the whites of big eyes
inline constexpr Color kEyeGlint = Color::Hex(0xffd0d0);    ///< the glint in a red eye
inline constexpr Color kMouth = Color::Hex(0x3a1420);       ///< an open mouth

// every worshipper
inline constexpr Color kScaredEyeWhite = Color::Hex(0xfbf6ee);  ///< the whites of scared eyes
inline constexpr Color kTassel = Color::Hex(0xd8c8a0);  ///< a hood's tassel
inline constexpr Color kSweat = Color::Hex(0x9fd8ff);  ///< a drop of sweat
inline constexpr Color kCrackLip = Color::Hex(0xe4e0da);  ///< the lit lip of a crack across a petrified body
inline constexpr Color kCrack = Color::Hex(0x2a2628);  ///< the crack itself

/// Each kind's soul, by MinionType: the tint of its badge and of its glow.
inline constexpr Color kSoulColours[12] = {
    kLilac,                // the plain worshipper
    Color::Hex(0xa8d86a),  // the hunchback
    Color::Hex(0xffb65c),  // the monk
    Color::Hex(0xff8a5c),  // the two heads
    Color::Hex(0x8fb8ff),  // the soldier
    Color::Hex(0xff5fa8),  // the priestess
    Color::Hex(0xd8b48a),  // the rock
    Color::Hex(0xeef6ff),  // the virgin
    kGold,                 // the king
    Color::Hex(0x7dff9a),  // the gas mask
    Color::Hex(0xe8cf6a),  // the scarecrow
    Color::Hex(0xff3b3b),  // the robot
};

// the plain worshipper
inline constexpr Color kRobePurple = Color::Hex(0x5e3a86);  ///< the plain worshipper's purple robe
inline constexpr Color kHoodPurple = Color::Hex(0x4a2a6e);  ///< and its hood
inline constexpr Color kRobeGreen = Color::Hex(0x4f6b3a);  ///< the green robe
inline constexpr Color kHoodGreen = Color::Hex(0x3d5630);  ///< and its hood
inline constexpr Color kRobeBlue = Color::Hex(0x3e5a7a);  ///< the blue robe
inline constexpr Color kHoodBlue = Color::Hex(0x2e4460);  ///< and its hood

// the gas-mask wearer
inline constexpr Color kGasCoat = Color::Hex(0x5a5e3a);  ///< the gas-mask wearer's trench coat
inline constexpr Color kGasRubber = Color::Hex(0x2e3236);  ///< the mask's rubber
inline constexpr Color kGasGlass = Color::Hex(0x7fe0c8);  ///< the goggles' glass
inline constexpr Color kGasBoots = Color::Hex(0x1e1a18);  ///< boots
inline constexpr Color kGasBelt = Color::Hex(0x3a3222);  ///< the coat's belt
inline constexpr Color kGasButtons = Color::Hex(0x2a2418);  ///< the coat's buttons
inline constexpr Color kGasHose = Color::Hex(0x3a3e42);  ///< the hose to the canister
inline constexpr Color kGasCanister = Color::Hex(0x6a7048);  ///< the canister
inline constexpr Color kGasHood = Color::Hex(0x4a3a2a);  ///< the leather hood
inline constexpr Color kGasGoggleRim = Color::Hex(0x8a8e92);  ///< the goggles' rims
inline constexpr Color kGasSnout = Color::Hex(0x3e4448);  ///< the mask's snout
inline constexpr Color kGasFilter = Color::Hex(0x7a8048);  ///< its round filter
inline constexpr Color kGasGloves = Color::Hex(0x2a2624);  ///< gloves

// the hunchback
inline constexpr Color kRags = Color::Hex(0x6f6a4e);  ///< the hunchback's rags
inline constexpr Color kRagPatch = Color::Hex(0x8c5b3c);  ///< the patch on them
inline constexpr Color kStitches = Color::Hex(0xe8d8b0);  ///< its stitches
inline constexpr Color kRopeBelt = Color::Hex(0x4a3624);  ///< the rope belt
inline constexpr Color kWart = Color::Hex(0x9a6e58);  ///< the wart on the face

// the king
inline constexpr Color kRoyalBlue = Color::Hex(0x2e3a8c);  ///< the king's tunic
inline constexpr Color kBeard = Color::Hex(0xe8e4dc);  ///< his beard
inline constexpr Color kMoustache = Color::Hex(0xd8d2c8);  ///< his moustache
inline constexpr Color kSceptre = Color::Hex(0xd8a030);  ///< his sceptre

// the monk
inline constexpr Color kHabit = Color::Hex(0x6b4426);  ///< the monk's habit
inline constexpr Color kTonsure = Color::Hex(0x4a2e1a);  ///< the ring of hair round his tonsure
inline constexpr Color kRosary = Color::Hex(0x3a2214);  ///< his rosary's beads
inline constexpr Color kWoodenCross = Color::Hex(0xd9a55a);  ///< his wooden cross

// the scarecrow
inline constexpr Color kPost = Color::Hex(0x8a5a32);  ///< the scarecrow's post
inline constexpr Color kPostEarth = Color::Hex(0x4a3222);  ///< the earth round the post
inline constexpr Color kStraw = Color::Hex(0xe2c060);  ///< straw
inline constexpr Color kSack = Color::Hex(0xc8a878);  ///< the sack of its head
inline constexpr Color kScarecrowRag = Color::Hex(0x5a4a5a);  ///< its ragged robe
inline constexpr Color kScarecrowPatch = Color::Hex(0x7a6a3a);  ///< the patch on the robe
inline constexpr Color kHatBand = Color::Hex(0x8c2a2a);  ///< the band of its straw hat

// the priestess
inline constexpr Color kPriestessRobe = Color::Hex(0x7a1436);  ///< the priestess's robe
inline constexpr Color kPriestessHair = Color::Hex(0x2a1530);  ///< her hair
inline constexpr Color kPriestessLips = Color::Hex(0x7a0f2a);  ///< her dark lips
inline constexpr Color kMoon = Color::Hex(0xf6d46a);  ///< the crescent moon she holds

// the rock
inline constexpr Color kBoulder = Color::Hex(0x8a7a68);  ///< the rock worshipper's stone
inline constexpr Color kMoss = Color::Hex(0x5f8a3a);  ///< its moss
inline constexpr Color kRockEye = Color::Hex(0xffb020);  ///< its eyes
inline constexpr Color kRockEyeScared = Color::Hex(0xfff2c0);  ///< its eyes, scared
inline constexpr Color kRockEyeGlow = Color::Hex(0xffa020);  ///< the glow round them

// the soldier
inline constexpr Color kMail = Color::Hex(0x7d8794);  ///< the soldier's mail
inline constexpr Color kTabard = Color::Hex(0x8c1c2a);  ///< his tabard
inline constexpr Color kTabardBadge = Color::Hex(0xf4ecdc);  ///< the white badge on it
inline constexpr Color kSoldierBoots = Color::Hex(0x3a2a22);  ///< his boots
inline constexpr Color kPlume = Color::Hex(0xc8202e);  ///< his helmet's plume

// the robot
inline constexpr Color kCloakGrey = Color::Hex(0x3a4048);  ///< the robot's grey cloak
inline constexpr Color kCloakBrown = Color::Hex(0x6a4a30);  ///< its brown cloak
inline constexpr Color kRobotMetal = Color::Hex(0xb4bcc8);  ///< its metal
inline constexpr Color kRobotDark = Color::Hex(0x4a525c);  ///< its metal in shadow
inline constexpr Color kRobotRed = Color::Hex(0xff2a2a);  ///< its red eye and lamp
inline constexpr Color kRobotRedLight = Color::Hex(0xff8080);  ///< the light in the lamp
inline constexpr Color kRobotFace = Color::Hex(0x101418);  ///< the dark face under the cowl

// the two-headed worshipper
inline constexpr Color kTwoHeadsTunic = Color::Hex(0xa8432c);  ///< the two-headed worshipper's tunic
inline constexpr Color kTwoHeadsTunicLight = Color::Hex(0xd88a2a);  ///< its lighter half
inline constexpr Color kGingerHair = Color::Hex(0xd86a2a);  ///< the left head's ginger hair
inline constexpr Color kTannedSkin = Color::Hex(0xdcae88);  ///< the right head's tanned skin

// the virgin
inline constexpr Color kGownShade = Color::Hex(0xb8c4dc);  ///< the virgin's gown in shadow
inline constexpr Color kGownFold = Color::Hex(0xd0d8ea);  ///< its folds
inline constexpr Color kSash = Color::Hex(0x8fb8e8);  ///< the ribbon sash
inline constexpr Color kBlondeHair = Color::Hex(0xf0c458);  ///< her hair
inline constexpr Color kSandal = Color::Hex(0xc8a880);  ///< her sandals
inline constexpr Color kBlush = Color::Hex(0xff8a9a);  ///< her blush
inline constexpr Color kStem = Color::Hex(0x4c8a3a);  ///< the flower's stem
inline constexpr Color kFlowerRed = Color::Hex(0xe8304a);  ///< the red flower

}  // namespace df::palette
