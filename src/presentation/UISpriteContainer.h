#pragma once
// UISpriteContainer: the scene's picture tables and nothing else. Other parts of the game read
// entries by index: minion pictures by MinionType, plague icons by PlagueType, requirement icons
// by RequirementType, medals by medal number (0 gold, 1 silver, 2 bronze), digits 0–9, title
// pictures by language, servant level pictures by level − 1. The pictures are owned by the art
// toolkit; the container only points at them.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

struct Sprite;

class UISpriteContainer : public Component {
 public:
  using Sprites = std::vector<const Sprite*>;

  Sprites m_Souls;          ///< by MinionType
  Sprites m_ScaredMinions;  ///< by MinionType
  Sprites m_MiniMinions;    ///< by MinionType
  const Sprite* m_UsableBG = nullptr;    ///< minion button background
  const Sprite* m_SelectedBG = nullptr;  ///< minion button background, selected
  Sprites m_PlagueIcons;       ///< by PlagueType
  Sprites m_RequirementIcons;  ///< by RequirementType
  Sprites m_FaithMedalOn;      ///< faith dots by position
  Sprites m_FaithMedalOff;
  const Sprite* m_CoinIcon = nullptr;
  Sprites m_Medals;       ///< by medal number
  Sprites m_MiniMedals;   ///< by medal number
  Sprites m_DispenserBG;  ///< 0 affordable, 1 not
  Sprites m_Numbers;      ///< digits 0–9
  Sprites m_TutorialSprites;  ///< by tutorial picture index
  Sprites m_VictoryHeaders;   ///< by language
  Sprites m_DefeatHeaders;    ///< by language
  Sprites m_LvlFortune;  ///< by level − 1
  Sprites m_LvlFaith;    ///< by level − 1
  Sprites m_LvlFear;     ///< by level − 1
  const Sprite* m_ArrowIcon = nullptr;
  Sprites m_PlayBtnIcon;  ///< entry 0: the play icon

  /// The registered container; before it registers, the one found in the scene (or null).
  static UISpriteContainer* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline InstanceRef<UISpriteContainer> s_Instance;
};

}  // namespace df
