#include "text/TextKeys.h"

#include "vocabulary/Constants.h"

namespace df {

const std::vector<TextListKey>& TextListKeys() {
  // The count sets which indices the catalogue asks for: TutorialHeading::MAX is 8, so
  // TutorialTitle stands for indices 0 to 7. A literal 3 has no enumeration behind it here and
  // must be changed by hand when its list grows.
  static const std::vector<TextListKey> kLists = {
      {TextKey::MinionName, static_cast<int>(MinionType::MAX)},
      {TextKey::MinionDesc, static_cast<int>(MinionType::MAX)},
      {TextKey::PlagueNames, static_cast<int>(PlagueType::MAX)},
      {TextKey::PlagueDesc, static_cast<int>(PlagueType::MAX)},
      {TextKey::WorldName, Constants::MaxWorlds},
      {TextKey::MedalName, 3},
      {TextKey::LanguageName, 3},
      {TextKey::OptionsTextSize, 3},
      {TextKey::TutorialTitle, static_cast<int>(TutorialHeading::MAX)},
      {TextKey::TutorialText, static_cast<int>(TutorialHeading::MAX)},
  };
  return kLists;
}

const std::vector<std::string_view>& TextSingleKeys() {
  using namespace TextKey;
  static const std::vector<std::string_view> kSingles = {
      Locked, Stage, AlreadySelected, Free, WorldSelect, GoldMedalsNeeded, StageLockedWinFirst, FirstRunTitle, FirstRunStart,
      HudMoney, HudFaith, HudBlood, HudTime, HudRequirements, HudPause,
      PauseTitle, PauseResume, PauseRetry, PauseQuit,
      BriefingRequirements, BriefingPlague, BriefingStartingConditions, BriefingStart, BriefingBack, BriefingTimeLimit,
      ResultsVictory, ResultsDefeat, ResultsMedalWon, ResultsNext, ResultsRetry, ResultsMap, ResultsTime,
      ResultsBest, ResultsNewBest, ResultsMissing, ResultsShortBy, ResultsMet, ResultsFinale,
      MachineFortune, MachineFaith, MachineFear, MachineLevel, MachinePrice, MachineBuy, MachineCooldown,
      StatueFortune, StatueFaith, StatueFear, StatueUpgrade, StatueMaxLevel,
      SeerTitle, SeerCrystalBall, SeerFreeRound, SeerNotEnoughMoney, SeerAltarFull, SeerFreeSlot, SeerChangeHint,
      SearchSearching, SearchFound, SearchTapSoul, SearchGone,
      BoostTitle, BoostHint, BoostHit, BoostMiss, BoostWon,
      ContractorTitle, ContractorSearchTime, ContractorDonations, ContractorPrayerCost, ContractorSummon, LevelHeader,
      OptionsTitle, OptionsMusic, OptionsSound, OptionsLanguage, OptionsCredits, OptionsTapToCarry, OptionsReduceFlashing,
      OptionsFullScreen, OptionsVibration, OptionsShowTutorials,
      CreditsTitle, CreditsText,
      CreditsClose, CreditsLibraries, IntroTitle, IntroTagline,
      ExitQuestion, ExitYes, ExitNo,
      TutorialContinue,
  };
  return kSingles;
}

std::vector<TextRef> TextKeyCatalogue() {
  std::vector<TextRef> refs;
  for (std::string_view key : TextSingleKeys()) refs.push_back({key, 0});
  for (const TextListKey& list : TextListKeys()) {
    // A count of 3 adds indices 0, 1 and 2; a count of 0 would add nothing.
    for (int i = 0; i < list.count; ++i) refs.push_back({list.key, i});
  }
  return refs;
}

}  // namespace df
