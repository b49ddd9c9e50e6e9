// The fear guillotine's pictures: the frame and its blade, the executioner and the soul that
// flies from a sacrifice.

#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

namespace machine_art {
namespace {

// --- fear guillotine -----------------------------------------------------------------------------

/// The blade with its left edge at _x (the guillotine's is at 55) and its lowest point at _y.
Shape BladeShape(float _x, float _y) {
  // The cutting edge slants; a heavy iron weight rides on top.
  return Shape::Polygon({V(_x, _y), V(_x + 60, _y + 16), V(_x + 60, _y + 36), V(_x, _y + 36)});
}

void PaintBlade(const Pen& _pen, float _x, float _y, bool _bloody) {
  const Shape blade = BladeShape(_x, _y);
  _pen.p.Fill(_pen.T(blade), Paint::Linear({_x, _y + 36}, {_x + 60, _y}, {{0.0f, kSteelBright}, {0.5f, kSteel}, {1.0f, kSteelDark}}));
  _pen.p.Stroke(_pen.T(blade), 1.6f, kInk);
  _pen.Flat(Shape::Line({_x + 2, _y + 2.5f}, {_x + 58, _y + 17.5f}, 1.6f), Color::White().WithAlpha(0.85f));
  _pen.Part(Shape::RoundedRect({_x - 2, _y + 34, 64, 12}, 2.0f), kIronDark, 1.4f);
  for (const float dx : {5.0f, 55.0f}) _pen.Part(Shape::Circle({_x + dx, _y + 40}, 1.8f), kSteel, 0.6f);
  if (_bloody) {
    _pen.Flat(Shape::Polygon({V(_x, _y), V(_x + 60, _y + 16), V(_x + 60, _y + 24), V(_x + 45, _y + 18), V(_x + 35, _y + 22), V(_x + 19, _y + 10),
                              V(_x + 7, _y + 12), V(_x, _y + 6)}),
              kBloodDark);
    for (const float dx : {15.0f, 41.0f}) _pen.Flat(Shape::Circle({_x + dx, _y + dx * 0.27f - 4.0f}, 2.2f), kBloodDark);
  }
}

/// _bladeY: bottom of the blade (high 132, low 66; 0 none); _closed adds chains; _bloody, blood.
void PaintGuillotine(Painter& _p, float _bladeY, bool _closed, bool _bloody, bool _falling) {
  GroundShadow(_p, {85, kFloor}, 72.0f);
  const Pen pen{_p, false, 0.0f, {}, {}};
  // A wooden scaffold base with planks and a step.
  pen.PartV(Shape::RoundedRect({18, kFloor, 134, 26}, 3.0f), kWood, kWoodDark, 1.8f);
  for (const float x : {52.0f, 85.0f, 118.0f}) pen.Ink(Shape::Line({x, kFloor + 2}, {x, kFloor + 24}, 1.0f), 0.5f);
  pen.Part(Shape::RoundedRect({14, kFloor + 24, 142, 6}, 2.0f), Lighter(kWood, 0.1f), 1.4f);
  // Two tall posts with grooves for the blade.
  for (const float x : {38.0f, 118.0f}) {
    pen.PartV(Shape::RoundedRect({x, 40, 14, 148}, 2.0f), Lighter(kWood, 0.1f), kWoodDark, 1.8f);
    pen.Ink(Shape::Line({x + (x < 85 ? 12.0f : 2.0f), 64}, {x + (x < 85 ? 12.0f : 2.0f), 182}, 1.4f), 0.7f);
  }
  // The crossbar with a skull on top.
  pen.PartV(Shape::RoundedRect({28, 182, 114, 13}, 3.0f), Lighter(kWood, 0.12f), kWoodDark, 1.8f);
  Marks::Skull(_p, {74, 180, 22, 22});
  // The lunette: two boards with a round hole for the neck.
  pen.PartV(Shape::RoundedRect({52, 42, 66, 24}, 2.0f).Subtract(Shape::Circle({85, 54}, 9.0f)), Lighter(kWood, 0.05f), kWoodDark, 1.6f);
  pen.Ink(Shape::Line({52, 54}, {76, 54}, 1.2f), 0.7f);
  pen.Ink(Shape::Line({94, 54}, {118, 54}, 1.2f), 0.7f);
  pen.Flat(Shape::Circle({85, 54}, 9.0f), kLunetteHole);
  // The rope over a pulley down to a cleat on the right post.
  pen.Part(Shape::Circle({85, 176}, 4.5f), kIronDark, 1.0f);
  if (_bladeY > 0.0f) pen.Flat(Shape::Line({85, _bladeY + 46}, {85, 176}, 1.6f), kRope);
  pen.Flat(Shape::Polyline({V(89, 177), V(132, 177), V(132, 84)}, 1.6f), kRope);
  pen.Part(Shape::RoundedRect({128, 80, 9, 5}, 1.5f), kIronDark, 0.8f);
  if (_falling) {
    for (const float x : {64.0f, 85.0f, 106.0f}) pen.Flat(Shape::Line({x, _bladeY + 52}, {x, _bladeY + 80}, 1.6f), Color::White().WithAlpha(0.6f));
  }
  if (_bladeY > 0.0f) PaintBlade(pen, 55.0f, _bladeY, _bloody);
  if (_closed) {
    // Chains across the posts, locked.
    for (int i = 0; i < 7; ++i) {
      const float x = 46.0f + 13.0f * static_cast<float>(i);
      pen.p.Stroke(Shape::Ellipse({x, 120.0f - std::sin(static_cast<float>(i) / 6.0f * kPi) * 8.0f}, {6.0f, 3.0f}), 2.0f, kRivet);
    }
    pen.Part(Shape::RoundedRect({79, 100, 12, 10}, 2.0f), kBrass, 1.1f);
    pen.p.Stroke(Shape::Arc({85, 110}, 4.0f, 0, 180, 2.0f), 2.0f, kRivet);
  }
  if (_bloody) {
    pen.Flat(Shape::Ellipse({85, kFloor + 29}, {22, 3.5f}), kBloodPool);
    for (const float x : {70.0f, 92.0f}) Marks::Drop(_p, {x - 4, _bladeY - 16, 8, 11}, kBlood);
  }
}

/// Executioner: _pull 0 none (axe on the shoulder), 1..3 hands high to low; _kneel defeated.
void PaintExecutioner(Painter& _p, int _pull, bool _kneel, float _lift) {
  GroundShadow(_p, {40, 4}, 26.0f, 4.0f);
  const Pen pen{_p, false, 0.0f, {}, {0.0f, _lift}};
  const float drop = _kneel ? 22.0f : 0.0f;
  const Color hood = kHood, leather = kLeatherDark, skin = kExecutionerSkin;
  if (_kneel) {
    pen.Part(Shape::RoundedRect({20, 4, 40, 16}, 6.0f), kCharcoal, 1.6f);  // knees on the ground
    // The axe dropped beside him.
    pen.Part(Shape::Line({58, 6}, {78, 14}, 3.0f), kWood, 1.0f);
    pen.Part(Shape::Polygon({V(70, 4), V(80, 22), V(78, 8)}).Offset(2.0f), kSteel, 1.2f);
  } else {
    for (const float x : {30.0f, 50.0f}) {
      pen.Part(Shape::RoundedRect({x - 6, 8, 12, 34}, 4.0f), kCharcoal, 1.5f);
      pen.Part(Shape::RoundedRect({x - 8, 3, 16, 9}, 3.0f), leather, 1.3f);
    }
  }
  // A broad bare belly and chest, a leather belt with a skull buckle.
  const float by = 40.0f - drop;
  pen.Part(Shape::Ellipse({40, by + 16}, {21.0f, 22.0f}), skin, 1.8f);
  pen.Flat(Shape::Ellipse({40, by + 28}, {3.5f, 2.0f}), Darker(skin, 0.25f));
  pen.Part(Shape::RoundedRect({19, by - 2, 42, 9}, 3.0f), leather, 1.3f);
  pen.Part(Shape::Circle({40, by + 2.5f}, 4.0f), kSteel, 1.0f);
  pen.Ink(Shape::Circle({38.5f, by + 3}, 0.8f));
  pen.Ink(Shape::Circle({41.5f, by + 3}, 0.8f));
  // The black hood, pointed, with eye holes.
  const Vector2 h{40, by + 46};
  const Shape hoodShape = Shape::Circle(h, 12.0f).Union(Shape::Polygon({h + Vector2{-10, 4}, h + Vector2{0, 24}, h + Vector2{10, 4}})).Union(Shape::Ellipse(h + Vector2{0, -9}, {14, 5}));
  pen.Part(hoodShape, hood, 1.6f);
  for (const float s : {-1.0f, 1.0f}) {
    pen.Flat(Shape::Ellipse(h + Vector2{s * 4.5f, 1.0f}, {3.2f, 2.2f}), kEyeHole);
    pen.Glow(Shape::Circle(h + Vector2{s * 4.5f, 1.0f}, 1.2f), kEmber.WithAlpha(0.9f), 2.0f);
    pen.Light(Shape::Circle(h + Vector2{s * 4.5f, 1.0f}, 1.1f), kExecutionerEyeLight);
  }
  // Arms.
  const Vector2 sl{22, by + 30}, sr{58, by + 30};
  if (_pull > 0 && !_kneel) {
    const float hy = by + 64.0f - 14.0f * static_cast<float>(_pull - 1);
    pen.Flat(Shape::Line({40, 120}, {40, hy - 10}, 1.8f), kRope);  // the rope
    for (const Vector2 s : {sl, sr}) {
      const Vector2 hand{40.0f + (s.x < 40 ? -3.0f : 3.0f), hy - (s.x < 40 ? 0.0f : 7.0f)};
      pen.Part(Shape::Polyline({s, Vector2{s.x + (s.x < 40 ? -6.0f : 6.0f), (s.y + hand.y) * 0.5f}, hand}, 9.0f), skin, 1.5f);
      pen.Part(Shape::Circle(hand, 4.5f), leather, 1.2f);
    }
  } else if (_kneel) {
    for (const Vector2 s : {sl, sr}) {
      const Vector2 hand{s.x + (s.x < 40 ? -4.0f : 4.0f), by + 4};
      pen.Part(Shape::Polyline({s, hand}, 9.0f), skin, 1.5f);
      pen.Part(Shape::Circle(hand, 4.5f), leather, 1.2f);
    }
  } else {
    // The great axe on the right shoulder.
    const Vector2 hr{62, by + 12}, top{58, by + 66};
    pen.Part(Shape::Polyline({sl, Vector2{14, by + 16}, Vector2{18, by + 4}}, 9.0f), skin, 1.5f);
    pen.Part(Shape::Circle({18, by + 4}, 4.5f), leather, 1.2f);
    pen.Part(Shape::Line(hr + Vector2{0, -6}, top + Vector2{0, 4}, 3.6f), kWood, 1.1f);
    // A broad bearded axe head: a curved edge on the left, a socket on the haft.
    const Shape head = Shape::Polygon({top + Vector2{2, 6}, top + Vector2{-6, 8}, top + Vector2{-14, 14}, top + Vector2{-19, 6},
                                       top + Vector2{-20, -4}, top + Vector2{-16, -12}, top + Vector2{-8, -6}, top + Vector2{2, -4}})
                           .Offset(1.0f);
    pen.p.Fill(pen.T(head), Paint::Linear(top + Vector2{-20, 10}, top + Vector2{2, -8}, kSteelBright, kSteelDark));
    pen.p.Stroke(pen.T(head), 1.5f, kInk);
    pen.Flat(Shape::Polyline({top + Vector2{-13, 12.5f}, top + Vector2{-18.5f, 5}, top + Vector2{-19, -4}, top + Vector2{-15.5f, -10.5f}}, 1.4f), Color::White().WithAlpha(0.8f));
    pen.Part(Shape::Polyline({sr, Vector2{66, by + 22}, hr}, 9.0f), skin, 1.5f);
    pen.Part(Shape::Circle(hr, 4.5f), leather, 1.2f);
  }
}

void PaintFlyingSoul(Painter& _p, int _frame) {
  const float wag[3] = {0.0f, 3.0f, -3.0f};
  const Vector2 c{25, 25};
  // A round ghostly head trailing a tapering wisp down to the left.
  const Shape soul = Shape::Circle(c, 9.0f)
                         .Union(Shape::Polygon({c + Vector2{-6.5f, 6.5f}, V(14, 12 + wag[_frame % 3]), V(6, 6 + wag[_frame % 3] * 0.4f), V(10, 11), c + Vector2{6.5f, -6.5f}}).Offset(1.0f));
  _p.Shadow(soul, kSoulGlow.WithAlpha(0.7f), 4.0f);
  _p.Fill(soul, Paint::Radial(c, 20.0f, {{0.0f, kSoulCore}, {0.5f, kSoulPink.WithAlpha(0.9f)}, {1.0f, kBloodSign.WithAlpha(0.3f)}}));
  for (const float s : {-1.0f, 1.0f}) _p.Fill(Shape::Ellipse(c + Vector2{s * 3.2f + 1.0f, 1.5f}, {1.6f, 2.4f}), kMaroon);
  _p.Fill(Shape::Ellipse(c + Vector2{1.0f, -3.5f}, {1.8f, 1.4f}), kMaroon);
}

}  // namespace
}  // namespace machine_art

