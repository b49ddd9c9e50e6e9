// art_sheet: paints every worshipper, altar and machine picture and lays them out on contact
// sheets (PNG) to look at.
//
//   art_sheet OUT_DIR [RESOLUTION [KIND LOOK POSE]]
//
// RESOLUTION is pixels per layout unit (1 = the 540 x 960 reference size). With a kind, look and
// pose number it also writes zoom.png: that worshipper's frames four times their size.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/art/AltarArt.h"
#include "content/art/MachineArt.h"
#include "content/art/MinionArt.h"
#include "content/art/PlagueIconArt.h"

namespace df {
namespace {

/// A sheet of pictures laid out in rows on a dark backdrop; painted at Save() at _scale pixels
/// per unit, as tall as its rows need.
class Sheet {
 public:
  Sheet(float _width, float _scale) : m_Width(_width), m_Scale(_scale) {}
  /// Lays pictures left to right from the top; a new row when the width is used up.
  void Add(const Sprite* _s, float _zoom = 1.0f) {
    if (_s == nullptr) return;
    const Vector2 size = _s->nativeSize * _zoom;
    if (m_X + size.x > m_Width - kGap) NewRow();
    m_Items.push_back({_s, {m_X, m_Y, size.x, size.y}});
    m_X += size.x + kGap;
    m_RowHeight = std::max(m_RowHeight, size.y);
  }
  /// A picture at a given place (x right and y down from the top-left corner, units).
  void Place(const Sprite* _s, Vector2 _topLeft) {
    if (_s != nullptr) m_Items.push_back({_s, {_topLeft.x, _topLeft.y, _s->nativeSize.x, _s->nativeSize.y}});
  }
  /// Fixes the sheet's height (otherwise as tall as its rows).
  void SetHeight(float _height) { m_Height = _height; }
  void NewRow() {
    if (m_RowHeight <= 0.0f) return;
    m_Y += m_RowHeight + kGap;
    m_X = kGap;
    m_RowHeight = 0.0f;
  }
  bool Save(const std::filesystem::path& _file) {
    NewRow();
    const float height = m_Height > 0.0f ? m_Height : m_Y;
    Texture texture(static_cast<int>(m_Width * m_Scale), static_cast<int>(height * m_Scale));
    {
      Painter p(texture, m_Scale);
      p.Fill(Shape::RoundedRect({0, 0, m_Width, height}), Paint::Vertical(0, height, Color::Hex(0x0b0616), Color::Hex(0x24103e)));
      for (const Item& i : m_Items) {
        // Rows run down from the top; a faint cell shows each picture's bounds.
        const Rect r{i.at.x, height - i.at.y - i.at.height, i.at.width, i.at.height};
        p.Stroke(Shape::RoundedRect(r, 2.0f), 0.5f, Color::White().WithAlpha(0.08f));
        p.Picture(*i.sprite->texture, r);
      }
      p.Finish();
    }
    const std::vector<uint8_t>& px = texture.Pixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), texture.Width(), texture.Height(), 32,
                                                        texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    const bool ok = IMG_SavePNG(s, _file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "art_sheet: cannot write %s: %s\n", _file.string().c_str(), IMG_GetError());
    return ok;
  }

 private:
  struct Item {
    const Sprite* sprite;
    Rect at;  ///< x right and y down from the sheet's top-left corner
  };
  static constexpr float kGap = 6.0f;
  float m_Width;
  float m_Scale;
  std::vector<Item> m_Items;
  float m_X = kGap;
  float m_Y = kGap;
  float m_RowHeight = 0.0f;
  float m_Height = 0.0f;
};

double Millis(std::chrono::steady_clock::time_point _since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _since).count();
}

}  // namespace
}  // namespace df

