#include "platform/backends/sdl/SdlTextLayout.h"

#include <algorithm>
#include <cmath>

namespace df {

int SdlMeasureLine(TTF_Font* _font, const std::string& _line) {
  int w = 0, h = 0;
  if (_line.empty() || TTF_SizeUTF8(_font, _line.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> SdlBreakLines(TTF_Font* _font, const std::string& _text, bool _wrap, int _width) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= _text.size()) {
    size_t end = _text.find('\n', start);
    if (end == std::string::npos) end = _text.size();
    const std::string para = _text.substr(start, end - start);
    if (!_wrap || _width <= 0 || SdlMeasureLine(_font, para) <= _width) {
      out.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        const std::string word = para.substr(i, j - i);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && SdlMeasureLine(_font, candidate) > _width) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        i = j + 1;
      }
      out.push_back(line);
    }
    start = end + 1;
  }
  return out;
}

bool SdlLayoutText(const DrawText& _t, const std::function<TTF_Font*(FontStyle, int)>& _font, SdlTextBlock& _out) {
  const int boxW = static_cast<int>(std::lround(_t.size.x));
  const int boxH = static_cast<int>(std::lround(_t.size.y));
  const int px = std::max(1, static_cast<int>(std::lround(_t.fontPixels)));
  const int minPx = std::max(1, static_cast<int>(std::lround(_t.minFontPixels)));
  // Best fit: the largest size from px down to minPx at which the lines fit the box.
  for (int size = px;; --size) {
    _out.font = _font(_t.style, size);
    if (_out.font == nullptr) return false;
    _out.fontPixels = size;
    _out.lines = SdlBreakLines(_out.font, _t.text, _t.wrap, boxW);
    _out.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(_out.font) * _t.lineSpacing)));
    _out.width = 0;
    for (const std::string& l : _out.lines) _out.width = std::max(_out.width, SdlMeasureLine(_out.font, l));
    _out.height = _out.lineSkip * static_cast<int>(_out.lines.size() - 1) + TTF_FontHeight(_out.font);
    if (!_t.bestFit || size <= minPx || (_out.width <= boxW && _out.height <= boxH)) return true;
  }
}

}  // namespace df
