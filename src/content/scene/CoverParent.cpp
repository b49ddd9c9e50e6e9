/*
 * Scales a node so that it covers its parent, checking on each update and setting the size only
 * when it differs.
 */
#include "content/scene/CoverParent.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace df {

void CoverParent::Fit() {
  if (m_NativeSize.x <= 0.0f || m_NativeSize.y <= 0.0f) return;
  const Node* above = GetNode()->Parent();
  if (above == nullptr) return;
  const Vector2 parent = above->Size();
  if (parent.x <= 0.0f || parent.y <= 0.0f) return;
  // The larger ratio wins: 100 x 200 in a 150 x 200 parent scales by 1.5 to 150 x 300.
  const float scale = std::max(parent.x / m_NativeSize.x, parent.y / m_NativeSize.y);
  const Vector2 size{m_NativeSize.x * scale, m_NativeSize.y * scale};
  if (!(GetNode()->Size() == size)) GetNode()->SetSize(size);
}

}  // namespace df