// --- fear guillotine -----------------------------------------------------------------------------

std::vector<const Sprite*> GuillotineFrames(ArtLibrary& _art, GuillotinePose _pose) {
  using namespace machine_art;
  const Vector2 size = MachineSize(2);
  std::vector<const Sprite*> frames;
  auto add = [&](int _f, float _y, bool _closed, bool _bloody, bool _falling) {
    frames.push_back(_art.Draw(MachineName("Guillotine", static_cast<int>(_pose), _f), size,
                               [=](Painter& _p) { PaintGuillotine(_p, _y, _closed, _bloody, _falling); }));
  };
  switch (_pose) {
    case GuillotinePose::Closed: add(0, 66.0f, true, false, false); break;
    case GuillotinePose::Falling:
      add(0, 132.0f, false, false, false);
      add(1, 102.0f, false, false, true);
      add(2, 66.0f, false, false, true);
      break;
    case GuillotinePose::Bloody:
      add(0, 66.0f, false, true, false);
      add(1, 67.5f, false, true, false);
      break;
    case GuillotinePose::Reopen:
      add(0, 80.0f, false, true, false);
      add(1, 104.0f, false, false, false);
      add(2, 128.0f, false, false, false);
      break;
    default: add(0, 132.0f, false, false, false); break;
  }
  return frames;
}

