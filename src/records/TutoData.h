#pragma once
// TutoData: the authored description of one tutorial, page by page. A page lays out pictures
// (ImageProp: an index into the tutorial pictures and a colour) and texts (TxtProp: a text key
// and index, a font size, a colour and an alignment) on the tutorial's image and text elements;
// both share the layout of BaseProp. Read at run time, never written.

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Text.h"

namespace df {

/// Where an element sits: the anchored-rectangle values, applied in the order the controller gives.
struct BaseProp {
  Vector2 m_AnchoredPosition{0.0f, 0.0f};
  Vector2 m_AnchorMax{0.0f, 0.0f};
  Vector2 m_AnchorMin{0.0f, 0.0f};
  Vector2 m_OffsetMax{0.0f, 0.0f};
  Vector2 m_OffsetMin{0.0f, 0.0f};
  Vector2 m_Pivot{0.0f, 0.0f};
  Vector2 m_SizeDelta{0.0f, 0.0f};
  Vector3 m_Rotation{0.0f, 0.0f, 0.0f};  ///< degrees
  Vector3 m_Scale{1.0f, 1.0f, 1.0f};
};

struct ImageProp : BaseProp {
  /// Index into the picture container's m_TutorialSprites.
  int m_ImageIndex = 0;
  Color m_ImageColor = Color::White();
};

struct TxtProp : BaseProp {
  std::string m_TextKey;
  int m_ExtraParam = 0;  ///< the index passed with the key
  float m_FontSize = 24.0f;
  Color m_Color = Color::White();
  TextAnchor m_Aligment = TextAnchor::MiddleCenter;
};

struct TutoPage {
  std::vector<ImageProp> m_Images;
  std::vector<TxtProp> m_Texts;
};

struct TutoData {
  std::vector<TutoPage> m_Pages;

  int PageCount() const { return static_cast<int>(m_Pages.size()); }
  /// Number of pictures of _page; 0 for a page past the end.
  int ImagesInPage(int _page) const;
  /// Number of texts of _page; 0 for a page past the end.
  int TextsInPage(int _page) const;
  /// Picture _index of _page, or nullptr with "ERROR: Page and/or index are invalid".
  const ImageProp* GetImageData(int _page, int _index) const;
  /// Text _index of _page, or nullptr with "ERROR: Page and/or index are invalid".
  const TxtProp* GetTextData(int _page, int _index) const;
};

}  // namespace df
