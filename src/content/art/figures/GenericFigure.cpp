// The plain worshipper in three robes and hoods.

#include <algorithm>
#include <cmath>

#include "content/art/figures/FigureKit.h"

namespace df::minion_art {

namespace {

struct GenericLook {
  Color robe;
  Color hood;
  int style;
  Build build;
};

GenericLook GenericLookOf(int _look) {
  switch (_look) {
    case 1: return {kRobeGreen, kHoodGreen, 1, {11.5f, 20.0f, 66.0f, 13.0f, 3.0f}};
    case 2: return {kRobeBlue, kHoodBlue, 2, {15.5f, 26.0f, 58.0f, 14.5f, 2.0f}};
    default: return {kRobePurple, kHoodPurple, 0, {13.0f, 22.0f, 62.0f, 14.0f, 3.0f}};
  }
}

}  // namespace

Body PaintGeneric(const Pen& _pen, const Rig& _r, int _look) {
  const GenericLook g = GenericLookOf(_look);
  const Body b = Layout(g.build, _r);
  if (!_r.kneel) Feet(_pen, b);
  _pen.PartV(Robe(b), g.robe, Darker(g.robe, 0.3f));
  Folds(_pen, b, g.robe);
  // A rope belt.
  const float belt = b.shoulderY - 20.0f;
  _pen.Part(Shape::RoundedRect({b.cx - b.sh - 2.5f, belt - 2.0f, 2.0f * b.sh + 5.0f, 4.0f}, 2.0f), kBeltTan, 1.0f);
  _pen.Part(Shape::Polyline({V(b.cx + 4.0f, belt), V(b.cx + 6.0f, belt - 11.0f)}, 2.4f), kBeltTan, 0.9f);
  HoodedHead(_pen, b, g.hood, kSkin, g.style, _r.scared);
  Arms2(_pen, b, Darker(g.robe, 0.08f), kSkin);
  return b;
}

}  // namespace df::minion_art
