#include "core/StageManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/Seams.h"
#include "core/StageControl.h"
#include "platform/base/Log.h"
#include "vocabulary/TickManager.h"

namespace df {

void StageManager::Awake() {
  // The first registration is kept.
  if (s_Instance.Get() == nullptr) s_Instance.Set(this);
}

void StageManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  TickManager::OnTick.Remove(Bind<&StageManager::OnTick>(this));
}

// --- flow --------------------------------------------------------------------------------------

void StageManager::SetupStageData(const StageData& _data) {
  m_StageData = _data;
  m_CurStageTicks = 0;

  // Fresh working copies, here and in the fear servant, which books its blood against its own
  // copy until a sacrifice pushes it into these; the authored records are never modified. A
  // target of 0 is complete at once.
  StageServant* fear = Seam<StageServant>::Get(ServantIds::kFear);
  std::vector<StageData::Requirement>* fearCopy = fear != nullptr ? fear->RequirementCopy() : nullptr;
  m_StageRequirements.assign(_data.m_Requirements.size(), StageData::Requirement{});
  if (fearCopy != nullptr) fearCopy->assign(_data.m_Requirements.size(), StageData::Requirement{});
  for (size_t i = 0; i < _data.m_Requirements.size(); ++i) {
    for (std::vector<StageData::Requirement>* copy : {&m_StageRequirements, fearCopy}) {
      if (copy == nullptr) continue;
      StageData::Requirement& req = (*copy)[i];
      req.m_Value = _data.m_Requirements[i].m_Value;
      req.SetCurValue(0);
      req.m_ReqType = _data.m_Requirements[i].m_ReqType;
    }
  }

  m_CurTimeLapse = 0.0f;
  m_Region = StageRegion::GoldMedal;
  m_TimeFactor = 1.0f / static_cast<float>(m_StageData.m_StageTicks);
  m_SilverLapse = static_cast<float>(m_StageData.m_SilverTick) * m_TimeFactor;
  m_BronzeLapse = static_cast<float>(m_StageData.m_BronzeTick) * m_TimeFactor;
}

void StageManager::StartGame() {
  // The plague first: its tick handler (darkness, false prophet) then runs before the rules'.
  if (m_StageData.m_Plague != PlagueType::MAX) {
    if (StagePlague* plague = Seam<StagePlague>::Get()) plague->StartPlague(m_StageData.m_Plague);
  }
  // Then the volcano and the time bar's medal marks (counted from the full bar) and full progress.
  ReleaseVolcano(true);
  if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) {
    bar->Initialize(1.0f - m_SilverLapse, 1.0f - m_BronzeLapse);
    bar->SetProgress(1.0f);
  }
  // Remove first: a stage started again must not tick the rules twice.
  TickManager::OnTick.Remove(Bind<&StageManager::OnTick>(this));
  TickManager::OnTick.Add(Bind<&StageManager::OnTick>(this));
}

void StageManager::Stop() {
  TickManager::OnTick.Remove(Bind<&StageManager::OnTick>(this));
  // Every behaviour is hidden, whichever plague ran; then the volcano is held and the time bar
  // closes.
  if (StagePlague* plague = Seam<StagePlague>::Get()) plague->HidePlagues();
  ReleaseVolcano(false);
  if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) bar->GameOver();
}

void StageManager::ReleaseVolcano(bool _release) {
  StageVolcano* volcano = Seam<StageVolcano>::Get();
  if (volcano != nullptr && m_StageData.m_WorldID == m_VolcanoWorldID) volcano->ReleaseVolcano(_release);
}

void StageManager::StrikeLightning() {
  if (StageLightning* lightning = Seam<StageLightning>::Get()) lightning->GenerateBolts(-1);
}

void StageManager::InitEvaluateRequirements() {
  const GameManager* game = GameManager::Instance();
  for (StageData::Requirement& req : m_StageRequirements) {
    if (req.m_ReqType == RequirementType::Money && game != nullptr) req.SetCurValue(game->Money());
    EvaluateRequirement(req.m_ReqType, req.CurValue());
  }
}

void StageManager::OnTick() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->OnGame()) return;
  ++m_CurStageTicks;
  if (m_CurStageTicks < m_StageData.m_StageTicks) {
    m_CurTimeLapse = m_TimeFactor * static_cast<float>(m_CurStageTicks);
    if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) bar->SetProgress(1.0f - m_CurTimeLapse);
    EvaluateMedals();
    return;
  }
  // Time-out: the whole loss runs here, including Stop. Then the lightning, the empty time bar and
  // the defeat sounds.
  game->EndGame(EndType::TimeOut);
  StrikeLightning();
  if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) bar->SetProgress(0.0f);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlaySFX(SFXID::DEFEAT, 1.0f);
    audio->PlaySFX(SFXID::BRONZE_MEDAL_LOST, 1.0f);
  }
}

