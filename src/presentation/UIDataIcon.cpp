/*
 * Drives a set of animation players as one icon. The players are gathered in Start, or earlier by
 * the first PlayAnimation or Show, so both calls work before the first frame.
 */
#include "presentation/UIDataIcon.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutElement.h"
#include "presentation/ImageAnim.h"

namespace df {

void UIDataIcon::Start() { Gather(); }

void UIDataIcon::Gather() {
  m_Gathered = true;
  m_AnimComponents = GetAllInChildren<ImageAnim>(true);
  if (m_LayoutElement == nullptr) m_LayoutElement = Get<LayoutElement>();
}

void UIDataIcon::PlayAnimation(int _index) {
  if (!m_Gathered) Gather();
  for (ImageAnim* anim : m_AnimComponents) anim->Play(_index);
}

void UIDataIcon::Show(bool _show) {
  if (!m_Gathered) Gather();
  if (m_LayoutElement != nullptr) m_LayoutElement->m_IgnoreLayout = !_show;
  for (ImageAnim* anim : m_AnimComponents) {
    // A player without an assigned renderer is handled through the Image on its own node.
    Image* image = anim->m_Renderer != nullptr ? anim->m_Renderer : anim->Get<Image>();
    if (image != nullptr) image->SetEnabled(_show);
  }
}

}  // namespace df
