#pragma once
// PlagueIconArt: the badge of each plague, shown by the briefing next to the plague's name. Every
// badge is the same dark disc in a rim of the plague's colour with an emblem of its own shape, so
// that the plagues are told apart by outline as much as by hue:
//
//   0 the flies        three flies with veined wings on a looping flight path
//   1 bloody rain      a storm cloud shedding blood drops
//   2 false prophet    a robed figure with a golden mask, arms raised, under a false halo
//   3 nature's boon    a sprout with two broad leaves and a blossom
//   4 deathly fog      a skull sinking into bands of fog
//   5 robots           a robot's head with an antenna and a lit fuse about to blow
//   6 volcanic heat    a volcano spewing lava and embers
//   7 meteors          two burning stones falling with their trails
//   8 darkness         an eclipse with pale eyes and reaching fingers
//
// 88 × 88 units each, painted once on first use.

#include "content/art/ArtLibrary.h"

namespace df {

/// Number of plague badges (one per plague, indexed like the plague type).
constexpr int kPlagueBadges = 9;

/// The badge of plague _plague (0 .. kPlagueBadges − 1); any other value paints the darkness.
const Sprite* PlagueBadge(ArtLibrary& _art, int _plague);

}  // namespace df
