// The statues of the three machines, by level, and the flash of an upgrade.

#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

namespace machine_art {
namespace {

// --- statues -------------------------------------------------------------------------------------

/// Stone, bronze or gold by level.
Color StatueMaterial(int _level) {
  switch (_level) {
    case 2: return kBronze;
    case 3: return kGoldTrim;
    default: return kStone;
  }
}

void PaintStatue(Painter& _p, int _id, int _level, bool _affordable) {
  GroundShadow(_p, {48, 6}, 38.0f, 4.0f);
  const Pen pen{_p, false, 0.0f, {}, {}};
  const Color stone = kPlinth;
  // The plinth: a stepped base with the machine's sign on a plaque.
  pen.PartV(Shape::RoundedRect({12, 4, 72, 12}, 2.0f), Lighter(stone, 0.1f), Darker(stone, 0.35f), 1.6f);
  if (_level <= 0) {
    // A broken plinth: its top snapped off, rubble round it.
    pen.PartV(Shape::Polygon({V(20, 16), V(76, 16), V(76, 40), V(62, 46), V(52, 38), V(40, 50), V(20, 44)}), stone, Darker(stone, 0.35f), 1.6f);
    pen.Ink(Shape::Polyline({V(40, 48), V(44, 36), V(38, 26), V(44, 18)}, 1.2f), 0.8f);
    for (const Vector2 r : {V(8, 6), V(86, 8), V(80, 4)}) pen.Part(Shape::RegularPolygon(r, 4.0f, 5, r.x * 7.0f), stone, 1.0f);
    _p.Fill(Sign(_id, {48, 28}, 7.0f), SignColor(_id).WithAlpha(0.35f));
    return;
  }
  pen.PartV(Shape::RoundedRect({20, 16, 56, 30}, 2.0f), stone, Darker(stone, 0.35f), 1.6f);
  pen.PartV(Shape::RoundedRect({16, 44, 64, 7}, 2.0f), Lighter(stone, 0.15f), stone, 1.4f);
  const Color plaque = StatueMaterial(_level);
  pen.Part(Shape::RoundedRect({34, 22, 28, 18}, 3.0f), Darker(plaque, 0.2f), 1.2f);
  _p.Fill(Sign(_id, {48, 31}, 6.5f), Lighter(SignColor(_id), 0.2f));
  const Color m = _affordable ? Lighter(plaque, 0.2f) : plaque;
  const float grow = 1.0f + 0.14f * static_cast<float>(_level - 1);
  if (_level == 3) pen.Glow(Shape::Circle({48, 88}, 30.0f), kGlowGold.WithAlpha(0.35f), 16.0f);
  if (_id == 0) {
    // Fortune: a stack of coins under a great standing coin stamped with a skull.
    for (int i = 0; i < 3; ++i) pen.Part(Shape::Ellipse({48, 55.0f + 5.0f * static_cast<float>(i)}, {18.0f, 4.5f}), Darker(m, 0.1f), 1.2f);
    const Vector2 c{48, 68 + 16 * grow};
    if (_level >= 2) {
      for (const float s : {-1.0f, 1.0f}) {
        pen.Part(Shape::Polygon({c + Vector2{s * 10, 4}, c + Vector2{s * 38 * grow, 22}, c + Vector2{s * 34 * grow, 6}, c + Vector2{s * 30 * grow, -6}, c + Vector2{s * 10, -6}}).Offset(1.0f),
                 Lighter(m, 0.1f), 1.3f);
      }
    }
    pen.Part(Shape::Circle(c, 16.0f * grow), m, 1.6f);
    pen.p.Stroke(Shape::Circle(c, 12.5f * grow), 1.4f, Darker(m, 0.35f));
    pen.Flat(Shape::Circle(c + Vector2{0, 2}, 6.0f * grow).Union(Shape::RoundedRect({c.x - 3.5f * grow, c.y - 6 * grow, 7 * grow, 5 * grow}, 1.5f)), Darker(m, 0.4f));
    if (_level == 3) {
      pen.Part(Shape::Polygon({c + Vector2{-10, 17}, c + Vector2{10, 17}, c + Vector2{12, 30}, c + Vector2{5, 24}, c + Vector2{0, 32}, c + Vector2{-5, 24}, c + Vector2{-12, 30}}), kGoldTrim, 1.2f);
      pen.Part(Shape::Circle(c + Vector2{0, 22}, 2.2f), kRuby, 0.8f);
    }
  } else if (_id == 1) {
    // Faith: a hooded figure at prayer; a halo from bronze on, wings in gold.
    const float top = 52.0f + 50.0f * grow;
    if (_level == 3) {
      for (const float s : {-1.0f, 1.0f}) {
        pen.Part(Shape::Polygon({V(48 + s * 8, 88), V(48 + s * 40, 118), V(48 + s * 36, 96), V(48 + s * 30, 80), V(48 + s * 10, 72)}).Offset(1.0f), Lighter(m, 0.15f), 1.3f);
      }
    }
    pen.PartV(Shape::Polygon({V(34, 51), V(62, 51), V(56, top - 22), V(40, top - 22)}).Offset(3.0f), Lighter(m, 0.1f), Darker(m, 0.3f), 1.6f);
    pen.Part(Shape::Circle({48, top - 12}, 11.0f).Union(Shape::Polygon({V(38, top - 8), V(48, top + 4), V(58, top - 8)})), m, 1.6f);
    pen.Flat(Shape::Ellipse({48, top - 14}, {6.5f, 7.0f}), Darker(m, 0.55f));
    pen.Part(Shape::Ellipse({48, top - 32}, {4.0f, 7.0f}), Lighter(m, 0.1f), 1.2f);  // hands together
    if (_level >= 2) {
      pen.Glow(Shape::Ring({48, top + 4}, 10.0f, 2.0f), kGlowCream.WithAlpha(0.6f), 3.0f);
      pen.p.Stroke(Shape::Ellipse({48, top + 6}, {11.0f, 3.5f}), 2.4f, Lighter(m, 0.4f));
    }
  } else {
    // Fear: a skull on a short column; horns from bronze on; gold with ruby eyes at the top.
    pen.PartV(Shape::RoundedRect({38, 51, 20, 22}, 2.0f), Lighter(m, 0.05f), Darker(m, 0.35f), 1.4f);
    const Vector2 c{48, 78 + 14 * grow};
    if (_level >= 2) {
      for (const float s : {-1.0f, 1.0f}) {
        pen.Part(Shape::Polygon({c + Vector2{s * 10, 6}, c + Vector2{s * 30 * grow, 26 * grow}, c + Vector2{s * 14, 12}}).Offset(1.5f), Lighter(m, 0.2f), 1.3f);
      }
    }
    const Shape skull = Shape::Circle(c + Vector2{0, 3}, 15.0f * grow).Union(Shape::RoundedRect({c.x - 9 * grow, c.y - 14 * grow, 18 * grow, 12 * grow}, 3.0f));
    pen.Part(skull, m, 1.6f);
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e = c + Vector2{s * 6.0f * grow, 3.0f};
      pen.Flat(Shape::Ellipse(e, {4.2f * grow, 4.8f * grow}), kPitch);
      if (_level == 3) {
        pen.Glow(Shape::Circle(e, 2.4f), kStatueEyeGlow.WithAlpha(0.9f), 3.0f);
        pen.Light(Shape::Circle(e, 2.4f), kBloodLight);
      }
    }
    pen.Flat(Shape::Polygon({c + Vector2{0, -2}, c + Vector2{-2.5f, -7}, c + Vector2{2.5f, -7}}), kPitch);
    for (const float dx : {-4.5f, 0.0f, 4.5f}) pen.Ink(Shape::Line(c + Vector2{dx * grow, -9 * grow}, c + Vector2{dx * grow, -13 * grow}, 1.2f), 0.8f);
  }
  if (_level == 3) {
    for (const Vector2 s : {V(20, 110), V(78, 124), V(70, 70)}) _p.Fill(Shape::Star(s, 5.0f, 1.3f, 4), kStarlight);
  }
}

}  // namespace
}  // namespace machine_art

