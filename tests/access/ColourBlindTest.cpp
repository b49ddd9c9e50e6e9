// Not by colour alone: the pictures that tell things apart — minion kinds (their bodies, heads and
// souls), requirement icons, medals, affordable and unaffordable prices, plague badges — stay distinct for
// players with protanopia, deuteranopia and tritanopia. Each picture is laid over the dark of the
// stage and run through the Machado, Oliveira and Fernandes (2009) simulations at full severity
// (in linear RGB); two pictures of a set are told apart when enough of their pixels still differ
// by a visible colour difference (CIELAB ΔE above 15) — hue, shape or mark, whatever survives.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

#include "content/art/AltarArt.h"
#include "content/art/ArtLibrary.h"
#include "content/art/FlowArt.h"
#include "content/art/HudArt.h"
#include "content/art/MachineArt.h"
#include "content/art/MapArt.h"
#include "content/art/MinionArt.h"
#include "content/art/Painter.h"
#include "content/art/PlagueIconArt.h"
#include "content/art/SeerArt.h"
#include "content/art/Shape.h"
#include "platform/render/Sprite.h"

namespace df::test {
namespace {

using Matrix3 = std::array<float, 9>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, MAX };
const char* VisionName(Vision _v) {
  static const char* kNames[] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
  return kNames[static_cast<int>(_v)];
}
/// Machado et al. 2009, severity 1.0, on linear RGB.
const Matrix3& Simulation(Vision _v) {
  static const Matrix3 kMatrices[] = {
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f},
      {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f},
      {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f},
  };
  return kMatrices[static_cast<int>(_v)];
}

