// Every label of every screen can be read: the test renders each screen headless twice — as the
// player sees it, and again without any label — and compares each label's ink with what lies
// under it in the real frame. The ink is the label's strongest pixels (where the two frames
// differ most); the label's contrast is the median of the ratios of those pixels against the
// same pixels without the label. It must reach 4.5:1, or 3:1 for large text (at least 32 pixels,
// or 24 bold), in English, Spanish and French and at each size of the larger-text option.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "ScreenFixture.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/input/Raycast.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

float Linear(float _c) {
  const float c = std::clamp(_c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Color _c) { return 0.2126f * Linear(_c.r) + 0.7152f * Linear(_c.g) + 0.0722f * Linear(_c.b); }
float Ratio(Color _a, Color _b) {
  const float la = Luminance(_a), lb = Luminance(_b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct LabelContrast {
  std::string path;
  std::string text;
  float ratio = 0.0f;
  float needed = 4.5f;
};

class Contrast : public ScreenFixture, public ::testing::WithParamInterface<GameScreen> {
 protected:
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(m_File, ec);
    ScreenFixture::TearDown();
  }

  /// A label behind an open popup (its dimmer takes the touch at the label's centre) or behind
  /// the options' dimmer (a screen-wide veil drawn after it takes the touch there) is dimmed on
  /// purpose and not meant to be read until that window closes.
  static bool Covered(const DrawList& _list, size_t _label, Vector2 _screen) {
    const RaycastHit hit = Raycaster::Raycast(_screen);
    if (!hit) return false;
    const Node* label = _list.commands[_label].node;
    const Popup* over = hit.graphic->GetNode()->GetInParent<Popup>();
    if (over != nullptr && over != label->GetInParent<Popup>()) return true;
    const float screen = static_cast<float>(Screen::Width() * Screen::Height());
    for (size_t i = _label + 1; i < _list.commands.size(); ++i) {
      const DrawCommand& c = _list.commands[i];
      if (c.node == hit.graphic->GetNode() && c.kind == DrawKind::Triangles && _list.CoveredArea(c) >= 0.9f * screen) return true;
    }
    return false;
  }

  std::shared_ptr<Texture> Draw(SdlRenderDevice& _device, const DrawList& _list) {
    _device.BeginFrame(app.GetRenderer().m_Background);
    _device.Submit(_list);
    _device.EndFrame();
    std::string error;
    EXPECT_TRUE(_device.SavePng(m_File, error)) << error;
    std::shared_ptr<Texture> t = LoadPng(m_File, error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  /// The contrast of every label drawn now.
  std::vector<LabelContrast> Measure(SdlRenderDevice& _device, SdlTextMeasure& _sdl) {
    DrawList list;
    app.GetRenderer().Build(scene(), list);
    DrawList bare = list;
    std::erase_if(bare.commands, [](const DrawCommand& _c) { return _c.kind == DrawKind::Text; });
    const std::shared_ptr<Texture> full = Draw(_device, list);
    const std::shared_ptr<Texture> under = Draw(_device, bare);
    std::vector<LabelContrast> out;
    if (!full || !under) return out;
    const int w = full->Width(), h = full->Height();
    for (size_t index = 0; index < list.commands.size(); ++index) {
      const DrawCommand& c = list.commands[index];
      if (c.kind != DrawKind::Text) continue;
      const DrawText& t = list.texts[static_cast<size_t>(c.textIndex)];
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (const Vector2& p : t.corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      x0 = std::max({x0, c.clip.x, 0.0f}), y0 = std::max({y0, c.clip.y, 0.0f});
      x1 = std::min({x1, c.clip.x + c.clip.width, static_cast<float>(w)});
      y1 = std::min({y1, c.clip.y + c.clip.height, static_cast<float>(h)});
      if (x1 - x0 < 2.0f || y1 - y0 < 2.0f) continue;  // off the screen
      if (Covered(list, index, {(x0 + x1) * 0.5f, static_cast<float>(h) - (y0 + y1) * 0.5f})) continue;
      struct Px {
        float diff;
        Color ink, back;
      };
      std::vector<Px> pixels;
      float most = 0.0f;
      for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
          const Color a = full->GetPixel(x, y), b = under->GetPixel(x, y);
          const float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
          if (d > 0.02f) pixels.push_back({d, a, b});
          most = std::max(most, d);
        }
      }
      LabelContrast lc{NodePath(c.node), t.text};
      const TextFit fit = _sdl.Measure(t);
      const bool large = fit.fontPixels >= 32 || (t.style == FontStyle::Bold && fit.fontPixels >= 24);
      lc.needed = large ? 3.0f : 4.5f;
      std::vector<float> ratios;
      for (const Px& p : pixels) {
        if (p.diff >= 0.6f * most) ratios.push_back(Ratio(p.ink, p.back));
      }
      if (ratios.empty()) {
        lc.ratio = 1.0f;  // drawn, yet nothing of it shows
      } else {
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
        lc.ratio = ratios[ratios.size() / 2];
      }
      out.push_back(lc);
    }
    return out;
  }

  std::filesystem::path m_File =
      std::filesystem::temp_directory_path() / ("darkflock-contrast-" + std::to_string(::getpid()) + ".png");
};

TEST_P(Contrast, EveryLabelStandsOutFromWhatIsDrawnBehindItInEachLanguage) {
  ASSERT_TRUE(Open(GetParam()));
  std::string error;
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(540, 960, error);
  ASSERT_TRUE(device) << error;
  SdlTextMeasure sdl;
  ASSERT_TRUE(sdl.Ok()) << sdl.Error();
  std::ostringstream low;
  float lowest = 1e9f;
  std::string lowestLabel;
  int measured = 0;
  const LanguageManager::Lang before = texts->SelectedLang;
  for (const AccessibilityOptions::TextSize size : kTextSizes) {
    AccessibilityOptions::SetTextSize(size);
    for (int lang = 0; lang < 3; ++lang) {
      texts->SelectedLang = static_cast<LanguageManager::Lang>(lang);
      texts->OnLanguangeChange.Raise();
      app.Step(2);
      for (const LabelContrast& lc : Measure(*device, sdl)) {
        ++measured;
        if (lc.ratio < lowest) {
          lowest = lc.ratio;
          lowestLabel = lc.path + " '" + lc.text + "'";
        }
        if (lc.ratio < lc.needed) {
          low << "[" << lang << " x" << AccessibilityOptions::ScaleOf(size) << "] " << lc.path << " '" << lc.text
              << "': " << lc.ratio << ":1, needs " << lc.needed << ":1\n";
        }
      }
    }
  }
  texts->SelectedLang = before;
  texts->OnLanguangeChange.Raise();
  std::cout << "[contrast] " << ScreenName(GetParam()) << ": " << measured << " labels measured, lowest " << lowest
            << ":1 (" << lowestLabel << ")\n";
  EXPECT_GT(measured, 0);
  EXPECT_TRUE(low.str().empty()) << "labels below the contrast they need on the " << ScreenName(GetParam()) << ":\n"
                                 << low.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, Contrast,
                         ::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::StageShort, GameScreen::Pause,
                                           GameScreen::Contractor, GameScreen::Options, GameScreen::Credits,
                                           GameScreen::Briefing, GameScreen::BriefingPlague, GameScreen::VictoryGold,
                                           GameScreen::VictorySilver, GameScreen::VictoryBronze, GameScreen::Defeat,
                                           GameScreen::Tutorial, GameScreen::ExitQuestion),
                         [](const auto& _info) {
                           std::string name = ScreenName(_info.param);
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace df::test
