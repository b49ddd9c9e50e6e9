// Flashing: the lightning (the sky's flash and the bolts) and the win effect never flash more than
// three times in any second, however often the game asks for them; with "reduce flashing and
// shaking" the overlays only glow (alpha 0.12 and 0.15), the bolts are faint and the lightning
// comes at most once a second.
//
// The flash signal is what the effects add to the frame: the alpha of the sky's and the win's
// light overlays and of the brightest bolt (all near-white, so an alpha change of 0.1 is a change
// of about a tenth of the relative luminance under them). A flash is a rise and the fall after it,
// each of at least 0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>

#include "ScreenFixture.h"
#include "frontend/WinFX.h"
#include "plagues/LightningBolt.h"
#include "plagues/StageFXManager.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "presentation/ImageAnim.h"

namespace df::test {
namespace {

constexpr float kFlashStep = 0.1f;

/// Counts flashes in a sampled signal: a rise of kFlashStep from a low, then a fall of
/// kFlashStep from the high after it.
class FlashCounter {
 public:
  void Add(double _t, float _v) {
    m_Peak = std::max(m_Peak, _v);
    if (m_Rising) {
      m_High = std::max(m_High, _v);
      if (m_High - m_Low >= kFlashStep && m_High - _v >= kFlashStep) {
        m_Flashes.push_back(_t);  // a rise and its fall: one flash
        m_Rising = false;
        m_Low = _v;
      }
    } else {
      m_Low = std::min(m_Low, _v);
      if (_v - m_Low >= kFlashStep) {
        m_Rising = true;
        m_High = _v;
      }
    }
  }
  /// The most flashes that end within any one second.
  int MostInOneSecond() const {
    int most = 0;
    for (size_t i = 0; i < m_Flashes.size(); ++i) {
      int n = 0;
      for (size_t j = i; j < m_Flashes.size() && m_Flashes[j] - m_Flashes[i] < 1.0; ++j) ++n;
      most = std::max(most, n);
    }
    return most;
  }
  int Total() const { return static_cast<int>(m_Flashes.size()); }
  float Peak() const { return m_Peak; }

 private:
  std::vector<double> m_Flashes;
  bool m_Rising = true;
  float m_Low = 0.0f, m_High = 0.0f, m_Peak = 0.0f;
};

class Flashing : public ScreenFixture {
 protected:
  float Signal() const {
    float v = 0.0f;
    if (StageFXManager* fx = stage.scenery.lightning) {
      v = std::max(v, fx->m_LightningAnim->m_Renderer->m_Color.a);
      for (LightningBolt* b : fx->m_Bolts) v = std::max(v, b->m_Bolt->m_StartColor.a);
    }
    if (WinFX* win = stage.scenery.winFx) v = std::max(v, win->m_WhiteFlash->m_Renderer->m_Color.a);
    return v;
  }
  /// Runs _seconds, calling _poke every _every seconds (0: every frame), and counts the flashes.
  FlashCounter Run(double _seconds, double _every, const std::function<void()>& _poke) {
    FlashCounter counter;
    double next = 0.0;
    for (double t = 0.0; t < _seconds; t += app.StepSeconds()) {
      if (t >= next - 1e-9) {
        _poke();
        next += _every;
      }
      app.Step();
      counter.Add(t, Signal());
    }
    app.RunFor(1.5);
    counter.Add(_seconds + 1.5, Signal());
    return counter;
  }
};

TEST_F(Flashing, LightningAndTheWinFlashAtMostThreeTimesASecondAndOnlyGlowWhenReduced) {
  ASSERT_TRUE(Open(GameScreen::Stage));
  ASSERT_NE(stage.scenery.lightning, nullptr);
  ASSERT_NE(stage.scenery.winFx, nullptr);
  app.RunFor(2.0);
  auto strike = [&] { stage.scenery.lightning->GenerateBolts(-1); };
  auto win = [&] { stage.scenery.winFx->OnWin(); };
  const struct {
    const char* what;
    double every;
    std::function<void()> poke;
  } cases[] = {
      {"one strike", 10.0, strike},
      {"a strike every frame", 0.0, strike},
      {"a strike every 0.2 s", 0.2, strike},
      {"a strike every 0.34 s", 0.34, strike},
      {"the win", 10.0, win},
      {"the win every 0.3 s", 0.3, win},
  };
  for (const bool reduced : {false, true}) {
    AccessibilityOptions::SetReduceFlashing(reduced);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (reduced ? ", reduced" : ""));
      const FlashCounter counter = Run(3.0, c.every, c.poke);
      std::cout << "[flashes] " << c.what << (reduced ? " (reduced)" : "") << ": " << counter.Total()
                << " flashes in 3 s, at most " << counter.MostInOneSecond() << " in a second, peak alpha "
                << counter.Peak() << "\n";
      EXPECT_LE(counter.MostInOneSecond(), reduced ? 1 : 3);
      if (reduced) {
        EXPECT_LE(counter.Peak(), 0.36f);  // the faint bolts; the overlays glow at 0.12 and 0.15
      } else {
        EXPECT_GE(counter.Total(), 1);  // the check sees a real flash
      }
    }
  }
}

}  // namespace
}  // namespace df::test
