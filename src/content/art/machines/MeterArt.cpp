// The sacrifice meter's pictures: its slots and their faces, the gauge, its fill, marker, icon
// and button.

#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

// --- sacrifice meter -----------------------------------------------------------------------------

const Sprite* MeterSlot(ArtLibrary& _art, bool _filled) {
  using namespace machine_art;
  return _art.Draw(_filled ? "MeterSlotFull" : "MeterSlotEmpty", {40, 22}, [_filled](Painter& _p) {
    const Shape slot = Shape::RoundedRect({3, 2, 34, 18}, 4.0f);
    _p.FillOutlined(slot, Paint::Vertical(2, 20, kCharcoal, kSlate), kInk, 1.6f);
    if (_filled) {
      _p.Fill(Shape::RoundedRect({6, 5, 28, 12}, 3.0f), Paint::Vertical(5, 17, kMeterBloodDark, kMeterBlood));
      _p.Fill(Shape::RoundedRect({9, 13, 14, 2.5f}, 1.2f), Color::White().WithAlpha(0.35f));
    } else {
      _p.Fill(Shape::RoundedRect({6, 5, 28, 12}, 3.0f), kMeterSlotHole);
    }
  });
}

const Sprite* MeterSlotFace(ArtLibrary& _art, MeterFace _face) {
  using namespace machine_art;
  const int f = std::clamp(static_cast<int>(_face), 0, 2);
  return _art.Draw(MachineName("MeterFace", f), {20, 20}, [f](Painter& _p) {
    if (f == 1) {
      Marks::Skull(_p, {0, 0, 20, 20});
    } else if (f == 2) {
      _p.FillOutlined(Shape::Polygon({V(3, 4), V(9, 3), V(8, 10), V(12, 17), V(4, 16)}), Paint::Vertical(3, 17, kRockDark, kRock), kInk, 1.0f);
      _p.FillOutlined(Shape::Polygon({V(11, 3), V(17, 4), V(16, 16), V(14, 17), V(10, 9)}), Paint::Vertical(3, 17, kRockDark, kRock), kInk, 1.0f);
      _p.Fill(Shape::Circle({10, 10}, 1.6f), kEmber);
    } else {
      // A victim's pale, worried face.
      const Vector2 c{10, 10};
      _p.FillOutlined(Shape::Circle(c, 8.0f), Paint::Radial({8, 12}, 10, kVictimSkin, kVictimShade), kInk, 1.2f);
      for (const float s : {-1.0f, 1.0f}) {
        _p.Fill(Shape::Circle(c + Vector2{s * 3.0f, 1.0f}, 1.2f), kInk);
        _p.Fill(Shape::Line(c + Vector2{s * 1.5f, 3.8f}, c + Vector2{s * 4.5f, 3.0f}, 0.9f), kInk);
      }
      _p.Fill(Shape::Arc(c + Vector2{0, -5.5f}, 3.0f, 40, 140, 1.0f), kInk);
    }
  });
}

const Sprite* MeterGauge(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("MeterGauge", {48, 200}, [](Painter& _p) {
    const Shape body = Shape::RoundedRect({6, 0, 36, 200}, 4.0f);
    _p.FillOutlined(body, Paint::Linear({6, 0}, {42, 0}, {{0.0f, kSlate}, {0.4f, kCharcoal}, {1.0f, kMeterGaugeShade}}), kInk, 2.0f);
    for (const float x : {8.0f, 40.0f}) _p.Fill(Shape::RoundedRect({x - 3, 0, 6, 200}, 2.0f), Paint::Linear({x - 3, 0}, {x + 3, 0}, kBrass, Darker(kBrass, 0.5f)));
    _p.Fill(Shape::RoundedRect({14, 0, 20, 200}, 2.0f), kVoid.WithAlpha(0.7f));
  });
}

