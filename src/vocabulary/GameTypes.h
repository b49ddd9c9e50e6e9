#pragma once
// The game's shared vocabulary: enumerations with fixed numeric values. They index authored
// arrays (minion data, animation libraries, sprite tables, plague behaviours), they are stored in
// the preference store (medals), and some map onto each other by arithmetic: the blood
// requirement of a minion type is the type plus one. MAX is the count, and in several places
// "none".
//
// EnumNames<E>::kNames spells the members (kType the enumeration) as the content files and the logs write them; the
// members are contiguous from 0, so a value indexes its name.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace df {

/// The three servant machines' ids, defined once: the drop zones' pointer argument, the
/// machines' places in their seams (DropTarget, StageServant), the statues and the prices.
struct ServantIds {
  static constexpr int kFortune = 0;  ///< the fortune vault
  static constexpr int kFaith = 1;    ///< the faith truck
  static constexpr int kFear = 2;     ///< the fear guillotine
  static constexpr int kCount = 3;
};

/// The kind of a minion in a slot.
enum class MinionType : int32_t {
  Generic = 0,
  PremiumHunchback = 1,
  PremiumMonk = 2,
  PremiumTwoHeads = 3,
  PremiumSoldier = 4,
  PremiumPriestess = 5,
  PremiumRock = 6,
  PremiumVirgin = 7,
  PremiumKing = 8,
  PremiumGasMask = 9,
  Obstacle = 10,    ///< a false worshipper of the false prophet
  Terminator = 11,  ///< a robot hidden in a search
  MAX = 12,         ///< count; also "no minion selected"
};

/// Number of kinds the seer machine can summon (Generic and the nine special kinds).
inline constexpr int kSummonableMinionTypes = 10;

/// What a stage requirement counts.
enum class RequirementType : int32_t {
  Money = 0,
  BloodGeneric = 1,
  BloodHuchback = 2,
  BooldMonk = 3,
  BloodTwoHeads = 4,
  BloodSoldier = 5,
  BloodPriestess = 6,
  BloodRock = 7,
  BloodVirgin = 8,
  BloodKing = 9,
  BloodGasMask = 10,
  MAX = 11,  ///< count; also the type past the end of a requirement list
};

/// The blood requirement a minion's sacrifice fills: its type plus one (an Obstacle gives MAX).
constexpr RequirementType BloodRequirementOf(MinionType _type) {
  return static_cast<RequirementType>(static_cast<int32_t>(_type) + 1);
}

/// The plague of a stage.
enum class PlagueType : int32_t {
  TheFlies = 0,
  BloodyRain = 1,
  FalseProphet = 2,
  NatureBoon = 3,
  DeathlyFog = 4,
  Terminator = 5,
  VolcanicHeat = 6,
  SodomNGomorrah = 7,
  Darkness = 8,
  MAX = 9,  ///< no plague
};

/// How a stage ends.
enum class EndType : int32_t {
  Victory = 0,     ///< all requirements met
  UserChoice = 1,  ///< quit from the pause popup
  TimeOut = 2,     ///< the tick limit was reached
  Retry = 3,       ///< restarted from the pause popup
  MAX = 4,
};

/// Life-cycle state of a minion slot.
enum class MinionState : int32_t {
  Away = 0,
  Moving = 1,
  Idle = 2,
  Pray = 3,
  GiveMoney = 4,
  Petrified = 5,
  MAX = 6,
};

/// Animation ids in a minion's animation library.
enum class MinionAnimID : int32_t {
  Idle = 0,
  IdleOutline = 1,
  Intro = 2,
  Collect = 3,
  Scared = 4,
  ScaredOutline = 5,
  Pray = 6,
  Petrified = 7,
  MAX = 8,
};

/// State of a minion button in the summoning popup.
enum class ItemStatus : int32_t { Locked = 0, Shiny = 1, Usable = 2, MAX = 3 };

/// State of one search monitor.
enum class SearchState : int32_t {
  Waiting = 0,
  Searching = 1,
  GoingAway = 2,
  Found = 3,
  Gone = 4,
  OnDelay = 5,
  MAX = 6,
};

/// Interactivity of a monitor screen.
enum class MonitorState : int32_t { NonInteractable = 0, Interactable = 1, MAX = 2 };

/// Names of the first three worlds; elsewhere worlds are plain numbers 0..MaxWorlds-1.
enum class WorldID : int32_t { World0 = 0, World1 = 1, World2 = 2 };

/// A stage button on the selection map.
enum class StageBtnState : int32_t { Locked = 0, Unlocked = 1, Current = 2, MAX = 3 };

/// The medal shown on a stage button (the medal numbering: lower is better).
enum class StageBtnMedal : int32_t { Gold = 0, Silver = 1, Bronze = 2, MAX = 3 };

