#pragma once
// LayoutGroup: the base of the components that place the children of their node — a row
// (HorizontalLayoutGroup), a column (VerticalLayoutGroup) or a grid (GridLayoutGroup). Every
// frame, at frame step 5 before drawing, each enabled group on an active node lays out its
// children, parents before children; LayoutNow() does it at once for code that reads the
// positions in the same frame.
//
// Children taken: active, user-interface children, except those whose enabled LayoutElement
// says m_IgnoreLayout. A group owns their anchors (pinned to the group's upper-left corner) and
// their anchored positions, and, where it controls sizes, their sizes; positions are measured
// from the group's upper-left corner with the padding inside the group's rectangle.
//
// Sizes of a child, per axis (used where a group controls child sizes, and by nested groups):
// min = the LayoutElement's min (else a nested group's min, else 0); preferred = the
// LayoutElement's preferred (else a nested group's, else an Image's sprite size, else 0), at
// least min; flexible = the LayoutElement's flexible (else a nested group's, else 0). Values
// below 0 on a LayoutElement are unset.

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Text.h"
#include "platform/scene/Component.h"

namespace df {

/// Inner margins of a layout group, in layout units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

/// Sizes of a layout item along one axis.
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() { SetKind(ComponentKind::LayoutGroup); }
  RectOffset m_Padding;
  /// Where the children sit when they take less room than the group has.
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

  /// Lays out the children now, then the groups below them.
  void LayoutNow();
  /// The group's own sizes along an axis (0 = x, 1 = y), from its children.
  virtual LayoutSizes CalcSizes(int _axis) const = 0;
  /// The children this group places, in order.
  std::vector<Node*> LayoutChildren() const;
  /// The same into _out (emptied first; its room is kept).
  void LayoutChildren(std::vector<Node*>& _out) const;

  /// Sizes of one layout item (see above) along _axis.
  static LayoutSizes ItemSizes(const Node* _node, int _axis);
  /// Frame step 5: every enabled group on an active node, parents before children.
  static void LayoutScene();

 protected:
  /// Places the children (called with the group's current rectangle).
  virtual void SetLayout() = 0;
  /// 0, 0.5 or 1: where m_ChildAlignment puts the children along _axis (y: from the top).
  float AlignmentOnAxis(int _axis) const;
  /// Offset from the upper-left edge for content of _required units along _axis (padding
  /// excluded) under the alignment.
  float StartOffset(int _axis, float _required) const;
  /// Pins _child to the upper-left corner and puts it at _pos (from the edge) along _axis.
  static void SetChildAlongAxis(Node* _child, int _axis, float _pos);
  /// The same, giving it _size along _axis.
  static void SetChildAlongAxis(Node* _child, int _axis, float _pos, float _size);

 protected:
  /// The child lists a frame's sizing and placing fill again and again (two, since placing
  /// asks the sizes on the way).
  mutable std::vector<Node*> m_SizingRoom;
  std::vector<Node*> m_PlacingRoom;
};

}  // namespace df
