#pragma once
// The keys of the text table that the game asks for, in one place. A key names a list of texts
// read by index; where the index is a game value (a minion type, a plague, a world, a medal) the
// list is in the order of that enumeration, so the mapping is the enumeration itself:
//
//   "MinionName", "MinionDesc"   index = MinionType (0 Generic … 9 PremiumGasMask, 10 Obstacle,
//                                11 Terminator)
//   "PlagueNames", "PlagueDesc"  index = PlagueType (0 TheFlies … 8 Darkness)
//   "WorldName"                  index = world number (0–3)
//   "MedalName"                  index = medal (0 gold, 1 silver, 2 bronze)
//   "LanguageName"               index = LanguageManager::Lang (0 English, 1 Spanish, 2 French)
//   "TutorialTitle", "TutorialText"  index = TutorialHeading
//
// Every other key holds one text, at index 0. Code names a text through the constants below
// (TextKey::PauseResume, MinionNameOf(MinionType::PremiumMonk)), never through a string typed
// again; TextKeyCatalogue lists them all, and the text tests check that the table holds each one
// in every language and that none is empty.
//
// A new text: add its constant here and to TextSingleKeys (or a list to TextListKeys) in
// TextKeys.cpp, and its unit to assets/data/texts.json in English, Spanish and French. French puts
// a non-breaking space (\u00a0) before "!", "?", ":" and ";"; Spanish opens with "¡" and "¿".

#include <string_view>
#include <vector>

#include "vocabulary/GameTypes.h"

