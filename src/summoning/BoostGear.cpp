#include "summoning/BoostGear.h"

#include <cmath>

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "presentation/ImageAnim.h"
#include "records/BoostData.h"

namespace df {

void BoostGear::Show(bool _show) {
  if (m_Pointer != nullptr) m_Pointer->SetEnabled(_show);
  if (m_Target != nullptr) m_Target->SetEnabled(_show);
}

void BoostGear::Initialize(const BoostData& _data, int _layer, bool _resetPointer) {
  // Without a reset the pointer keeps its place and direction, so the next layer continues the
  // same sweep.
  if (_resetPointer) {
    m_RightDir = true;
    m_PointerPos = _data.m_InitialPoiterPos;
    PlacePointer();
  }
  const bool valid = _layer >= 0 && static_cast<size_t>(_layer) < _data.m_LayerInfo.size();
  // An index outside the layout falls back to the default layer: centre 0, tolerance 10.
  const BoostData::LayerInfo layer = valid ? _data.m_LayerInfo[static_cast<size_t>(_layer)] : BoostData::LayerInfo{};
  m_TargetPos = layer.m_InitialTargetPos;
  m_MoveSpeed = _data.m_MoveSpeed;
  m_TargetTolerance = layer.m_TargetTolerance;
  m_RightLimit = _data.m_HalfWidth;
  m_LeftLimit = -_data.m_HalfWidth;
  if (m_TargetRect != nullptr) {
    m_TargetRect->SetAnchoredPosition({m_TargetPos, 0.0f});
    m_TargetRect->SetSizeDelta({2.0f * m_TargetTolerance, m_TargetRect->SizeDelta().y});
  }
}

void BoostGear::Update() {
  if (!m_Animate) return;
  const float step = m_MoveSpeed * Time::DeltaTime();
  if (m_RightDir) {
    m_PointerPos += step;
    // Overshoot is dropped, so a long frame cannot leave the bar: at 98 with step 5 and limit 100,
    // the pointer lands on 100 and turns.
    if (m_PointerPos >= m_RightLimit) {
      m_PointerPos = m_RightLimit;
      m_RightDir = false;
    }
  } else {
    m_PointerPos -= step;
    if (m_PointerPos <= m_LeftLimit) {
      m_PointerPos = m_LeftLimit;
      m_RightDir = true;
    }
  }
  PlacePointer();
}

void BoostGear::PlacePointer() {
  if (m_PointerRect != nullptr) m_PointerRect->SetAnchoredPosition({m_PointerPos, 0.0f});
}

// With centre 30 and tolerance 10, a pointer at 40 hits and one at 41 misses. It stays stopped
// either way until Play.
bool BoostGear::StopNCheck() {
  Stop();
  return std::fabs(m_TargetPos - m_PointerPos) <= m_TargetTolerance;
}

void BoostGear::PlayPositiveFX() {
  if (m_PositiveFX == nullptr) return;
  if (m_TargetRect != nullptr) m_PositiveFX->GetNode()->SetPosition(m_TargetRect->Position());
  m_PositiveFX->Play(true);
}

void BoostGear::PlayNegativeFX() {
  if (m_TargetErrorRect != nullptr && m_TargetRect != nullptr) {
    m_TargetErrorRect->SetAnchoredPosition(m_TargetRect->AnchoredPosition());
    m_TargetErrorRect->SetSizeDelta(m_TargetRect->SizeDelta());
  }
  if (m_TargetErrorAnim != nullptr) m_TargetErrorAnim->Play(1);
}

void BoostGear::ClearErrorFeedback() {
  if (m_TargetErrorAnim != nullptr) m_TargetErrorAnim->Play(0);
}

}  // namespace df