const Sprite* StatueFlash(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("StatueFlash", {140, 140}, [](Painter& _p) {
    const Vector2 c{70, 70};
    _p.Fill(Shape::Circle(c, 68), Paint::Radial(c, 68, {{0.0f, Color::White().WithAlpha(0.95f)}, {0.25f, kGlowCream.WithAlpha(0.7f)}, {1.0f, kGlowAmber.WithAlpha(0.0f)}}));
    _p.Fill(Shape::Star(c, 66, 10, 8), Paint::Radial(c, 66, Color::White().WithAlpha(0.8f), kGlowGold.WithAlpha(0.0f)));
    _p.Fill(Shape::Star(c, 46, 8, 8, 22.5f), Paint::Radial(c, 46, Color::White().WithAlpha(0.6f), kGlowGold.WithAlpha(0.0f)));
  }, 1.0f);
}

const Sprite* StatueHalo(ArtLibrary& _art, int _servantId, int _level) {
  using namespace machine_art;
  const int id = ServantIn(_servantId), level = std::clamp(_level, 0, 3);
  const Sprite* statue = StatuePicture(_art, id, level, false);
  return _art.Draw(MachineName("StatueHalo", id * 4 + level), {136, 180}, [statue](Painter& _p) {
    _p.Picture(*statue->texture, {20, 20, 96, 140}, Color::White(), statue->region);
    // The statue's own shape, grown and softened: the glow hugs the figure, not its frame.
    _p.Silhouette(Color::White());
    _p.Glow(Color::White().WithAlpha(0.75f), 1.5f, 6.0f);
    _p.Glow(Color::White().WithAlpha(0.35f), 4.0f, 16.0f);
  }, 1.0f);  // a soft glow: half the statue's pixels lose nothing of it
}

const Sprite* StatuePicture(ArtLibrary& _art, int _servantId, int _level, bool _affordable) {
  using namespace machine_art;
  const int id = ServantIn(_servantId), level = std::clamp(_level, 0, 3);
  return _art.Draw(MachineName("Statue", id * 4 + level, _affordable ? 1 : 0), {96, 140}, [id, level, _affordable](Painter& _p) {
    PaintStatue(_p, id, level, _affordable);
    if (_affordable) {
      _p.Glow(kGlowPale.WithAlpha(0.9f), 1.2f, 1.2f);
      _p.Glow(kGlowAmber.WithAlpha(0.55f), 2.5f, 5.0f);
    }
  });
}

}  // namespace df