const Sprite* GuillotineBack(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("GuillotineBack", MachineSize(2), [](Painter& _p) { PaintGuillotine(_p, 0.0f, false, false, false); });
}

Vector2 GuillotineBladeSpot(float _drop) {
  using namespace machine_art;
  // The blade picture's lower-left corner on the guillotine pictures, from high (0) to low (1).
  return {45.0f, 132.0f + (66.0f - 132.0f) * Clamp01(_drop)};
}

const Sprite* GuillotineBlade(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("GuillotineBlade", {80, 46}, [](Painter& _p) {
    const Pen pen{_p, false, 0.0f, {}, {}};
    PaintBlade(pen, 10.0f, 0.0f, false);
  });
}

std::vector<const Sprite*> ExecutionerFrames(ArtLibrary& _art, ExecutionerPose _pose) {
  using namespace machine_art;
  std::vector<const Sprite*> frames;
  auto add = [&](int _f, int _pull, bool _kneel, float _lift) {
    frames.push_back(_art.Draw(MachineName("Executioner", static_cast<int>(_pose), _f), {80, 120},
                               [=](Painter& _p) { PaintExecutioner(_p, _pull, _kneel, _lift); }));
  };
  switch (_pose) {
    case ExecutionerPose::Pull:
      add(0, 1, false, 0.0f);
      add(1, 2, false, -1.0f);
      add(2, 3, false, -2.0f);
      break;
    case ExecutionerPose::Defeated: add(0, 0, true, 0.0f); break;
    default:
      add(0, 0, false, 0.0f);
      add(1, 0, false, 1.0f);
      break;
  }
  return frames;
}

std::vector<const Sprite*> FlyingSoulFrames(ArtLibrary& _art) {
  using namespace machine_art;
  std::vector<const Sprite*> frames;
  for (int f = 0; f < 3; ++f) frames.push_back(_art.Draw(MachineName("FlyingSoul", f), {40, 40}, [f](Painter& _p) { PaintFlyingSoul(_p, f); }));
  return frames;
}

}  // namespace df
