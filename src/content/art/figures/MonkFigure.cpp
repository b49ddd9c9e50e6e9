// The monk.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintMonk(const Pen& _pen, const Rig& _r) {
  const Build build{14.0f, 23.0f, 60.0f, 14.0f, 2.0f};
  const Body b = Layout(build, _r);
  const Color habit = kHabit;
  // The cowl folded down behind the neck.
  _pen.Part(Shape::Ellipse({b.cx, b.shoulderY + 3.0f}, {b.sh + 4.0f, 7.5f}), Darker(habit, 0.1f));
  if (!_r.kneel) Feet(_pen, b, kLeather);
  _pen.PartV(Robe(b), habit, Darker(habit, 0.35f));
  Folds(_pen, b, habit, 3);
  // White cord belt with knotted ends.
  const float belt = b.shoulderY - 22.0f;
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, belt - 1.6f, 2.0f * b.sh + 5.0f, 3.2f}, 1.6f), kCord, 0.9f);
  _pen.Part(Shape::Line({b.cx - 5.0f, belt}, {b.cx - 7.0f, belt - 16.0f}, 2.2f), kCord, 0.8f);
  for (int k = 0; k < 2; ++k) _pen.Part(Shape::Circle({b.cx - 5.5f - 0.5f * k, belt - 6.0f - 6.0f * k}, 1.8f), kCord, 0.8f);
  // Tonsured head: bald crown, a ring of hair, a round face.
  BareHead(_pen, b.head, b.headR, kSkin, _r.scared);
  _pen.Part(Shape::Arc(b.head, b.headR - 1.5f, -25.0f, 205.0f, 4.2f).Intersect(Shape::RoundedRect(
                {b.head.x - 20.0f, b.head.y + 2.0f, 40.0f, 30.0f})),
            kTonsure, 1.0f);
  _pen.Light(Shape::Ellipse({b.head.x - 3.0f, b.head.y + b.headR * 0.72f}, {4.0f, 2.0f}), Color::White().WithAlpha(0.5f));
  // Rosary of beads round the neck with a wooden cross on the chest.
  const Vector2 cross{b.cx, b.shoulderY - 14.0f};
  for (int i = 0; i <= 8; ++i) {
    const float a = (200.0f + 140.0f * static_cast<float>(i) / 8.0f) * kDeg2Rad;
    const Vector2 at{b.cx + std::cos(a) * (b.sh - 3.0f), b.shoulderY + 2.0f + std::sin(a) * 12.0f};
    _pen.Part(Shape::Circle(at, 1.5f), kRosary, 0.6f);
  }
  _pen.Part(Shape::RoundedRect({cross.x - 1.6f, cross.y - 7.0f, 3.2f, 12.0f}, 0.6f)
                .Union(Shape::RoundedRect({cross.x - 4.5f, cross.y, 9.0f, 3.2f}, 0.6f)),
            kWoodenCross, 1.0f);
  Arms2(_pen, b, Darker(habit, 0.08f), kSkin, 9.5f);
  return b;
}

}  // namespace df::minion_art
