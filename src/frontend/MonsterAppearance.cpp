/*
 * Dresses the sky god for a stage and plays its appearance. SetupMonster stores the id that
 * PlayEndSequence later hands to the animation players, so it has to run first; until then the id
 * is 0. The methods that use the gathered parts call Gather themselves, so they do not depend on
 * Start having run.
 */
#include "frontend/MonsterAppearance.h"

#include "frontend/CloudControl.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "presentation/ImageAnim.h"

namespace df {

Image* SwitchToPart::Own() {
  if (m_Image == nullptr) m_Image = Get<Image>();
  return m_Image;
}

void SwitchToPart::Switch(int _id) {
  if (_id < 0 || static_cast<size_t>(_id) >= m_Gallery.size()) return;
  if (Image* image = Own()) image->m_Sprite = m_Gallery[static_cast<size_t>(_id)];
}

void MonsterAppearance::Gather() {
  if (m_Gathered) return;
  // Gathering happens once: parts added under the god afterwards are not picked up.
  m_Gathered = true;
  m_CloudControl = Scene::Find<CloudControl>(true);
  m_SwitchPool = GetAllInChildren<SwitchToPart>(true);
  m_AnimParts = GetAllInChildren<ImageAnim>(true);
}

void MonsterAppearance::SetupMonster(int _idx) {
  // A stage set up before the god's first frame still finds its parts.
  Gather();
  ShowEye(false);
  m_MonsterID = _idx;
  for (SwitchToPart* part : m_SwitchPool) part->Switch(_idx);
  ResetMonster();
}

void MonsterAppearance::ResetMonster() {
  Gather();
  // An eye still waiting to open from the last appearance stays shut.
  CancelInvoke();
  ShowEye(false);
  if (m_CloudControl != nullptr) m_CloudControl->UpdateClouds(0.0f);
  for (ImageAnim* part : m_AnimParts) part->Stop();
}

void MonsterAppearance::ShowEye(bool _show) {
  if (m_Eye != nullptr) m_Eye->SetEnabled(_show);
}

void MonsterAppearance::PlayEndSequence() {
  Gather();
  // Uses the id kept by SetupMonster; ResetMonster leaves it unchanged.
  for (ImageAnim* part : m_AnimParts) part->Play(m_MonsterID);
  if (m_CloudControl != nullptr) m_CloudControl->OpenClouds();
  Invoke([this] { ShowEye(true); }, kEyeDelay);
}

}  // namespace df