namespace df {

/// One text of the table: a key and an index into its list.
struct TextRef {
  std::string_view key;
  int index = 0;
  bool operator==(const TextRef&) const = default;
};

/// Headings of the tutorial screens, the indices of "TutorialTitle".
enum class TutorialHeading : int {
  Welcome = 0,
  Altar = 1,
  FortuneVault = 2,
  FaithTruck = 3,
  FearGuillotine = 4,
  Seer = 5,
  Statues = 6,
  Plagues = 7,
  MAX = 8,
};

namespace TextKey {
// --- lists read by a game value (see the table above) ------------------------------------------
inline constexpr std::string_view MinionName = "MinionName";
inline constexpr std::string_view MinionDesc = "MinionDesc";
inline constexpr std::string_view PlagueNames = "PlagueNames";
inline constexpr std::string_view PlagueDesc = "PlagueDesc";
inline constexpr std::string_view WorldName = "WorldName";
inline constexpr std::string_view MedalName = "MedalName";
inline constexpr std::string_view LanguageName = "LanguageName";
inline constexpr std::string_view TutorialTitle = "TutorialTitle";
inline constexpr std::string_view TutorialText = "TutorialText";

// --- single texts (index 0) ----------------------------------------------------------------------
// Words the stage map, the briefing, the results and the summoning popup use.
inline constexpr std::string_view Locked = "Locked";
inline constexpr std::string_view Stage = "Stage";
inline constexpr std::string_view AlreadySelected = "AlreadySelected";
inline constexpr std::string_view Free = "Free";
// Stage map.
inline constexpr std::string_view WorldSelect = "WorldSelect";
inline constexpr std::string_view GoldMedalsNeeded = "GoldMedalsNeeded";  ///< "{0}" = medals still needed
inline constexpr std::string_view StageLockedWinFirst = "StageLockedWinFirst";  ///< "{0}" = the stage to win first
// First-run screen.
inline constexpr std::string_view FirstRunTitle = "FirstRunTitle";
inline constexpr std::string_view FirstRunStart = "FirstRunStart";
// In-stage HUD.
inline constexpr std::string_view HudMoney = "HudMoney";
inline constexpr std::string_view HudFaith = "HudFaith";
inline constexpr std::string_view HudBlood = "HudBlood";
inline constexpr std::string_view HudTime = "HudTime";
inline constexpr std::string_view HudRequirements = "HudRequirements";
inline constexpr std::string_view HudPause = "HudPause";
// Pause popup.
inline constexpr std::string_view PauseTitle = "PauseTitle";
inline constexpr std::string_view PauseResume = "PauseResume";
inline constexpr std::string_view PauseRetry = "PauseRetry";
inline constexpr std::string_view PauseQuit = "PauseQuit";
// Stage briefing.
inline constexpr std::string_view BriefingRequirements = "BriefingRequirements";
inline constexpr std::string_view BriefingPlague = "BriefingPlague";
inline constexpr std::string_view BriefingStartingConditions = "BriefingStartingConditions";
inline constexpr std::string_view BriefingStart = "BriefingStart";
inline constexpr std::string_view BriefingBack = "BriefingBack";
inline constexpr std::string_view BriefingTimeLimit = "BriefingTimeLimit";
// Results.
inline constexpr std::string_view ResultsVictory = "ResultsVictory";
inline constexpr std::string_view ResultsDefeat = "ResultsDefeat";
inline constexpr std::string_view ResultsMedalWon = "ResultsMedalWon";
inline constexpr std::string_view ResultsNext = "ResultsNext";
inline constexpr std::string_view ResultsRetry = "ResultsRetry";
inline constexpr std::string_view ResultsMap = "ResultsMap";
inline constexpr std::string_view ResultsTime = "ResultsTime";
inline constexpr std::string_view ResultsBest = "ResultsBest";        ///< "{0}" = the stage's best time
inline constexpr std::string_view ResultsNewBest = "ResultsNewBest";  ///< "{0}" = the time that beat it
inline constexpr std::string_view ResultsMissing = "ResultsMissing";  ///< the defeat's heading of what was missing
inline constexpr std::string_view ResultsShortBy = "ResultsShortBy";  ///< "{0}" = how much a requirement lacked
inline constexpr std::string_view ResultsMet = "ResultsMet";
inline constexpr std::string_view ResultsFinale = "ResultsFinale";  ///< the closing line of the campaign's last victory
// Machines and statues.
inline constexpr std::string_view MachineFortune = "MachineFortune";
inline constexpr std::string_view MachineFaith = "MachineFaith";
inline constexpr std::string_view MachineFear = "MachineFear";
inline constexpr std::string_view MachineLevel = "MachineLevel";  ///< "{0}" = level
inline constexpr std::string_view MachinePrice = "MachinePrice";
inline constexpr std::string_view MachineBuy = "MachineBuy";
inline constexpr std::string_view MachineCooldown = "MachineCooldown";
inline constexpr std::string_view StatueFortune = "StatueFortune";
inline constexpr std::string_view StatueFaith = "StatueFaith";
inline constexpr std::string_view StatueFear = "StatueFear";
inline constexpr std::string_view StatueUpgrade = "StatueUpgrade";
inline constexpr std::string_view StatueMaxLevel = "StatueMaxLevel";
// Seer machine and search screens.
inline constexpr std::string_view SeerTitle = "SeerTitle";
inline constexpr std::string_view SeerCrystalBall = "SeerCrystalBall";
inline constexpr std::string_view SeerFreeRound = "SeerFreeRound";
inline constexpr std::string_view SeerNotEnoughMoney = "SeerNotEnoughMoney";
inline constexpr std::string_view SeerAltarFull = "SeerAltarFull";
inline constexpr std::string_view SeerFreeSlot = "SeerFreeSlot";
inline constexpr std::string_view SeerChangeHint = "SeerChangeHint";
inline constexpr std::string_view SearchSearching = "SearchSearching";
inline constexpr std::string_view SearchFound = "SearchFound";
inline constexpr std::string_view SearchTapSoul = "SearchTapSoul";
inline constexpr std::string_view SearchGone = "SearchGone";
// Search boost.
inline constexpr std::string_view BoostTitle = "BoostTitle";
inline constexpr std::string_view BoostHint = "BoostHint";
inline constexpr std::string_view BoostHit = "BoostHit";
inline constexpr std::string_view BoostMiss = "BoostMiss";
inline constexpr std::string_view BoostWon = "BoostWon";
// Contractor popup.
inline constexpr std::string_view ContractorTitle = "ContractorTitle";
inline constexpr std::string_view ContractorSearchTime = "ContractorSearchTime";
inline constexpr std::string_view ContractorDonations = "ContractorDonations";
inline constexpr std::string_view ContractorPrayerCost = "ContractorPrayerCost";
inline constexpr std::string_view ContractorSummon = "ContractorSummon";
inline constexpr std::string_view LevelHeader = "LevelHeader";  ///< "{0}" = faith level
// Options and credits.
inline constexpr std::string_view OptionsTitle = "OptionsTitle";
inline constexpr std::string_view OptionsMusic = "OptionsMusic";
inline constexpr std::string_view OptionsSound = "OptionsSound";
inline constexpr std::string_view OptionsLanguage = "OptionsLanguage";
inline constexpr std::string_view OptionsShowTutorials = "OptionsShowTutorials";
inline constexpr std::string_view OptionsCredits = "OptionsCredits";
// Accessibility options (AccessibilityOptions).
inline constexpr std::string_view OptionsTapToCarry = "OptionsTapToCarry";
inline constexpr std::string_view OptionsTextSize = "OptionsTextSize";  ///< list: normal, larger, largest
inline constexpr std::string_view OptionsReduceFlashing = "OptionsReduceFlashing";
/// The window's full-screen switch (the desktop's F11).
inline constexpr std::string_view OptionsFullScreen = "OptionsFullScreen";
/// The phone's vibrations switch (shown where the device vibrates).
inline constexpr std::string_view OptionsVibration = "OptionsVibration";
inline constexpr std::string_view CreditsTitle = "CreditsTitle";
inline constexpr std::string_view CreditsText = "CreditsText";
inline constexpr std::string_view CreditsClose = "CreditsClose";
inline constexpr std::string_view CreditsLibraries = "CreditsLibraries";
// Intro screen: the game's name (the same in every language) and its subtitle.
inline constexpr std::string_view IntroTitle = "IntroTitle";
inline constexpr std::string_view IntroTagline = "IntroTagline";
// Exit confirmation on the map.
inline constexpr std::string_view ExitQuestion = "ExitQuestion";
inline constexpr std::string_view ExitYes = "ExitYes";
inline constexpr std::string_view ExitNo = "ExitNo";
// Tutorial screens.
inline constexpr std::string_view TutorialContinue = "TutorialContinue";
}  // namespace TextKey

/// A list key and the number of texts the game reads from it.
struct TextListKey {
  std::string_view key;
  int count = 0;
};

/// The texts of the lists read by a game value.
constexpr TextRef MinionNameOf(MinionType _type) { return {TextKey::MinionName, static_cast<int>(_type)}; }
constexpr TextRef MinionDescOf(MinionType _type) { return {TextKey::MinionDesc, static_cast<int>(_type)}; }
constexpr TextRef PlagueNameOf(PlagueType _type) { return {TextKey::PlagueNames, static_cast<int>(_type)}; }
constexpr TextRef PlagueDescOf(PlagueType _type) { return {TextKey::PlagueDesc, static_cast<int>(_type)}; }
constexpr TextRef WorldNameOf(int _world) { return {TextKey::WorldName, _world}; }
constexpr TextRef MedalNameOf(int _medal) { return {TextKey::MedalName, _medal}; }
constexpr TextRef TutorialTitleOf(TutorialHeading _heading) {
  return {TextKey::TutorialTitle, static_cast<int>(_heading)};
}
/// A single text (index 0).
constexpr TextRef Txt(std::string_view _key) { return {_key, 0}; }

/// Every list key with the number of entries the game reads.
const std::vector<TextListKey>& TextListKeys();
/// Every single-text key.
const std::vector<std::string_view>& TextSingleKeys();
/// Every text the game asks for: each single key at 0 and each list key at 0 .. count − 1.
std::vector<TextRef> TextKeyCatalogue();

}  // namespace df
