#pragma once
// The scene-walking label checks of text/LabelCheck.h, ready for a headless test: every label of
// the scene in English, Spanish and French, at the 540 × 960 reference size, measured by SDL_ttf
// as the render device draws it. Header-only: a test program that includes it links the text
// library and the SDL backend.
//
//   const auto problems = test::CheckSceneLabels(app, *LanguageManager::Instance());
//   EXPECT_TRUE(problems.empty()) << test::Describe(problems);

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/backends/sdl/SdlTextMeasure.h"
#include "text/LabelCheck.h"

namespace df::test {

/// The fit check's measure on the SDL backend (works headless with the dummy video driver).
inline TextMeasureFn SdlMeasure(SdlTextMeasure& _sdl) {
  return [&_sdl](const DrawText& _t) {
    const TextFit f = _sdl.Measure(_t);
    return LabelLayout{f.fontPixels, f.width, f.height, f.fits};
  };
}

/// Missing, empty and overflowing labels of _app's scene in each language; _settleFrames frames
/// are stepped after each switch so that labels filled by code follow too. With _fit false only
/// the missing and empty texts are looked for. A measure that cannot open SDL or the font is
/// reported as one problem.
inline std::vector<LabelProblem> CheckSceneLabels(HeadlessApp& _app, LanguageManager& _manager,
                                                  const LabelWalkOptions& _options = {}, int _settleFrames = 2,
                                                  bool _fit = true) {
  const int width = Screen::Width(), height = Screen::Height();
  Screen::SetSize(static_cast<int>(Screen::kReferenceWidth), static_cast<int>(Screen::kReferenceHeight));
  SdlTextMeasure sdl;
  std::vector<LabelProblem> problems;
  if (_fit && !sdl.Ok()) problems.push_back({nullptr, "(measure)", "", "cannot measure labels: " + sdl.Error()});
  const std::vector<LabelProblem> found = CheckLabelsInEveryLanguage(
      _app.GetScene(), _manager, [&] { _app.Step(_settleFrames); },
      _fit && sdl.Ok() ? SdlMeasure(sdl) : TextMeasureFn{}, _options);
  problems.insert(problems.end(), found.begin(), found.end());
  Screen::SetSize(width, height);
  return problems;
}

/// CheckSceneLabels at each size of the larger-text option (×1, ×1.25, ×1.5, through the
/// renderer's text scale); each problem says the scale it was found at. The scale is put back to
/// what it was.
inline std::vector<LabelProblem> CheckSceneLabelsAtEveryTextSize(HeadlessApp& _app, LanguageManager& _manager,
                                                                  const LabelWalkOptions& _options = {}) {
  const float before = Renderer::TextScale();
  std::vector<LabelProblem> problems;
  for (const float scale : {1.0f, 1.25f, 1.5f}) {
    Renderer::SetTextScale(scale);
    for (LabelProblem p : CheckSceneLabels(_app, _manager, _options)) {
      p.what += " (text x" + std::to_string(scale).substr(0, 4) + ")";
      problems.push_back(std::move(p));
    }
  }
  Renderer::SetTextScale(before);
  return problems;
}

/// One line per problem, for a failure message.
inline std::string Describe(const std::vector<LabelProblem>& _problems) {
  std::string out;
  for (const LabelProblem& p : _problems) out += p.Describe() + "\n";
  return out;
}

}  // namespace df::test
