#pragma once
// Statue: the statue beside a machine — 0 the fortune vault's, 1 the faith truck's, 2 the fear
// guillotine's. It holds its machine's price list and bonus tables and is the way to raise a
// bought machine from level 1 to the top level. Its level always equals its machine's (0 while
// the machine is not bought). A press pays the next level's price and upgrades the machine,
// which calls back UpgradeStatue.
//
// StatueUI is the statue's price display: the level icon, the price frames and the label.

#include <cstdint>
#include <vector>

#include "audio/AudioCore.h"
#include "platform/scene/Component.h"
#include "records/StatueData.h"

namespace df {

class Image;
class ImageAnim;
class Servant;
class Text;

class StatueUI : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The price label (writes the number in decimal).
  Text* m_TxtCtrl = nullptr;
  /// The frames around the price.
  std::vector<Image*> m_DataContainers;
  /// The level icon: animation L shows level L.
  ImageAnim* m_IconAnim = nullptr;

  /// The icon shows _level (ignored below 0).
  void Upgrade(int _level);
  /// The label shows _cost; -1 means the top level (SetMaxValue).
  void SetCost(int _cost);
  /// The top level: only the icon remains.
  void SetMaxValue();
  /// The icon shows when _visible and _lvl > 0; the price frames and label when _visible and
  /// 0 < _lvl < the top level.
  void SetVisible(bool _visible, int _lvl);
};

class Statue : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Played on a paid level-up.
  SFXID m_SliderEnum = SFXID::FORTUNE_LEVELUP;
  /// Animation L shows level L.
  ImageAnim* m_StatueAnim = nullptr;
  /// Glows; animation 0 on all of them is the level-up flash.
  std::vector<ImageAnim*> m_BrightAnim;
  Servant* m_Servant = nullptr;
  StatueUI* m_UI = nullptr;
  StatueData m_StatueData;

  // --- run-time ------------------------------------------------------------------------------
  /// A copy of the machine's level.
  int32_t m_Level = 0;

  /// Stage set-up with the machine's starting level.
  void Setup(int _level);
  /// The price of leaving the current level; 0 past the table (or below level 0).
  int GetCost() const;
  /// The tick bonus at the current level (level >= 1).
  int GetTickBonus() const;
  /// The value bonus at the current level; level 0 and below read the first entry.
  int GetValueBonus() const;
  bool IsMaxLevel() const { return m_Level == m_StatueData.m_MaxStatueLevel; }
  int GetLevel() const { return m_Level; }
  /// The statue button: the carried minion is released, then a bought machine below the top
  /// level is upgraded if the money covers it.
  void OnClick();
  /// Called by the machine's Upgrade: the statue takes the machine's new level.
  void UpgradeStatue();

 private:
  void TryToLevelUp();
  void BrightFX();
  static int Entry(const std::vector<int32_t>& _table, int _index);
};

}  // namespace df
