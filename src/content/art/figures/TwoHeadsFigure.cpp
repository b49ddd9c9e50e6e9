// The worshipper with two heads.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintTwoHeads(const Pen& _pen, const Rig& _r) {
  const Build build{18.0f, 25.0f, 56.0f, 11.5f, 1.0f};
  Body b = Layout(build, _r);
  const Color tunic = kTwoHeadsTunic, tunic2 = kTwoHeadsTunicLight;
  if (!_r.kneel) Feet(_pen, b);
  _pen.PartV(Robe(b), tunic, Darker(tunic, 0.3f));
  // Harlequin halves: the right side in the second colour.
  _pen.p.Fill(_pen.T(Robe(b).Offset(-1.6f).Intersect(Shape::RoundedRect({b.cx, 0.0f, 40.0f, 120.0f}))),
              Paint::Vertical(b.hemY, b.shoulderY, _pen.C(Darker(tunic2, 0.3f)), _pen.C(tunic2)));
  _pen.Ink(Shape::Line({b.cx, b.shoulderY + 3.0f}, {b.cx, b.hemY + 1.0f}, 1.2f), 0.7f);
  for (int i = 0; i < 3; ++i) {
    _pen.Part(Shape::Circle({b.cx - 5.0f, b.shoulderY - 10.0f - 9.0f * static_cast<float>(i)}, 1.7f), kCrownGold, 0.7f);
  }
  // Two necks, two heads: one merry with a tuft, one grumpy and bald.
  const Vector2 hl = b.head + Vector2{-11.5f, -1.0f}, hr = b.head + Vector2{11.5f, 1.5f};
  _pen.Part(Shape::RoundedRect({hl.x - 3.5f, b.shoulderY - 2.0f, 7.0f, 8.0f}, 2.0f), kSkin, 1.0f);
  _pen.Part(Shape::RoundedRect({hr.x - 3.5f, b.shoulderY - 2.0f, 7.0f, 8.0f}, 2.0f), kSkin, 1.0f);
  BareHead(_pen, hl, b.headR, kSkin, _r.scared);
  _pen.Part(Shape::Polygon({V(hl.x - 4, hl.y + b.headR - 2), V(hl.x - 1, hl.y + b.headR + 6), V(hl.x + 1, hl.y + b.headR - 1),
                            V(hl.x + 4, hl.y + b.headR + 5), V(hl.x + 5, hl.y + b.headR - 3)}),
            kGingerHair, 1.0f);
  BareHead(_pen, hr, b.headR, kTannedSkin, _r.scared);
  if (!_r.scared) {
    // The right head frowns.
    _pen.Ink(Shape::Line({hr.x - 6.5f, hr.y + 5.5f}, {hr.x - 1.5f, hr.y + 3.5f}, 1.5f));
    _pen.Ink(Shape::Line({hr.x + 6.5f, hr.y + 5.5f}, {hr.x + 1.5f, hr.y + 3.5f}, 1.5f));
    _pen.Flat(Shape::Arc({hr.x, hr.y - 6.5f}, 3.5f, 30.0f, 150.0f, 1.6f), kSkin);
    _pen.Ink(Shape::Arc({hr.x, hr.y - 7.0f}, 3.5f, 30.0f, 150.0f, 1.3f));
  }
  Arms2(_pen, b, tunic, kSkin);
  b.headR += 8.0f;
  return b;
}

}  // namespace df::minion_art
