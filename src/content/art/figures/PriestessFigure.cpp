// The priestess.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintPriestess(const Pen& _pen, const Rig& _r) {
  const Build build{11.5f, 25.0f, 62.0f, 12.5f, 4.0f};
  const Body b = Layout(build, _r);
  const Color robe = kPriestessRobe, trim = kCrownGold, hair = kPriestessHair;
  // Long black hair falls behind the shoulders.
  _pen.Part(Shape::RoundedRect({b.head.x - b.headR - 3.0f, b.shoulderY - 18.0f, 2.0f * b.headR + 6.0f, b.head.y - b.shoulderY + 18.0f}, 8.0f),
            hair);
  if (!_r.kneel) Feet(_pen, b);
  // A bell-shaped gown sweeping the ground.
  const Shape gown = Shape::Polygon({V(b.cx - b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh - 1.0f, b.shoulderY - 20.0f),
                                     V(b.cx + b.hem + 3.0f, b.hemY), V(b.cx - b.hem - 3.0f, b.hemY), V(b.cx - b.sh + 1.0f, b.shoulderY - 20.0f)})
                         .Offset(2.5f);
  _pen.PartV(gown, robe, Darker(robe, 0.4f));
  // Gold trim: the hem, a V down the front, a moon on the breast.
  _pen.Flat(Shape::Line({b.cx - b.hem, b.hemY + 2.5f}, {b.cx + b.hem, b.hemY + 2.5f}, 2.2f), trim);
  _pen.Flat(Shape::Polyline({V(b.cx - 6.0f, b.shoulderY + 2.0f), V(b.cx, b.shoulderY - 22.0f), V(b.cx + 6.0f, b.shoulderY + 2.0f)}, 1.8f), trim);
  _pen.Flat(Shape::Line({b.cx, b.shoulderY - 22.0f}, {b.cx, b.hemY + 3.0f}, 1.6f), trim);
  BareHead(_pen, b.head, b.headR, kRosySkin, _r.scared);
  // Dark lips and painted eyes.
  if (!_r.scared) _pen.Flat(Shape::Ellipse({b.head.x, b.head.y - 4.0f}, {2.4f, 1.2f}), kPriestessLips);
  // Hair framing the face.
  _pen.Part(Shape::Arc(b.head, b.headR, 20.0f, 160.0f, 5.5f), hair, 1.0f);
  // Crescent-moon head-dress with a gem.
  const Vector2 m{b.head.x, std::min(b.head.y + b.headR + 5.0f, 104.0f)};
  const Shape crescent = Shape::Circle(m, 10.0f).Subtract(Shape::Circle(m + Vector2{0.0f, 5.5f}, 8.5f));
  _pen.Glow(Shape::Circle(m, 9.0f), kWarmGlow.WithAlpha(0.35f), 4.0f);
  _pen.Part(crescent, kMoon, 1.2f);
  _pen.Part(Shape::RegularPolygon({m.x, m.y - 6.0f}, 3.0f, 4), kRuby, 0.9f);
  Arms2(_pen, b, Darker(robe, 0.1f), kRosySkin, 7.5f);
  return b;
}

}  // namespace df::minion_art
