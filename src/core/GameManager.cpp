#include "core/GameManager.h"

#include "platform/Scene.h"

namespace df {

void GameManager::Awake() {
  if (s_Instance.Get() != nullptr && s_Instance.Get() != this) {
    // A second game manager removes itself; the registered one keeps running the stage.
    Scene::Destroy(this);
    return;
  }
  s_Instance.Set(this);
}

void GameManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

// --- economy -----------------------------------------------------------------------------------

void GameManager::SetMoney(int32_t _value) {
  m_Money = _value;
  OnMoneyChange.Raise(_value);
}

void GameManager::SetFaithPoints(int32_t _value) { m_FaithPoints = _value; }

void GameManager::AddMoney(int _amount) {
  if (_amount != 0) SetMoney(Money() + _amount);
}

void GameManager::AddFaithPoints(int _amount) {
  if (_amount != 0) SetFaithPoints(FaithPoints() + _amount);
}

bool GameManager::TrySpendMoney(int _amount) {
  if (Money() < _amount) return false;
  SetMoney(Money() - _amount);
  return true;
}

void GameManager::SpendMoney(int _amount) { SetMoney(Money() < _amount ? 0 : Money() - _amount); }

bool GameManager::TrySpendFaithPts(int _amount) {
  if (FaithPoints() < _amount) return false;
  SetFaithPoints(FaithPoints() - _amount);
  return true;
}

void GameManager::SpendFaithPts(int _amount) {
  SetFaithPoints(FaithPoints() < _amount ? 0 : FaithPoints() - _amount);
}

bool GameManager::CanAffordIt(int _cost) const { return _cost >= 0 && Money() >= _cost; }

int GameManager::PerTick(const std::array<int32_t, 4>& _table, int _lvl) {
  if (_lvl < 0) return 0;
  // Levels beyond the table would read past it; they pay the top rate.
  const size_t i = static_cast<size_t>(_lvl) < _table.size() ? static_cast<size_t>(_lvl) : _table.size() - 1;
  return _table[i];
}

int GameManager::GetFortunePerTick(int _lvl) const { return PerTick(m_FortunePerTick, _lvl); }

int GameManager::GetFaithPerTick(int _lvl) const { return PerTick(m_FaithPerTick, _lvl); }

void GameManager::MinionIsSelected(bool _selected) { OnMinionSelectionChange.Raise(_selected); }

}  // namespace df
