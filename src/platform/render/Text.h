#pragma once
// Text: a label drawn in DejaVu Sans inside its node's rectangle.

#include <string>

#include "platform/render/Graphic.h"

namespace df {

/// Where the text sits in its rectangle.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
 public:
  Text() {
    m_RaycastTarget = false;
    SetKind(ComponentKind::Text);
  }

  std::string m_Text;
  /// Height of the font in layout units.
  int m_FontSize = 24;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  FontStyle m_FontStyle = FontStyle::Normal;
  /// Break lines at the rectangle's width (otherwise lines only break at '\n').
  bool m_Wrap = true;
  /// Shrink the font (down to m_MinFontSize) until the text fits the rectangle.
  bool m_BestFit = false;
  int m_MinFontSize = 10;
  float m_LineSpacing = 1.0f;
  /// Labels sharing a group (not 0: one row of buttons) are drawn at one size, the smallest
  /// any of them fits at (NewFitGroup makes a group).
  int m_FitGroup = 0;

  void SetText(std::string _text) { m_Text = std::move(_text); }

  /// A fit group no label has yet.
  static int NewFitGroup() {
    static int s_Last = 0;
    return ++s_Last;
  }
};

}  // namespace df
