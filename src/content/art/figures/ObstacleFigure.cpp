// The obstacle the false prophet sets at the altar.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintObstacle(const Pen& _pen, const Rig& _r) {
  const Build build{15.0f, 19.0f, 60.0f, 13.0f, 3.0f};
  Rig r = _r;
  r.arms = Arms::Down;  // a dummy's arms are a beam, and its post does not bend
  r.kneel = false;
  Body b = Layout(build, r);
  const Color wood = kPost, straw = kStraw, sack = kSack, rag = kScarecrowRag;
  // The post it is nailed to, stuck in the ground instead of feet.
  _pen.Part(Shape::RoundedRect({b.cx - 3.0f, kGround - 1.0f, 6.0f, b.shoulderY - kGround + 6.0f}, 1.0f), wood, 1.3f);
  _pen.Part(Shape::Ellipse({b.cx, kGround}, {8.0f, 2.5f}), kPostEarth, 1.0f);
  // A ragged robe with a torn, zigzag hem.
  b.hemY += 16.0f;
  const float c = b.cx;
  std::vector<Vector2> robe = {V(c - b.sh, b.shoulderY + 2), V(c + b.sh, b.shoulderY + 2), V(c + b.hem, b.hemY)};
  for (int i = 0; i < 6; ++i) {
    const float x = c + b.hem - (2.0f * b.hem) * (static_cast<float>(i) + 0.5f) / 6.0f;
    robe.push_back(V(x, b.hemY + (i % 2 == 0 ? -5.0f : 2.0f)));
  }
  robe.push_back(V(c - b.hem, b.hemY));
  _pen.PartV(Shape::Polygon(robe).Offset(1.5f), rag, Darker(rag, 0.35f));
  // A patch and straw poking out under the hem.
  for (int i = 0; i < 5; ++i) {
    const float x = c - 10.0f + 5.0f * static_cast<float>(i);
    _pen.Flat(Shape::Line({x, b.hemY}, {x + (i % 2 == 0 ? -2.0f : 2.0f), b.hemY - 7.0f}, 1.4f), straw);
  }
  _pen.Part(Shape::RoundedRect({c + 3.0f, b.shoulderY - 20.0f, 8.0f, 7.0f}, 1.0f), kScarecrowPatch, 1.0f);
  // The cross-beam for arms, straw tufts for hands.
  const float beamY = b.shoulderY - 4.0f + (r.arms == Arms::Down ? 0.0f : 0.0f);
  _pen.Part(Shape::RoundedRect({c - b.sh - 14.0f, beamY - 2.5f, 2.0f * b.sh + 28.0f, 5.0f}, 1.0f), wood, 1.3f);
  _pen.Part(Shape::RoundedRect({c - b.sh - 6.0f, beamY - 4.5f, 2.0f * b.sh + 12.0f, 9.0f}, 3.0f), Darker(rag, 0.08f), 1.3f);
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 end{c + s * (b.sh + 14.0f), beamY};
    for (int k = -2; k <= 2; ++k) {
      const float a = (s > 0 ? 0.0f : 180.0f) + 16.0f * static_cast<float>(k);
      _pen.Flat(Shape::Line(end, end + Vector2{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)} * 7.0f, 1.6f), straw);
    }
    _pen.Part(Shape::Circle(end, 2.5f), Darker(straw, 0.15f), 0.8f);
    _pen.Flat(Shape::Line({end.x - s * 4.0f, beamY - 3.0f}, {end.x - s * 4.0f, beamY + 3.0f}, 1.2f), kTimber);
  }
  // The sack head: stitched X eyes, a stitched grin, a straw hat.
  const Vector2 h = b.head;
  _pen.Part(Shape::Circle(h, b.headR).Union(Shape::Polygon({V(h.x - 4, h.y - b.headR + 2), V(h.x + 4, h.y - b.headR + 2), V(h.x + 2, h.y - b.headR - 4),
                                                             V(h.x - 2, h.y - b.headR - 4)})),
            sack);
  _pen.Flat(Shape::Line({h.x - 5.0f, h.y - b.headR - 1.0f}, {h.x + 5.0f, h.y - b.headR - 1.0f}, 1.4f), kTimber);
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 e{h.x + s * 5.0f, h.y + 1.5f};
    const float k = r.scared ? 3.2f : 2.5f;
    _pen.Ink(Shape::Line(e + Vector2{-k, -k}, e + Vector2{k, k}, 1.6f));
    _pen.Ink(Shape::Line(e + Vector2{-k, k}, e + Vector2{k, -k}, 1.6f));
  }
  _pen.Ink(Shape::Line({h.x - 6.0f, h.y - 6.0f}, {h.x + 6.0f, h.y - 6.0f}, 1.2f));
  for (int i = 0; i < 5; ++i) {
    const float x = h.x - 5.0f + 2.5f * static_cast<float>(i);
    _pen.Ink(Shape::Line({x, h.y - 8.0f}, {x, h.y - 4.0f}, 0.9f));
  }
  // Straw hat.
  _pen.Part(Shape::Ellipse({h.x, h.y + b.headR - 2.0f}, {b.headR + 7.0f, 3.0f}), straw, 1.2f);
  _pen.Part(Shape::RoundedRect({h.x - 8.0f, h.y + b.headR - 2.0f, 16.0f, 9.0f}, 3.5f), straw, 1.2f);
  _pen.Flat(Shape::Line({h.x - 8.0f, h.y + b.headR + 1.0f}, {h.x + 8.0f, h.y + b.headR + 1.0f}, 2.0f), kHatBand);
  for (const float s : {-1.0f, 1.0f}) {
    _pen.Flat(Shape::Line({h.x + s * b.headR, h.y - 2.0f}, {h.x + s * (b.headR + 4.0f), h.y - 5.0f}, 1.3f), straw);
  }
  return b;
}

}  // namespace df::minion_art