const Sprite* MeterGaugeBottom(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("MeterGaugeBottom", {48, 20}, [](Painter& _p) {
    _p.Shadow(Shape::RoundedRect({4, 2, 40, 18}, 8.0f), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::RoundedRect({4, 2, 40, 18}, 8.0f), Paint::Vertical(2, 20, Darker(kBrass, 0.5f), kBrass), kInk, 1.6f);
    _p.Fill(Shape::Circle({24, 10}, 4.5f), kBlood);
    _p.Fill(Shape::Circle({22.5f, 11.5f}, 1.3f), Color::White().WithAlpha(0.6f));
  });
}

const Sprite* MeterFill(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("MeterFill", {30, 180}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({1, 0, 28, 180}, 3.0f), Paint::Linear({1, 0}, {29, 0}, {{0.0f, kBloodLight}, {0.35f, kBlood}, {1.0f, kBloodDeep}}));
    for (int i = 0; i < 8; ++i) {
      const float y = 10.0f + 21.0f * static_cast<float>(i), x = 9.0f + static_cast<float>((i * 7) % 12);
      _p.Stroke(Shape::Circle({x, y}, 1.6f + static_cast<float>(i % 3) * 0.5f), 0.8f, kSoulPink.WithAlpha(0.6f));
    }
    _p.Fill(Shape::RoundedRect({5, 0, 4, 180}, 2.0f), Color::White().WithAlpha(0.2f));
  });
}

const Sprite* MeterMarker(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("MeterMarker", {56, 16}, [](Painter& _p) {
    // A small blade pointing left at the slots, with a handle.
    const Shape blade = Shape::Polygon({V(2, 8), V(14, 14), V(34, 14), V(34, 2), V(14, 2)});
    _p.Shadow(blade, Color::Black().WithAlpha(0.5f), 1.5f, {0, -1});
    _p.FillOutlined(blade, Paint::Vertical(2, 14, kSteelDark, kSteelBright), kInk, 1.2f);
    _p.FillOutlined(Shape::RoundedRect({34, 4, 20, 8}, 3.0f), Paint::Vertical(4, 12, kWoodDark, kWood), kInk, 1.2f);
    _p.Fill(Shape::Line({6, 8}, {30, 8}, 0.8f), Color::White().WithAlpha(0.7f));
  });
}

const Sprite* MeterIcon(ArtLibrary& _art, bool _empty) {
  using namespace machine_art;
  return _art.Draw(_empty ? "MeterIconEmpty" : "MeterIconFull", {44, 44}, [_empty](Painter& _p) {
    const Vector2 c{22, 22};
    _p.Shadow(Shape::Circle(c, 19), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::Circle(c, 19), Paint::Radial({20, 26}, 22, kMeterIconFace, kMeterIconShade), kMeterIconRim, 2.0f);
    if (_empty) {
      _p.Stroke(Shape::Circle({22, 18}, 7.0f).Union(Shape::Polygon({V(16, 20), V(22, 33), V(28, 20)})), 2.0f, kMeterIconEmpty);
    } else {
      Marks::Drop(_p, {9, 7, 26, 30});
    }
  });
}

const Sprite* MeterButton(ArtLibrary& _art, bool _pressed) {
  using namespace machine_art;
  return _art.Draw(_pressed ? "MeterButtonDown" : "MeterButtonUp", {72, 72}, [_pressed](Painter& _p) {
    // The red knob fills most of the socket: it is what a finger aims at.
    const Vector2 c{36, _pressed ? 35.0f : 37.0f};
    _p.FillOutlined(Shape::Circle({36, 35}, 34), Paint::Vertical(0, 70, kMeterButtonWell, kSlate), kInk, 2.0f);
    if (!_pressed) _p.Shadow(Shape::Circle(c, 29), kBloodSign.WithAlpha(0.5f), 4.0f);
    _p.FillOutlined(Shape::Circle(c, 29), Paint::Radial(c + Vector2{-7, 9}, 36, _pressed ? kMeterRedPressed : kMeterRed, kBloodDeep), kMeterButtonRim, 2.0f);
    Marks::Skull(_p, {c.x - 17, c.y - 17, 34, 34});
    if (!_pressed) _p.Fill(Shape::Arc(c, 23, 110, 160, 3.0f), Color::White().WithAlpha(0.5f));
  });
}

}  // namespace df
