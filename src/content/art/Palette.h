#pragma once
// The colours the pictures and the scene builders share, so that every screen speaks the same
// palette, and the named colours of the machines' and the worshippers' pictures.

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

}  // namespace df::palette
