#pragma once
// SdlTextMeasure: lays labels out exactly as the SDL render device draws them (DejaVu Sans,
// wrapping, best fit) without drawing them, to tell whether a text fits its label. It opens SDL
// with the dummy video driver when no window is open, so it works headless.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

namespace df {

class SdlLibraries;

/// How a label's text came out.
struct TextFit {
  /// The font size used (best fit may have shrunk it) in pixels.
  int fontPixels = 0;
  /// Lines after breaking.
  int lines = 0;
  /// Size of the block of lines in pixels.
  int width = 0;
  int height = 0;
  /// The block lies within the label's box.
  bool fits = false;
};

class SdlTextMeasure {
 public:
  SdlTextMeasure();
  ~SdlTextMeasure();
  SdlTextMeasure(const SdlTextMeasure&) = delete;
  SdlTextMeasure& operator=(const SdlTextMeasure&) = delete;

  /// False when SDL or the font could not be opened (Error says why); Measure then answers
  /// nothing that fits.
  bool Ok() const { return m_Error.empty(); }
  const std::string& Error() const { return m_Error; }

  /// Lays _text out in its box (sizes in pixels, as the renderer hands labels to the device).
  TextFit Measure(const DrawText& _text);
  /// The sizes of the labels of each fit group shared as the render device shares them
  /// (ShareFitGroups), before they are measured.
  void ShareFitGroups(std::vector<DrawText>& _texts);

 private:
  struct Fonts;
  std::unique_ptr<SdlLibraries> m_Libraries;
  std::unique_ptr<Fonts> m_Fonts;
  std::string m_Error;
};

}  // namespace df