int main(int _argc, char** _argv) {
  using namespace df;
  if (_argc < 2) {
    std::fprintf(stderr, "usage: art_sheet OUT_DIR [RESOLUTION]\n");
    return 2;
  }
  const std::filesystem::path out = _argv[1];
  const float res = _argc > 2 ? std::max(0.5f, static_cast<float>(std::atof(_argv[2]))) : 1.0f;
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  ArtLibrary art(res);
  bool ok = true;

  if (_argc > 5) {
    Sheet zoom(4 * 4 * 96 + 12, res);
    const int kind = std::atoi(_argv[3]), look = std::atoi(_argv[4]), pose = std::atoi(_argv[5]);
    for (const Sprite* s : MinionPoseFrames(art, kind, look, static_cast<MinionPose>(std::clamp(pose, 0, 7)))) zoom.Add(s, 4.0f);
    ok = zoom.Save(out / "zoom.png") && ok;
  }

  // Worshippers: one row per kind and look, every frame of every pose.
  auto start = std::chrono::steady_clock::now();
  int rows = 0;
  for (int k = 0; k < kMinionKinds; ++k) rows += MinionLookCount(k);
  Sheet minions(17 * 96 + 12, res);
  for (int k = 0; k < kMinionKinds; ++k) {
    for (int l = 0; l < MinionLookCount(k); ++l) {
      for (int pose = 0; pose < static_cast<int>(MinionPose::MAX); ++pose) {
        for (const Sprite* s : MinionPoseFrames(art, k, l, static_cast<MinionPose>(pose))) minions.Add(s);
      }
      minions.NewRow();
    }
  }
  std::printf("worshippers: %d pictures in %.0f ms\n", art.Count(), Millis(start));
  ok = minions.Save(out / "minions.png") && ok;

  // Close-ups: the key frames of five kinds and looks per sheet.
  {
    std::vector<std::pair<int, int>> looks;
    for (int k = 0; k < kMinionKinds; ++k) {
      for (int l = 0; l < MinionLookCount(k); ++l) looks.emplace_back(k, l);
    }
    const std::pair<MinionPose, int> keys[] = {{MinionPose::Idle, 0},    {MinionPose::IdleOutline, 1}, {MinionPose::Intro, 0},
                                               {MinionPose::Intro, 2},   {MinionPose::Collect, 1},     {MinionPose::Scared, 0},
                                               {MinionPose::Pray, 1},    {MinionPose::Petrified, 0}};
    for (size_t first = 0, page = 0; first < looks.size(); first += 5, ++page) {
      Sheet close(8 * 96 + 12, res);
      for (size_t i = first; i < std::min(looks.size(), first + 5); ++i) {
        for (const auto& [pose, frame] : keys) close.Add(MinionPoseFrames(art, looks[i].first, looks[i].second, pose)[static_cast<size_t>(frame)]);
        close.NewRow();
      }
      ok = close.Save(out / ("minions-close" + std::to_string(page) + ".png")) && ok;
    }
  }

  // Heads, souls and the altar's small pictures.
  start = std::chrono::steady_clock::now();
  const int before = art.Count();
  Sheet icons(12 * 70 + 12, res);
  for (int k = 0; k < kMinionKinds; ++k) icons.Add(MiniMinion(art, k));
  icons.NewRow();
  for (int k = 0; k < kMinionKinds; ++k) icons.Add(ScaredMinion(art, k));
  icons.NewRow();
  for (int k = 0; k < kMinionKinds; ++k) icons.Add(MinionSoul(art, k));
  icons.NewRow();
  icons.Add(AltarPicture(art));
  icons.Add(SlotHighlight(art));
  icons.Add(FaithDot(art, true), 2.0f);
  icons.Add(FaithDot(art, false), 2.0f);
  icons.NewRow();
  for (int id = 0; id < 3; ++id) icons.Add(DropZonePlace(art, id));
  for (int i = 0; i < static_cast<int>(AltarParticle::MAX); ++i) icons.Add(AltarParticleSprite(art, static_cast<AltarParticle>(i)), 2.0f);
  std::printf("icons and altar: %d pictures in %.0f ms\n", art.Count() - before, Millis(start));
  ok = icons.Save(out / "icons.png") && ok;

  // The plague badges, at their size and twice it.
  Sheet plagues(5 * 188 + 12, res);
  for (int k = 0; k < kPlagueBadges; ++k) plagues.Add(PlagueBadge(art, k));
  plagues.NewRow();
  for (int k = 0; k < kPlagueBadges; ++k) plagues.Add(PlagueBadge(art, k), 2.0f);
  ok = plagues.Save(out / "plagues.png") && ok;

  // The machines, their figures, statues and the meter.
  start = std::chrono::steady_clock::now();
  const int beforeMachines = art.Count();
  Sheet machines(7 * 176 + 12, res);
  auto addAll = [&](const std::vector<const Sprite*>& _frames) {
    for (const Sprite* s : _frames) machines.Add(s);
  };
  for (int p = 0; p < static_cast<int>(VaultPose::MAX); ++p) addAll(VaultFrames(art, static_cast<VaultPose>(p)));
  machines.NewRow();
  for (int p = 0; p < static_cast<int>(TruckPose::MAX); ++p) addAll(TruckFrames(art, static_cast<TruckPose>(p)));
  for (int id = 0; id < 3; ++id) machines.Add(MachineSite(art, id));
  machines.NewRow();
  for (int p = 0; p < static_cast<int>(GuillotinePose::MAX); ++p) addAll(GuillotineFrames(art, static_cast<GuillotinePose>(p)));
  machines.NewRow();
  for (int id = 0; id < 3; ++id) machines.Add(MachineOutline(art, id));
  machines.Add(FaithBeam(art), 0.5f);
  machines.NewRow();
  for (int p = 0; p < static_cast<int>(PriestPose::MAX); ++p) addAll(PriestFrames(art, static_cast<PriestPose>(p)));
  addAll(TruckFlameFrames(art, false));
  addAll(TruckFlameFrames(art, true));
  machines.NewRow();
  for (int p = 0; p < static_cast<int>(ExecutionerPose::MAX); ++p) addAll(ExecutionerFrames(art, static_cast<ExecutionerPose>(p)));
  addAll(FlyingSoulFrames(art));
  machines.Add(GuillotineBlade(art));
  machines.Add(GuillotineBack(art));
  machines.Add(StatueFlash(art));
  for (int v = 0; v < 4; ++v) machines.Add(VaultCoin(art, v));
  machines.Add(VaultCoinHeap(art));
  machines.NewRow();
  for (int id = 0; id < 3; ++id) {
    for (int level = 0; level <= 3; ++level) machines.Add(StatuePicture(art, id, level, false));
  }
  machines.NewRow();
  for (int id = 0; id < 3; ++id) {
    for (int level = 0; level <= 3; ++level) machines.Add(StatuePicture(art, id, level, true));
  }
  machines.NewRow();
  machines.Add(PriceTag(art, true));
  machines.Add(PriceTag(art, false));
  machines.Add(CooldownRing(art, false));
  machines.Add(CooldownRing(art, true));
  machines.Add(CooldownOverlay(art));
  machines.Add(NotEnoughFaithSign(art));
  for (int id = 0; id < 3; ++id) {
    machines.Add(MachineDropIcon(art, id, true));
    machines.Add(MachineDropIcon(art, id, false));
  }
  machines.NewRow();
  for (int id = 0; id < 3; ++id) {
    for (int level = 1; level <= 3; ++level) machines.Add(ServantLevelIcon(art, id, level));
  }
  machines.Add(MeterGauge(art), 0.5f);
  machines.Add(MeterGaugeBottom(art));
  machines.Add(MeterFill(art), 0.5f);
  machines.Add(MeterSlot(art, false));
  machines.Add(MeterSlot(art, true));
  for (int f = 0; f < static_cast<int>(MeterFace::MAX); ++f) machines.Add(MeterSlotFace(art, static_cast<MeterFace>(f)), 2.0f);
  machines.Add(MeterMarker(art));
  machines.Add(MeterIcon(art, false));
  machines.Add(MeterIcon(art, true));
  machines.Add(MeterButton(art, false));
  machines.Add(MeterButton(art, true));
  std::printf("machines: %d pictures in %.0f ms\n", art.Count() - beforeMachines, Millis(start));
  ok = machines.Save(out / "machines.png") && ok;

  // A mock of the stage at the reference size: machines with statues above, the altar with a row of
  // worshippers below, to judge the pictures at the size a player sees them.
  {
    Sheet stage(540, res);
    stage.Place(AltarPicture(art), {10, 960 - 300 - 260});
    const int kinds[] = {0, 4, 8, 3, 11};
    for (int i = 0; i < 5; ++i) {
      const MinionPose pose = i == 2 ? MinionPose::IdleOutline : (i == 4 ? MinionPose::Scared : MinionPose::Idle);
      stage.Place(MinionPoseFrames(art, kinds[i], i == 0 ? 1 : 0, pose)[0], {40.0f + 92.0f * static_cast<float>(i), 960 - 300 - 120 - 150 + 118});
    }
    for (int id = 0; id < 3; ++id) {
      const float x = 5.0f + 178.0f * static_cast<float>(id);
      const Sprite* machine = id == 0 ? VaultFrames(art, VaultPose::Standing)[0] : (id == 1 ? TruckFrames(art, TruckPose::Idle)[0] : GuillotineFrames(art, GuillotinePose::Open)[0]);
      stage.Place(machine, {x, 960 - 560 - machine->nativeSize.y});
      stage.Place(StatuePicture(art, id, id + 1, id == 1), {x + 37, 960 - 740 - 140});
      stage.Place(PriceTag(art, id != 2), {x + 25, 960 - 560 + 4});
    }
    stage.Place(PriestFrames(art, PriestPose::Preach)[0], {183.0f + TruckPriestSpot().x - 32.0f, 960 - 560 - 180 + 180 - TruckPriestSpot().y - 84 + 0.0f});
    stage.Place(ExecutionerFrames(art, ExecutionerPose::Work)[0], {470, 960 - 560 - 120});
    stage.SetHeight(960);
    ok = stage.Save(out / "stage-mock.png") && ok;
  }

  // The three machines assembled as the servants show them: the truck with its
  // preacher and torches on their spots, the guillotine's back with the blade on its spot.
  {
    Sheet built(3 * 176 + 12, res);
    const float top = 6.0f;
    built.Place(VaultFrames(art, VaultPose::Standing)[0], {6, top});
    const float tx = 182.0f;
    built.Place(TruckFrames(art, TruckPose::Active)[0], {tx, top + 20});
    const Vector2 priest = TruckPriestSpot();
    built.Place(PriestFrames(art, PriestPose::Preach)[0], {tx + priest.x - 32.0f, top + 20 + 180 - priest.y - 82});
    for (int i = 0; i < 2; ++i) {
      const Vector2 f = TruckFlameSpot(i);
      built.Place(TruckFlameFrames(art, true)[static_cast<size_t>(i)], {tx + f.x - 14.0f, top + 20 + 180 - f.y - 44 + 4});
    }
    const float gx = 358.0f;
    built.Place(GuillotineBack(art), {gx, top});
    const Vector2 blade = GuillotineBladeSpot(0.5f);
    built.Place(GuillotineBlade(art), {gx + blade.x, top + 200 - blade.y - 46});
    built.SetHeight(220);
    ok = built.Save(out / "machines-built.png") && ok;
  }

  // Close-ups of the machines' small figures and parts, twice their size.
  Sheet parts(10 * 90 + 12, res);
  for (int p = 0; p < static_cast<int>(PriestPose::MAX); ++p) {
    for (const Sprite* s : PriestFrames(art, static_cast<PriestPose>(p))) parts.Add(s, 1.4f);
  }
  parts.NewRow();
  for (int p = 0; p < static_cast<int>(ExecutionerPose::MAX); ++p) {
    for (const Sprite* s : ExecutionerFrames(art, static_cast<ExecutionerPose>(p))) parts.Add(s, 1.4f);
  }
  parts.NewRow();
  for (const Sprite* s : FlyingSoulFrames(art)) parts.Add(s, 2.0f);
  for (const Sprite* s : TruckFlameFrames(art, true)) parts.Add(s, 2.0f);
  parts.Add(PriceTag(art, true), 1.5f);
  parts.Add(PriceTag(art, false), 1.5f);
  parts.NewRow();
  parts.Add(MeterGauge(art));
  parts.Add(MeterFill(art));
  parts.Add(MeterGaugeBottom(art), 2.0f);
  parts.Add(MeterSlot(art, false), 2.0f);
  parts.Add(MeterSlot(art, true), 2.0f);
  for (int f = 0; f < static_cast<int>(MeterFace::MAX); ++f) parts.Add(MeterSlotFace(art, static_cast<MeterFace>(f)), 3.0f);
  parts.Add(MeterMarker(art), 2.0f);
  parts.Add(MeterButton(art, false));
  ok = parts.Save(out / "machine-parts.png") && ok;
  return ok ? 0 : 1;
}
