#include "frontend/DescentSkip.h"

#include "frontend/GameplayCamera.h"
#include "platform/scene/Node.h"

namespace df {

void DescentSkip::Update() {
  const bool descending = m_Camera != nullptr && m_Camera->GlidingDown();
  if (m_Catcher != nullptr && m_Catcher->ActiveSelf() != descending) m_Catcher->SetActive(descending);
}

void DescentSkip::OnClick() {
  if (m_Camera != nullptr && m_Camera->GlidingDown()) m_Camera->SkipGlide();
}

}  // namespace df
