/*
 * Turns a faith level and a cap into lit, unlit and hidden child images; Start, Refresh and Show
 * each make sure the images are gathered first, and the search runs once.
 */
#include "audience/FaithMedals.h"

#include <algorithm>

#include "platform/render/Image.h"
#include "presentation/UISpriteContainer.h"

namespace df {

void FaithMedals::Start() {
  Gather();
  if (m_HideOnStart) Show(false);
}

void FaithMedals::Gather() {
  if (m_Gathered) return;
  m_Gathered = true;
  m_Dots = GetAllInChildren<Image>(true);
}

void FaithMedals::Refresh() {
  Gather();
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  // With a cap of 3 and level 1, two dots show: dot 0 lit, dot 1 unlit. At level 3 the cap holds
  // the row to three.
  const int shown = std::min(m_MaxDots, m_CurLevel + 1);
  for (size_t i = 0; i < m_Dots.size(); ++i) {
    Image* dot = m_Dots[i];
    const int idx = static_cast<int>(i);
    if (pictures != nullptr) {
      const UISpriteContainer::Sprites& table = idx < m_CurLevel ? pictures->m_FaithMedalOn : pictures->m_FaithMedalOff;
      if (i < table.size()) dot->m_Sprite = table[i];
    }
    dot->SetEnabled(idx < shown);
  }
}

void FaithMedals::Show(bool _show) {
  if (_show) {
    Refresh();
    return;
  }
  Gather();
  for (Image* dot : m_Dots) dot->SetEnabled(false);
}

}  // namespace df