void StageManager::EvaluateMedals() {
  if (m_Region == StageRegion::GoldMedal && m_CurTimeLapse >= m_SilverLapse) {
    // The time bar clears its gold mark; the lightning follows the change, then the sound.
    if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) bar->ClearGoldMedal();
    m_Region = StageRegion::SilverMedal;
    StrikeLightning();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::GOLD_MEDAL_LOST, 1.0f);
  } else if (m_Region == StageRegion::SilverMedal && m_CurTimeLapse >= m_BronzeLapse) {
    if (StageTimeBar* bar = Seam<StageTimeBar>::Get()) bar->ClearSilverMedal();
    m_Region = StageRegion::BronzeMedal;
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlaySFX(SFXID::SILVER_MEDAL_LOST, 1.0f);
      audio->PlayNextMusicLayer();  // the music grows more urgent
    }
    StrikeLightning();
  }
}

// --- requirements ------------------------------------------------------------------------------

bool StageManager::EvaluateRequirement(RequirementType _type, int _value) {
  int index = -1;
  const bool found = UpdateRequirement(_type, _value, index);
  // A money requirement's row shows the raw amount, which may exceed the target (the row then
  // reads complete). Blood rows count up soul by soul as the fear servant's souls land.
  if (found && _type == RequirementType::Money) {
    if (StageHud* hud = Seam<StageHud>::Get()) hud->UpdateRequirementTxt(index, _value);
  }
  return found;
}

bool StageManager::UpdateRequirement(RequirementType _type, int _value, int& _index) {
  for (size_t i = 0; i < m_StageRequirements.size(); ++i) {
    if (m_StageRequirements[i].m_ReqType != _type) continue;
    m_StageRequirements[i].SetCurValue(_value);
    _index = static_cast<int>(i);
    return true;
  }
  _index = -1;
  return false;
}

bool StageManager::ValidateVictory() {
  for (const StageData::Requirement& req : m_StageRequirements) {
    if (!req.m_Completed) return false;
  }
  if (GameManager* game = GameManager::Instance()) game->EndGame(EndType::Victory);
  return true;
}

int StageManager::GetCurrentStageRequirement(RequirementType _type) const {
  for (const StageData::Requirement& req : m_StageRequirements) {
    if (req.m_ReqType == _type) return req.m_Value;
  }
  return -1;
}

int StageManager::GetStageRequirement(int _index, int _worldID, int _stageID, RequirementType& _type) const {
  const StageControl* table = StageControl::Instance();
  if (table != nullptr && _index >= 0) {
    const std::vector<StageData::Requirement>& reqs = table->GetStageData(_worldID, _stageID).m_Requirements;
    if (static_cast<size_t>(_index) < reqs.size()) {
      _type = reqs[static_cast<size_t>(_index)].m_ReqType;
      return reqs[static_cast<size_t>(_index)].m_Value;
    }
  }
  _type = RequirementType::MAX;
  return -1;
}

int StageManager::GetRequirementCount(int _worldID, int _stageID) const {
  const StageControl* table = StageControl::Instance();
  if (table == nullptr) return 0;
  return static_cast<int>(table->GetStageData(_worldID, _stageID).m_Requirements.size());
}

RequirementType StageManager::GetRequirementType(int _idx) const {
  if (_idx < 0 || _idx >= RequirementsCount()) {
    Log::Error("Index is out of range. Index: " + std::to_string(_idx) + " Range: " + std::to_string(RequirementsCount()));
    return RequirementType::Money;
  }
  return m_StageRequirements[static_cast<size_t>(_idx)].m_ReqType;
}

// --- switches and plague -----------------------------------------------------------------------

int StageManager::GetTerminatorID() {
  // Only the terminator plague slips robots into a search; its wave count picks the screen.
  if (m_StageData.m_Plague != PlagueType::Terminator) return -1;
  StageTerminatorWave* wave = Seam<StageTerminatorWave>::Get();
  return wave != nullptr ? wave->GetTerminatorID(m_StageData.m_TerminatorFrequency) : -1;
}

bool StageManager::PenaltyDeathByFlies(MinionType /*_type*/) const { return m_StageData.m_Plague == PlagueType::TheFlies; }

bool StageManager::PenaltyEntrance(MinionType /*_type*/) const { return m_StageData.m_Plague == PlagueType::BloodyRain; }

bool StageManager::PenaltyPetrified(MinionType /*_type*/) const {
  return m_StageData.m_Plague == PlagueType::SodomNGomorrah;
}

void StageManager::BecameUnTargetable(int _minionIdx) {
  // Only a running darkness hunts; after HidePlagues no plague runs.
  StagePlague* plague = Seam<StagePlague>::Get();
  if (plague != nullptr && plague->RunningPlague() == PlagueType::Darkness) plague->HideIfTarget(_minionIdx);
}

}  // namespace df
