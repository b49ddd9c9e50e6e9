// art_sheet: paints every worshipper, altar and machine picture and lays them out on contact
// sheets (PNG) to look at.
//
//   art_sheet OUT_DIR [RESOLUTION]   (pixels per layout unit, 1 = the 540 x 960 reference size)

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/art/AltarArt.h"
#include "content/art/MachineArt.h"
#include "content/art/MinionArt.h"

namespace df {
namespace {

/// A sheet of pictures in rows on a dark backdrop, at the library's resolution.
class Sheet {
 public:
  Sheet(float _width, float _height, float _scale)
      : m_Texture(static_cast<int>(_width * _scale), static_cast<int>(_height * _scale)),
        m_Painter(m_Texture, _scale),
        m_Size{_width, _height} {
    m_Painter.Fill(Shape::RoundedRect({0, 0, _width, _height}),
                   Paint::Vertical(0, _height, Color::Hex(0x0b0616), Color::Hex(0x24103e)));
  }
  /// Lays pictures left to right from the top; a new row when the width is used up.
  void Add(const Sprite* _s, float _zoom = 1.0f) {
    if (_s == nullptr) return;
    const Vector2 size = _s->nativeSize * _zoom;
    if (m_X + size.x > m_Size.x - kGap) NewRow();
    Painter& p = m_Painter;
    const float top = m_Size.y - m_Y;
    // A faint cell so that each picture's bounds show.
    p.Stroke(Shape::RoundedRect({m_X, top - size.y, size.x, size.y}, 2.0f), 0.5f, Color::White().WithAlpha(0.08f));
    p.Picture(*_s->texture, {m_X, top - size.y, size.x, size.y});
    m_X += size.x + kGap;
    m_RowHeight = std::max(m_RowHeight, size.y);
  }
  void NewRow() {
    m_Y += m_RowHeight + kGap;
    m_X = kGap;
    m_RowHeight = 0.0f;
  }
  bool Save(const std::filesystem::path& _file) {
    m_Painter.Finish();
    const std::vector<uint8_t>& px = m_Texture.Pixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), m_Texture.Width(), m_Texture.Height(), 32,
                                                        m_Texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    const bool ok = IMG_SavePNG(s, _file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "art_sheet: cannot write %s: %s\n", _file.string().c_str(), IMG_GetError());
    return ok;
  }

 private:
  static constexpr float kGap = 6.0f;
  Texture m_Texture;
  Painter m_Painter;
  Vector2 m_Size;
  float m_X = kGap;
  float m_Y = kGap;
  float m_RowHeight = 0.0f;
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

  // Worshippers: one row per kind and look, every frame of every pose.
  auto start = std::chrono::steady_clock::now();
  int rows = 0;
  for (int k = 0; k < kMinionKinds; ++k) rows += MinionLookCount(k);
  Sheet minions(17 * 96 + 12, static_cast<float>(rows) * 126 + 12, res);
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
      Sheet close(8 * 96 + 12, 5 * 126 + 12, res);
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
  Sheet icons(12 * 70 + 12, 3 * 70 + 2 * 270 + 100, res);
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

  // The machines, their figures, statues and the meter.
  start = std::chrono::steady_clock::now();
  const int beforeMachines = art.Count();
  Sheet machines(7 * 176 + 12, 1320, res);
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
  return ok ? 0 : 1;
}
