// The worshipper in a gas mask.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

Body PaintGasMask(const Pen& _pen, const Rig& _r) {
  const Build build{14.5f, 20.0f, 62.0f, 14.0f, 2.0f};
  const Body b = Layout(build, _r);
  const Color coat = kGasCoat, rubber = kGasRubber, glass = kGasGlass;
  if (!_r.kneel) Feet(_pen, b, kGasBoots);
  _pen.PartV(Robe(b), coat, Darker(coat, 0.35f));
  // Trench coat: lapels, belt, double buttons.
  _pen.Flat(Shape::Polygon({V(b.cx - 7, b.shoulderY + 3), V(b.cx, b.shoulderY - 10), V(b.cx + 7, b.shoulderY + 3)}), Darker(coat, 0.3f));
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, b.shoulderY - 24.0f, 2.0f * b.sh + 5.0f, 4.0f}, 1.5f), kGasBelt, 1.0f);
  for (int i = 0; i < 2; ++i) {
    for (const float s : {-1.0f, 1.0f}) _pen.Part(Shape::Circle({b.cx + s * 4.0f, b.shoulderY - 14.0f - 13.0f * static_cast<float>(i)}, 1.4f), kGasButtons, 0.6f);
  }
  // The filter canister hangs at the hip, its hose goes up to the mask.
  const Vector2 can{b.cx + b.sh - 1.0f, b.shoulderY - 34.0f};
  const Vector2 h = b.head;
  _pen.Part(Shape::Polyline({V(h.x + 3, h.y - 11), V(h.x + 12, h.y - 22), V(can.x + 1, can.y + 6)}, 3.5f), kGasHose, 1.0f);
  for (int k = 0; k < 3; ++k) {
    const Vector2 at = Lerp(V(h.x + 5, h.y - 14), V(can.x + 1, can.y + 6), 0.25f * static_cast<float>(k + 1));
    _pen.Ink(Shape::Circle(at, 1.0f), 0.5f);
  }
  _pen.Part(Shape::RoundedRect({can.x - 4.0f, can.y - 5.0f, 8.0f, 11.0f}, 2.0f), kGasCanister, 1.1f);
  // Leather hood and the mask: two round goggles, a snout with a round filter.
  _pen.Part(Shape::Circle(h, b.headR + 1.5f), kGasHood);
  _pen.Part(Shape::Ellipse({h.x, h.y - 1.5f}, {b.headR - 0.5f, b.headR - 1.0f}), rubber);
  for (const float s : {-1.0f, 1.0f}) {
    const Vector2 g{h.x + s * 5.5f, h.y + 2.0f};
    _pen.Part(Shape::Circle(g, 4.8f), kGasGoggleRim, 1.2f);
    _pen.p.Fill(_pen.T(Shape::Circle(g, 3.4f)), Paint::Radial(g + Vector2{-1.0f, 1.0f}, 4.0f, _pen.C(Lighter(glass, 0.5f)), _pen.C(Darker(glass, 0.3f))));
    if (_r.scared) _pen.Ink(Shape::Circle(g, 1.1f));
    _pen.Light(Shape::Circle(g + Vector2{-1.4f, 1.4f}, 1.0f), Color::White().WithAlpha(0.9f));
  }
  const Vector2 snout{h.x, h.y - 8.0f};
  _pen.Part(Shape::RoundedRect({snout.x - 4.5f, snout.y - 3.0f, 9.0f, 7.0f}, 2.5f), kGasSnout, 1.1f);
  _pen.Part(Shape::Circle({snout.x, snout.y - 4.0f}, 4.2f), kGasFilter, 1.1f);
  for (int i = 0; i < 3; ++i) _pen.Ink(Shape::Line({snout.x - 2.2f, snout.y - 5.5f + 1.5f * static_cast<float>(i)}, {snout.x + 2.2f, snout.y - 5.5f + 1.5f * static_cast<float>(i)}, 0.6f), 0.7f);
  Arms2(_pen, b, Darker(coat, 0.05f), kGasGloves);
  return b;
}

}  // namespace df::minion_art
