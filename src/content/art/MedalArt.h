#pragma once
// MedalArt: the face of each medal, painted the same wherever a medal shows — the map's stage
// buttons and its count of golds, the time bar's marks, the briefing and the results. Each medal
// has its own outline and mark as well as its metal (the metals alone blur for some eyes): gold a
// round medal with a five-pointed star, silver a hexagon with a crescent, bronze a diamond with a
// ring.

#include "content/art/Painter.h"

namespace df {

/// Paints medal _medal (0 gold, 1 silver, 2 bronze; any other as bronze) with its shadow, centred
/// on _centre and _radius units from its centre to its corners; _lost paints it grey and cracked.
void PaintMedalFace(Painter& _p, int _medal, Vector2 _centre, float _radius, bool _lost = false);

}  // namespace df
