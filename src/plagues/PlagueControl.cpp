#include "plagues/PlagueControl.h"

#include "plagues/Plague.h"
#include "plagues/PlagueDarkness.h"

namespace df {

void PlagueControl::Awake() {
  s_Instance.Set(this);
  Seam<StagePlague>::Register(this, *this);
}

void PlagueControl::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StagePlague>::Unregister(this);
}

Plague* PlagueControl::GetPlague(PlagueType _type) const {
  const auto idx = static_cast<size_t>(_type);
  // MAX equals the array size, so it fails this test and yields nullptr.
  return idx < m_Plagues.size() ? m_Plagues[idx] : nullptr;
}

void PlagueControl::StartPlague(PlagueType _type) {
  m_CurPlagueType = _type;
  if (Plague* plague = GetPlague(_type)) plague->ShowPlague(true);
}

void PlagueControl::HidePlagues() {
  m_CurPlagueType = PlagueType::MAX;
  for (Plague* plague : m_Plagues) {
    if (plague != nullptr) plague->ShowPlague(false);
  }
}

void PlagueControl::HideIfTarget(int _untargetableIdx) {
  // The cast gives nullptr for a missing entry, so the request is then dropped.
  if (auto* darkness = dynamic_cast<PlagueDarkness*>(GetPlague(PlagueType::Darkness))) darkness->HideIfTarget(_untargetableIdx);
}

}  // namespace df