/// Snap targets of the selection map. The rows after World1 are named for world 2 and those
/// after World2 for world 1.
enum class SnapTags : int32_t {
  None = 0,
  World0 = 1,
  Levels0Top = 2,
  Levels0Bot = 3,
  World1 = 4,
  Levels2Top = 5,
  Levels2Bot = 6,
  World2 = 7,
  Levels1Top = 8,
  Levels1Bot = 9,
  World3 = 10,
  Levels3Top = 11,
  Levels3Bot = 12,
};

// --- member names -------------------------------------------------------------------------

template <class E>
struct EnumNames;

template <>
struct EnumNames<MinionType> {
  static constexpr std::string_view kType = "MinionType";
  static constexpr std::array<std::string_view, 13> kNames{
      "Generic",     "PremiumHunchback", "PremiumMonk",  "PremiumTwoHeads", "PremiumSoldier",
      "PremiumPriestess", "PremiumRock", "PremiumVirgin", "PremiumKing",    "PremiumGasMask",
      "Obstacle",    "Terminator",       "MAX"};
};
template <>
struct EnumNames<RequirementType> {
  static constexpr std::string_view kType = "RequirementType";
  static constexpr std::array<std::string_view, 12> kNames{
      "Money",          "BloodGeneric", "BloodHuchback", "BooldMonk",  "BloodTwoHeads", "BloodSoldier",
      "BloodPriestess", "BloodRock",    "BloodVirgin",   "BloodKing", "BloodGasMask",  "MAX"};
};
template <>
struct EnumNames<PlagueType> {
  static constexpr std::string_view kType = "PlagueType";
  static constexpr std::array<std::string_view, 10> kNames{
      "TheFlies", "BloodyRain",   "FalseProphet",   "NatureBoon", "DeathlyFog",
      "Terminator", "VolcanicHeat", "SodomNGomorrah", "Darkness",   "MAX"};
};
template <>
struct EnumNames<EndType> {
  static constexpr std::string_view kType = "EndType";
  static constexpr std::array<std::string_view, 5> kNames{"Victory", "UserChoice", "TimeOut", "Retry", "MAX"};
};
template <>
struct EnumNames<MinionState> {
  static constexpr std::string_view kType = "MinionState";
  static constexpr std::array<std::string_view, 7> kNames{"Away", "Moving", "Idle", "Pray",
                                                           "GiveMoney", "Petrified", "MAX"};
};
template <>
struct EnumNames<MinionAnimID> {
  static constexpr std::string_view kType = "MinionAnimID";
  static constexpr std::array<std::string_view, 9> kNames{
      "Idle", "IdleOutline", "Intro", "Collect", "Scared", "ScaredOutline", "Pray", "Petrified", "MAX"};
};
template <>
struct EnumNames<ItemStatus> {
  static constexpr std::string_view kType = "ItemStatus";
  static constexpr std::array<std::string_view, 4> kNames{"Locked", "Shiny", "Usable", "MAX"};
};
template <>
struct EnumNames<SearchState> {
  static constexpr std::string_view kType = "SearchState";
  static constexpr std::array<std::string_view, 7> kNames{"Waiting", "Searching", "GoingAway", "Found",
                                                           "Gone",    "OnDelay",   "MAX"};
};
template <>
struct EnumNames<MonitorState> {
  static constexpr std::string_view kType = "MonitorState";
  static constexpr std::array<std::string_view, 3> kNames{"NonInteractable", "Interactable", "MAX"};
};
template <>
struct EnumNames<WorldID> {
  static constexpr std::string_view kType = "WorldID";
  static constexpr std::array<std::string_view, 3> kNames{"World0", "World1", "World2"};
};
template <>
struct EnumNames<StageBtnState> {
  static constexpr std::string_view kType = "StageBtnState";
  static constexpr std::array<std::string_view, 4> kNames{"Locked", "Unlocked", "Current", "MAX"};
};
template <>
struct EnumNames<StageBtnMedal> {
  static constexpr std::string_view kType = "StageBtnMedal";
  static constexpr std::array<std::string_view, 4> kNames{"Gold", "Silver", "Bronze", "MAX"};
};
template <>
struct EnumNames<SnapTags> {
  static constexpr std::string_view kType = "SnapTags";
  static constexpr std::array<std::string_view, 13> kNames{
      "None",       "World0",     "Levels0Top", "Levels0Bot", "World1",     "Levels2Top", "Levels2Bot",
      "World2",     "Levels1Top", "Levels1Bot", "World3",     "Levels3Top", "Levels3Bot"};
};

/// The member name of a value; "?" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E _value) {
  const auto i = static_cast<int64_t>(_value);
  const auto& names = EnumNames<E>::kNames;
  return i >= 0 && i < static_cast<int64_t>(names.size()) ? names[static_cast<size_t>(i)] : std::string_view("?");
}

/// The value of a member name, or nothing for an unknown name (names are case-sensitive).
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view _name) {
  const auto& names = EnumNames<E>::kNames;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == _name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace df
