// The virgin with her flowers.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintVirgin(const Pen& _pen, const Rig& _r) {
  const Build build{11.0f, 23.0f, 60.0f, 13.0f, 3.0f};
  const Body b = Layout(build, _r);
  const Color dress = kErmine, shade = kGownShade, hair = kBlondeHair;
  // Long golden hair behind.
  _pen.Part(Shape::RoundedRect({b.head.x - b.headR - 3.5f, b.shoulderY - 22.0f, 2.0f * b.headR + 7.0f, b.head.y - b.shoulderY + 22.0f}, 9.0f),
            Darker(hair, 0.08f));
  if (!_r.kneel) Feet(_pen, b, kSandal);
  const Shape gown = Shape::Polygon({V(b.cx - b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh, b.shoulderY + 2.0f), V(b.cx + b.sh - 2.0f, b.shoulderY - 14.0f),
                                     V(b.cx + b.hem + 2.0f, b.hemY), V(b.cx - b.hem - 2.0f, b.hemY), V(b.cx - b.sh + 2.0f, b.shoulderY - 14.0f)})
                         .Offset(2.5f);
  _pen.PartV(gown, dress, shade);
  Folds(_pen, b, kGownFold, 3);
  // Ribbon sash under the chest.
  _pen.Part(Shape::RoundedRect({b.cx - b.sh, b.shoulderY - 13.0f, 2.0f * b.sh, 3.2f}, 1.5f), kSash, 0.9f);
  BareHead(_pen, b.head, b.headR, kFairSkin, _r.scared);
  if (!_r.scared) {
    for (const float s : {-1.0f, 1.0f}) {
      _pen.Flat(Shape::Ellipse({b.head.x + s * 7.5f, b.head.y - 3.5f}, {2.5f, 1.6f}), kBlush.WithAlpha(0.6f));
    }
  }
  _pen.Part(Shape::Arc(b.head, b.headR, 15.0f, 165.0f, 6.0f), hair, 1.0f);
  // Crown of little flowers.
  const Color petals[5] = {kPetalPink, Color::White(), kPetalYellow, kPetalPink, Color::White()};
  for (int i = 0; i < 5; ++i) {
    const float a = (150.0f - 30.0f * static_cast<float>(i)) * kDeg2Rad;
    const Vector2 at = b.head + Vector2{std::cos(a), std::sin(a)} * (b.headR + 1.5f);
    _pen.Part(Shape::Circle(at, 2.8f), petals[i], 0.9f);
    _pen.Flat(Shape::Circle(at, 1.0f), kPetalYellow);
  }
  Arms2(_pen, b, dress, kFairSkin, 7.0f);
  // A big red flower held at the chest (or in the raised hand).
  const Vector2 f = _r.arms == Arms::Down ? b.handR + Vector2{0.0f, 9.0f} : (_r.arms == Arms::Together ? Vector2{b.cx, b.handL.y + 11.0f} : b.handR + Vector2{3.0f, 6.0f});
  _pen.Part(Shape::Line(b.handR, f, 1.6f), kStem, 0.6f);
  for (int i = 0; i < 5; ++i) {
    const float a = (90.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
    _pen.Part(Shape::Circle(f + Vector2{std::cos(a), std::sin(a)} * 3.2f, 2.8f), kFlowerRed, 0.9f);
  }
  _pen.Flat(Shape::Circle(f, 2.0f), kPetalYellow);
  if (_r.arms == Arms::Down) Hand(_pen, b.handR, _pen.stone ? dress : kFairSkin);
  return b;
}

}  // namespace df::minion_art
