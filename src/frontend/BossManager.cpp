/*
 * Hands the god's look and defeat scene to the appearance and the shout emitter, and the opening
 * lightning to StageFXManager; a part that is absent is skipped.
 */
#include "frontend/BossManager.h"

#include "frontend/MonsterAppearance.h"
#include "plagues/StageFXManager.h"
#include "platform/render/ParticleEmitter.h"

namespace df {

void BossManager::SetupMonster(int _id) {
  m_GodID = _id;
  if (m_MonsterAppearance != nullptr) m_MonsterAppearance->SetupMonster(_id);
}

void BossManager::OnStart() {
  if (StageFXManager* fx = StageFXManager::Instance()) fx->GenerateBolts(-1);
}

void BossManager::PlayDefeat() {
  if (GodShout != nullptr) GodShout->Play(true);
  if (m_MonsterAppearance != nullptr) m_MonsterAppearance->PlayEndSequence();
}

}  // namespace df
