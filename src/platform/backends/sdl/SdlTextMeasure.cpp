#include "platform/backends/sdl/SdlTextMeasure.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/SdlLibraries.h"
#include "platform/backends/sdl/SdlTextLayout.h"

namespace df {

struct SdlTextMeasure::Fonts {
  std::map<std::pair<int, int>, TTF_Font*> open;
  ~Fonts() {
    for (auto& [key, f] : open) TTF_CloseFont(f);
  }
};

SdlTextMeasure::SdlTextMeasure() : m_Libraries(std::make_unique<SdlLibraries>(true)), m_Fonts(std::make_unique<Fonts>()) {
  if (!m_Libraries->Ok()) m_Error = m_Libraries->Error();
}

SdlTextMeasure::~SdlTextMeasure() {
  m_Fonts.reset();  // the fonts close while SDL_ttf is still open
}

TextFit SdlTextMeasure::Measure(const DrawText& _text) {
  TextFit fit;
  if (!Ok()) return fit;
  auto font = [this](FontStyle _style, int _px) -> TTF_Font* {
    const auto key = std::make_pair(static_cast<int>(_style), _px);
    if (auto it = m_Fonts->open.find(key); it != m_Fonts->open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(_style == FontStyle::Bold ? kSdlFontBold : kSdlFontRegular, _px);
    if (f == nullptr) {
      m_Error = std::string("cannot open the DejaVu Sans font: ") + TTF_GetError();
      return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    m_Fonts->open[key] = f;
    return f;
  };
  SdlTextBlock block;
  if (!SdlLayoutText(_text, font, block)) return fit;
  fit.fontPixels = block.fontPixels;
  fit.lines = static_cast<int>(block.lines.size());
  fit.width = block.width;
  fit.height = block.height;
  fit.fits = fit.width <= static_cast<int>(std::lround(_text.size.x)) &&
             fit.height <= static_cast<int>(std::lround(_text.size.y));
  return fit;
}

void SdlTextMeasure::ShareFitGroups(std::vector<DrawText>& _texts) {
  df::ShareFitGroups(_texts, [this](const DrawText& _t) { return std::max(1, Measure(_t).fontPixels); });
}

}  // namespace df
