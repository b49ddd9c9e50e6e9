#pragma once
// FaithMedals: the row of faith dots under a minion. Reached levels show lit, the next level one
// unlit dot, up to the stage's faith cap (m_MaxDots). The pictures come from the scene's picture
// container (m_FaithMedalOn / m_FaithMedalOff, by dot position).

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Image;

class FaithMedals : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Hide every dot on the first frame.
  bool m_HideOnStart = false;

  // --- run-time ------------------------------------------------------------------------------
  /// Every image among the children, in order; collected on the first frame (or first use).
  std::vector<Image*> m_Dots;
  /// Dots in use: the faith cap.
  int32_t m_MaxDots = 0;
  /// Faith level shown.
  int32_t m_CurLevel = 0;

  /// Sets the faith level shown (takes effect at the next Refresh).
  void SetLevel(int _level) { m_CurLevel = _level; }
  /// Sets the number of dots in use (takes effect at the next Refresh).
  void SetMaxDots(int _maxDots) { m_MaxDots = _maxDots; }
  /// Dot i shows the on-picture when i < m_CurLevel, else the off-picture, and is shown when
  /// i < min(m_MaxDots, m_CurLevel + 1).
  void Refresh();
  /// false hides every dot; true is Refresh().
  void Show(bool _show);

 protected:
  void Start() override;

 private:
  void Gather();
  bool m_Gathered = false;
};

}  // namespace df
