#pragma once
// MinionArt: the worshippers' pictures — a body per kind, look and pose (the frames the minion's
// body animation cycles), the soul each kind releases, and small heads for icons and buttons.
// Every picture is painted the first time it is asked for and kept by the art library, so a
// stage only pays for the kinds it shows.
//
// Kinds are the minion type values (this library sits below the game): 0 Generic,
// 1 PremiumHunchback, 2 PremiumMonk, 3 PremiumTwoHeads, 4 PremiumSoldier, 5 PremiumPriestess,
// 6 PremiumRock, 7 PremiumVirgin, 8 PremiumKing, 9 PremiumGasMask, 10 Obstacle (a straw effigy the
// false prophet plants), 11 Terminator (a robot hidden under a robe). A kind or look out of range
// paints as the nearest valid one.
//
//   for (const Sprite* s : MinionPoseFrames(art, 4, 0, MinionPose::Intro)) frames.push_back(s);

#include <vector>

#include "content/art/ArtLibrary.h"

namespace df {

/// Body poses, in the order of the minion animation ids.
enum class MinionPose : int { Idle = 0, IdleOutline, Intro, Collect, Scared, ScaredOutline, Pray, Petrified, MAX };
inline constexpr int kMinionKinds = 12;

/// Looks per kind: 3 for kind 0 (robe colour, hood and build), 2 for kind 11, 1 for the others.
int MinionLookCount(int _kind);
/// The pictures of one pose, every one of MinionBodySize(), feet on the same ground line:
/// Idle 2 frames (breathing), IdleOutline 2 (the same with a bright outline glow), Intro 4 (the
/// walk cycle), Collect 2 (paying: arms up, coins), Scared 2 (trembling), ScaredOutline 2,
/// Pray 2 (kneeling, hands together, halo), Petrified 1 (grey stone with cracks).
std::vector<const Sprite*> MinionPoseFrames(ArtLibrary& _art, int _kind, int _look, MinionPose _pose);
/// Size in layout units of every body picture: 90 x 120 (feet about 8 units above the bottom).
Vector2 MinionBodySize();
/// The soul a kind releases (drag cursor, flying souls): a ghostly flame in the kind's colour with
/// its mark, 64 x 64.
const Sprite* MinionSoul(ArtLibrary& _art, int _kind);
/// Small head picture of the kind (requirement icons, info units, contractor buttons), 48 x 48.
const Sprite* MiniMinion(ArtLibrary& _art, int _kind);
/// Scared head picture of the kind, 48 x 48.
const Sprite* ScaredMinion(ArtLibrary& _art, int _kind);

}  // namespace df
