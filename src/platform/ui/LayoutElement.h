#pragma once
// LayoutElement: what a layout group should make of one child. Sizes below 0 are unset.

#include "platform/scene/Component.h"

namespace df {

class LayoutElement : public Component {
 public:
  LayoutElement() { SetKind(ComponentKind::LayoutElement); }
  /// The layout groups skip this child (its rectangle is left alone and takes no space).
  bool m_IgnoreLayout = false;
  float m_MinWidth = -1.0f;
  float m_MinHeight = -1.0f;
  float m_PreferredWidth = -1.0f;
  float m_PreferredHeight = -1.0f;
  float m_FlexibleWidth = -1.0f;
  float m_FlexibleHeight = -1.0f;
};

}  // namespace df
