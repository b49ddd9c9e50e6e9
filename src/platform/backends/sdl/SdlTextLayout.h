#pragma once
// How a label's text is laid out in DejaVu Sans: broken into lines at '\n' and, when wrapping, at
// spaces to keep within the label's width; with best fit, the largest font size from the label's
// own down to its minimum at which the lines fit the box. The render device draws labels this
// way and the label-fit checks measure them the same way.

#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace df {

inline constexpr const char* kSdlFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kSdlFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// A laid-out label: the font size taken, its lines and the size of the block they make.
struct SdlTextBlock {
  TTF_Font* font = nullptr;
  int fontPixels = 0;
  std::vector<std::string> lines;
  int lineSkip = 0;
  int width = 0;
  int height = 0;
};

/// Width in pixels of one line (0 for an empty line).
int SdlMeasureLine(TTF_Font* _font, const std::string& _line);
/// Breaks _text into lines: at '\n', and at spaces to keep within _width when _wrap.
std::vector<std::string> SdlBreakLines(TTF_Font* _font, const std::string& _text, bool _wrap, int _width);
/// Lays _text out in its box; _font opens the font of a style at a pixel size (null: failed).
/// False when no font could be opened.
bool SdlLayoutText(const DrawText& _text, const std::function<TTF_Font*(FontStyle, int)>& _font, SdlTextBlock& _out);

}  // namespace df