float ToLinear(float _c) {
  const float c = std::clamp(_c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct Lab {
  float l, a, b;
};
Lab ToLab(float _r, float _g, float _b) {  // linear RGB → CIELAB (D65)
  const float x = (0.4124f * _r + 0.3576f * _g + 0.1805f * _b) / 0.95047f;
  const float y = 0.2126f * _r + 0.7152f * _g + 0.0722f * _b;
  const float z = (0.0193f * _r + 0.1192f * _g + 0.9505f * _b) / 1.08883f;
  auto f = [](float _t) { return _t > 0.008856f ? std::cbrt(_t) : 7.787f * _t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

/// A picture as the simulated eye sees it over the stage's dark, on a fixed grid (pictures of
/// one set may differ in size: each is sampled over its own extent).
constexpr int kGrid = 48;
using Seen = std::vector<Lab>;
Seen See(const Sprite& _sprite, Vision _vision) {
  const Texture& t = *_sprite.texture;
  const Color back = Color::Hex(0x1a1020);
  const Matrix3& m = Simulation(_vision);
  Seen out;
  out.reserve(kGrid * kGrid);
  for (int gy = 0; gy < kGrid; ++gy) {
    for (int gx = 0; gx < kGrid; ++gx) {
      const int x = static_cast<int>(_sprite.region.x + (gx + 0.5f) * _sprite.region.width / kGrid);
      const int y = static_cast<int>(_sprite.region.y + (gy + 0.5f) * _sprite.region.height / kGrid);
      const Color c = t.GetPixel(std::clamp(x, 0, t.Width() - 1), std::clamp(y, 0, t.Height() - 1));
      const float r = ToLinear(c.r * c.a + back.r * (1 - c.a)), g = ToLinear(c.g * c.a + back.g * (1 - c.a)),
                  b = ToLinear(c.b * c.a + back.b * (1 - c.a));
      out.push_back(ToLab(std::clamp(m[0] * r + m[1] * g + m[2] * b, 0.0f, 1.0f),
                          std::clamp(m[3] * r + m[4] * g + m[5] * b, 0.0f, 1.0f),
                          std::clamp(m[6] * r + m[7] * g + m[8] * b, 0.0f, 1.0f)));
    }
  }
  return out;
}

/// Share of the grid where two seen pictures differ visibly (ΔE76 above 15).
float Apart(const Seen& _a, const Seen& _b) {
  int n = 0;
  for (size_t i = 0; i < _a.size(); ++i) {
    const float dl = _a[i].l - _b[i].l, da = _a[i].a - _b[i].a, db = _a[i].b - _b[i].b;
    n += std::sqrt(dl * dl + da * da + db * db) > 15.0f ? 1 : 0;
  }
  return static_cast<float>(n) / static_cast<float>(_a.size());
}

/// Two pictures need this share of visibly different pixels to be told apart at a glance.
constexpr float kApart = 0.04f;

struct Named {
  std::string name;
  const Sprite* sprite;
};

/// Every pair of _set that becomes hard to tell apart in some simulation, and the closest pair.
std::string CloseCalls(const std::vector<Named>& _set, float& _closest, std::string& _closestPair) {
  std::ostringstream out;
  _closest = 1.0f;
  for (int v = 0; v < static_cast<int>(Vision::MAX); ++v) {
    std::vector<Seen> seen;
    for (const Named& n : _set) seen.push_back(See(*n.sprite, static_cast<Vision>(v)));
    for (size_t i = 0; i < _set.size(); ++i) {
      for (size_t j = i + 1; j < _set.size(); ++j) {
        const float apart = Apart(seen[i], seen[j]);
        if (apart < _closest) {
          _closest = apart;
          _closestPair = _set[i].name + " / " + _set[j].name + " (" + VisionName(static_cast<Vision>(v)) + ")";
        }
        if (apart < kApart) {
          out << VisionName(static_cast<Vision>(v)) << ": " << _set[i].name << " and " << _set[j].name << " differ on "
              << apart * 100.0f << " % of the picture\n";
        }
      }
    }
  }
  return out.str();
}

ArtLibrary& Art() {
  static ArtLibrary art(1.0f);
  return art;
}

struct PictureSet {
  const char* name;
  std::function<std::vector<Named>()> pictures;
};

class ColourBlind : public ::testing::TestWithParam<PictureSet> {};

TEST_P(ColourBlind, EveryTwoPicturesOfTheSetStayDistinctInEachSimulation) {
  const std::vector<Named> set = GetParam().pictures();
  ASSERT_GE(set.size(), 2u);
  float closest = 0.0f;
  std::string pair;
  const std::string close = CloseCalls(set, closest, pair);
  std::cout << "[colour] " << GetParam().name << ": closest pair " << pair << " differs on " << closest * 100.0f
            << " % of the picture\n";
  EXPECT_EQ(close, "") << "pictures of the " << GetParam().name << " that only colour told apart";
}

std::vector<Named> Kinds(const char* _what, const Sprite* (*_picture)(ArtLibrary&, int), int _count) {
  std::vector<Named> out;
  for (int k = 0; k < _count; ++k) out.push_back({std::string(_what) + " " + std::to_string(k), _picture(Art(), k)});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ColourBlind,
    ::testing::Values(
        PictureSet{"minion heads", [] { return Kinds("head", MiniMinion, kMinionKinds); }},
        PictureSet{"minion souls", [] { return Kinds("soul", MinionSoul, kMinionKinds); }},
        PictureSet{"minion bodies",
                   [] {
                     std::vector<Named> out;
                     for (int k = 0; k < kMinionKinds; ++k) {
                       out.push_back({"body " + std::to_string(k), MinionPoseFrames(Art(), k, 0, MinionPose::Idle)[0]});
                     }
                     return out;
                   }},
        PictureSet{"requirement icons", [] { return Kinds("requirement", RequirementIcon, 11); }},
        PictureSet{"plague badges", [] { return Kinds("plague", PlagueBadge, kPlagueBadges); }},
        PictureSet{"medals",
                   [] {
                     std::vector<Named> out;
                     // Each medal, and a lost one (cracked and grey, whichever it was).
                     for (int m = 0; m < 3; ++m) out.push_back({"medal " + std::to_string(m), MedalMarker(Art(), m, false)});
                     out.push_back({"lost medal", MedalMarker(Art(), 0, true)});
                     return out;
                   }},
        PictureSet{"map medals", [] { return Kinds("map medal", MapArt::MiniMedal, 3); }},
        PictureSet{"results medals", [] { return Kinds("results medal", flowart::Medal, 3); }},
        PictureSet{"machine prices", [] {
                     return std::vector<Named>{{"affordable", PriceTag(Art(), true)}, {"unaffordable", PriceTag(Art(), false)}};
                   }},
        PictureSet{"seer prices", [] {
                     return std::vector<Named>{{"affordable", DispenserPricePlate(Art(), true)},
                                               {"unaffordable", DispenserPricePlate(Art(), false)}};
                   }}),
    [](const auto& _info) {
      std::string name = _info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

/// How bright the outline of a picture stands against the stage's dark, as _vision sees it: on
/// each row, the brightest pixel within _band pixels inside the picture's outer edge (its first
/// solid pixel from the left and from the right), as a luminance contrast against the ground;
/// the median over the rows.
float OutlineContrast(const Sprite& _sprite, Vision _vision, int _band) {
  const Texture& t = *_sprite.texture;
  const Color back = Color::Hex(0x1a1020);
  const Matrix3& m = Simulation(_vision);
  auto luminance = [&m](float _r, float _g, float _b) {
    const float r = std::clamp(m[0] * _r + m[1] * _g + m[2] * _b, 0.0f, 1.0f);
    const float g = std::clamp(m[3] * _r + m[4] * _g + m[5] * _b, 0.0f, 1.0f);
    const float b = std::clamp(m[6] * _r + m[7] * _g + m[8] * _b, 0.0f, 1.0f);
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
  };
  auto seen = [&](int _x, int _y) {
    const Color c = t.GetPixel(_x, _y);
    return luminance(ToLinear(c.r * c.a + back.r * (1 - c.a)), ToLinear(c.g * c.a + back.g * (1 - c.a)),
                     ToLinear(c.b * c.a + back.b * (1 - c.a)));
  };
  const float ground = luminance(ToLinear(back.r), ToLinear(back.g), ToLinear(back.b));
  const int x0 = static_cast<int>(_sprite.region.x), y0 = static_cast<int>(_sprite.region.y);
  const int w = static_cast<int>(_sprite.region.width), h = static_cast<int>(_sprite.region.height);
  std::vector<float> rows;
  for (int y = y0; y < y0 + h; ++y) {
    for (const int dir : {1, -1}) {
      int x = dir > 0 ? x0 : x0 + w - 1;
      while (x >= x0 && x < x0 + w && t.GetPixel(x, y).a < 0.6f) x += dir;
      if (x < x0 || x >= x0 + w) break;
      float best = 0.0f;
      for (int k = 0; k < _band && x >= x0 && x < x0 + w; ++k, x += dir) best = std::max(best, seen(x, y));
      rows.push_back((best + 0.05f) / (ground + 0.05f));
    }
  }
  if (rows.empty()) return 0.0f;
  std::nth_element(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2), rows.end());
  return rows[rows.size() / 2];
}

// The ground under each machine is where a worshipper is dropped: its rim must stay in sight for
// every eye (under protanopia the guillotine's red reads as a dark olive close to the ground).
TEST(DropZoneRing, TheRimOfEachMachinesGroundStandsOutFromTheStageInEachSimulation) {
  float weakest = 100.0f;
  for (int id = 0; id < 3; ++id) {
    const Sprite* place = DropZonePlace(Art(), id);
    for (int v = 0; v < static_cast<int>(Vision::MAX); ++v) {
      const float contrast = OutlineContrast(*place, static_cast<Vision>(v), 6);
      weakest = std::min(weakest, contrast);
      EXPECT_GE(contrast, 3.0f) << "the ground of machine " << id << " under " << VisionName(static_cast<Vision>(v));
    }
  }
  std::cout << "[colour] machine grounds: the weakest rim stands at " << weakest << ":1 against the stage\n";
}

// The check itself: a red and a green disc of the same lightness are told apart with normal
// vision and not under deuteranopia; a mark on one of them brings them apart again.
TEST(ColourBlindCheck, FindsPicturesThatOnlyHueToldApart) {
  ArtLibrary art(1.0f);
  auto disc = [&](const char* _name, Color _c, bool _mark) {
    return art.Draw(_name, {48, 48}, [_c, _mark](Painter& _p) {
      _p.Fill(Shape::Circle({24, 24}, 20), _c);
      if (_mark) _p.Fill(Shape::RoundedRect({10, 20, 28, 8}, 2), Color::White());
    });
  };
  const Sprite* red = disc("TestRed", Color(0.75f, 0.35f, 0.2f), false);
  const Sprite* green = disc("TestGreen", Color(0.45f, 0.45f, 0.1f), false);
  const Sprite* marked = disc("TestGreenMarked", Color(0.45f, 0.45f, 0.1f), true);
  EXPECT_GE(Apart(See(*red, Vision::Normal), See(*green, Vision::Normal)), kApart);
  EXPECT_LT(Apart(See(*red, Vision::Deuteranopia), See(*green, Vision::Deuteranopia)), kApart);
  EXPECT_GE(Apart(See(*red, Vision::Deuteranopia), See(*marked, Vision::Deuteranopia)), kApart);
}

// And the rim's: a red rim on a dark ground is seen by the normal eye and lost to the
// protanope's; a pale edge round it is seen by both.
TEST(ColourBlindCheck, FindsARimThatOnlyItsRedShowed) {
  ArtLibrary art(1.0f);
  auto ground = [&](const char* _name, bool _edge) {
    return art.Draw(_name, {120, 48}, [_edge](Painter& _p) {
      _p.Fill(Shape::Ellipse({60, 24}, {56, 20}), Color::Hex(0x140c18));
      _p.Stroke(Shape::Ellipse({60, 24}, {53, 18}), 2.5f, Color::Hex(0xe8202a));
      if (_edge) _p.Stroke(Shape::Ellipse({60, 24}, {55, 19.5f}), 1.2f, Color::Hex(0xffd8d0));
    });
  };
  const Sprite* red = ground("TestRedRim", false);
  const Sprite* edged = ground("TestEdgedRim", true);
  EXPECT_GE(OutlineContrast(*red, Vision::Normal, 6), 3.0f);
  EXPECT_LT(OutlineContrast(*red, Vision::Protanopia, 6), 3.0f);
  EXPECT_GE(OutlineContrast(*edged, Vision::Protanopia, 6), 3.0f);
}

}  // namespace
}  // namespace df::test
