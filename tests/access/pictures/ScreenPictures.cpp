// The pictures of every screen as the player sees it, for a look (not a test run by CTest): each
// screen of the accessibility checks opened in English, Spanish and French at the 540 × 960
// reference, at the normal and the largest text size, and the stage as it looks to a player with
// protanopia. scripts/screen_pictures.sh builds and runs it; DARKFLOCK_PICTURES_DIR names the
// folder the PNG files go to (default: the working folder).
//
//   screen_pictures --gtest_filter='*options*'      only the options

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "../ScreenFixture.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/base/PrefStore.h"
#include "platform/render/Sprite.h"
#include "summoning/MinionSlider.h"

namespace df::test {
namespace {

std::filesystem::path Folder() {
  const char* dir = std::getenv("DARKFLOCK_PICTURES_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

float ToLinear(float _c) { return _c <= 0.04045f ? _c / 12.92f : std::pow((_c + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float _c) {
  const float c = std::clamp(_c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

/// _png seen with protanopia (Machado, Oliveira and Fernandes 2009, full severity), written to _out.
bool WriteProtanopia(const std::filesystem::path& _png, const std::filesystem::path& _out, std::string& _error) {
  std::shared_ptr<Texture> t = LoadPng(_png, _error);
  if (!t) return false;
  static constexpr std::array<float, 9> m = {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f,
                                             0.099216f, -0.003882f, -0.048116f, 1.051998f};
  const int w = t->Width(), h = t->Height();
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = t->GetPixel(x, y);
      const float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
      uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(std::lround(255.0f * ToSrgb(m[0] * r + m[1] * g + m[2] * b)));
      p[1] = static_cast<uint8_t>(std::lround(255.0f * ToSrgb(m[3] * r + m[4] * g + m[5] * b)));
      p[2] = static_cast<uint8_t>(std::lround(255.0f * ToSrgb(m[6] * r + m[7] * g + m[8] * b)));
      p[3] = 255;
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) {
    _error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, _out.string().c_str()) == 0;
  if (!ok) _error = IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

using PictureParam = std::tuple<GameScreen, int>;

class ScreenPictures : public ScreenFixture, public ::testing::WithParamInterface<PictureParam> {};

TEST_P(ScreenPictures, Shoot) {
  const auto [screen, lang] = GetParam();
  static const char* kLang[] = {"en", "es", "fr"};
  Prefs::SetInt("SelectedLang", lang);
  ASSERT_TRUE(Open(screen));
  std::string error;
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(540, 960, error);
  ASSERT_TRUE(device) << error;
  std::string name = ScreenName(screen);
  std::replace(name.begin(), name.end(), ' ', '-');
  for (const AccessibilityOptions::TextSize size :
       {AccessibilityOptions::TextSize::Normal, AccessibilityOptions::TextSize::Largest}) {
    AccessibilityOptions::SetTextSize(size);
    app.AttachRenderDevice(device.get());
    app.Step();
    app.AttachRenderDevice(nullptr);
    const std::string suffix = size == AccessibilityOptions::TextSize::Normal ? "" : "-largest";
    const std::filesystem::path file = Folder() / (name + "-" + kLang[lang] + suffix + ".png");
    ASSERT_TRUE(device->SavePng(file, error)) << error;
    std::cout << file.string() << "\n";
    if (screen == GameScreen::Stage && lang == 0 && size == AccessibilityOptions::TextSize::Normal) {
      const std::filesystem::path seen = Folder() / (name + "-protanopia.png");
      ASSERT_TRUE(WriteProtanopia(file, seen, error)) << error;
      std::cout << seen.string() << "\n";
    }
  }
}

// The stage with its three machines bought (the statues with their prices, the meter's knob),
// and the contractor popup on a kind not in use (its summon button), in English.
class StatePictures : public ScreenFixture {
 protected:
  void Shoot(const std::string& _name) {
    std::string error;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(540, 960, error);
    ASSERT_TRUE(device) << error;
    app.AttachRenderDevice(device.get());
    app.Step();
    app.AttachRenderDevice(nullptr);
    const std::filesystem::path file = Folder() / (_name + "-en.png");
    ASSERT_TRUE(device->SavePng(file, error)) << error;
    std::cout << file.string() << "\n";
  }
};

TEST_F(StatePictures, StageBought) {
  adjustStage = [](StageData& _data) {
    _data.m_ServantFortuneLvl = 1;
    _data.m_ServantFaithLvl = 1;
    _data.m_ServantFearLvl = 1;
  };
  ASSERT_TRUE(Open(GameScreen::Stage));
  Shoot("stage-bought");
}

TEST_F(StatePictures, ContractorSummon) {
  ASSERT_TRUE(Open(GameScreen::Contractor));
  ASSERT_TRUE(app.TapNode(stage.seer.buttons[1]->GetNode()));
  app.RunFor(0.5);
  Shoot("contractor-summon");
}

std::string PictureName(const ::testing::TestParamInfo<PictureParam>& _info) {
  static const char* kLanguages[] = {"English", "Spanish", "French"};
  std::string name = ScreenName(std::get<0>(_info.param));
  std::replace(name.begin(), name.end(), ' ', '_');
  return name + "_in_" + kLanguages[std::get<1>(_info.param)];
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPictures,
                         ::testing::Combine(::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::Pause,
                                                              GameScreen::Contractor, GameScreen::Options,
                                                              GameScreen::Credits, GameScreen::Briefing,
                                                              GameScreen::BriefingPlague, GameScreen::VictoryGold,
                                                              GameScreen::VictorySilver, GameScreen::Defeat,
                                                              GameScreen::Tutorial, GameScreen::ExitQuestion),
                                            ::testing::Values(0, 1, 2)),
                         PictureName);

}  // namespace
}  // namespace df::test
