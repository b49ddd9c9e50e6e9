#include "frontend/GodBar.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/ImageAnim.h"

namespace df {

void MedalPoint::Play(int _anim) const {
  // Either player may be unset; the other still plays.
  if (m_BGAnim != nullptr) m_BGAnim->Play(_anim);
  if (m_FrontAnim != nullptr) m_FrontAnim->Play(_anim);
}

void MedalPoint::PlaceAt(float _x) const {
  if (m_BGAnim != nullptr) m_BGAnim->GetNode()->SetAnchoredPosition({_x, 0.0f});
  if (m_FrontAnim != nullptr) m_FrontAnim->GetNode()->SetAnchoredPosition({_x, 0.0f});
}

void GodBar::Awake() { Seam<StageTimeBar>::Register(this, *this); }

void GodBar::OnDestroy() { Seam<StageTimeBar>::Unregister(this); }

void GodBar::Start() {
  // Hidden until a stage starts; a stage started before the bar's first frame keeps it shown.
  if (!m_Initialized) ShowVisuals(false);
}

void GodBar::ShowVisuals(bool _show) {
  for (Image* image : m_VisualComponents) {
    if (image != nullptr) image->SetEnabled(_show);
  }
}

void GodBar::Initialize(float _silverPoint, float _bronzePoint) {
  m_Initialized = true;
  ShowVisuals(true);
  // The width has to be read before the markers are placed. On a bar 358 wide, a point of 0.5 puts
  // its marker at x = 179.
  if (m_MainSizeBar != nullptr) m_MaxBarSize = m_MainSizeBar->Size().x;
  m_GoldPoint.Play(0);
  m_SilverPoint.Play(0);
  m_BronzePoint.Play(0);
  m_SilverPoint.PlaceAt(m_MaxBarSize * _silverPoint);
  m_BronzePoint.PlaceAt(m_MaxBarSize * _bronzePoint);
}

void GodBar::SetProgress(float _progress) {
  if (m_Filler != nullptr) m_Filler->SetFillAmount(_progress);
}

void GodBar::ClearGoldMedal() { m_GoldPoint.Play(1); }

void GodBar::ClearSilverMedal() { m_SilverPoint.Play(1); }

void GodBar::GameOver() { ShowVisuals(false); }

}  // namespace df
