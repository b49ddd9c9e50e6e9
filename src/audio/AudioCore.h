#pragma once
// The sound ids every caller names sounds by, and AudioCore, the empty base of the two audio
// components that carries them. The clips behind the ids are authored in AudioSources' tables.

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace df {

/// Music tracks, one per area of the game.
enum class MusicID : int32_t {
  MENU = 0,    ///< stage-selection map
  WORLD1 = 1,  ///< stages whose world id is 0
  WORLD2 = 2,  ///< stages whose world id is 1
  WORLD3 = 3,  ///< stages whose world id is 2
  WORLD4 = 4,  ///< stages of any other world
  None = 5,    ///< no music; as a follow-up track: none
};

/// One-shot sound effects. 38 and 50 are reserved and never played.
enum class SFXID : int32_t {
  FAITH_BUY = 0,
  FEAR_BUY = 1,
  FORTUNE_BUY = 2,
  FAITH_LEVELUP = 3,
  FEAR_LEVELUP = 4,
  FORTUNE_LEVELUP = 5,
  MINION_STEPS = 6,
  MINION_TAP_SOUL = 7,
  MINION_TAP_STONE = 8,
  MINION_BURNING = 9,
  MINION_DROP_FAITH = 10,
  MINION_DROP_FEAR = 11,
  MINION_DROP_FORTUNE = 12,
  SEER_DISPENSE_BALL = 13,
  FAITH_TRUCK_COMPLETE = 14,
  FAITH_TRUCK_BEAM = 15,
  FEAR_MACHINE_CLOSE = 16,
  STAGE_SELECT_TAP = 17,
  STAGE_INTRO = 18,
  WORLD_SWIPE = 19,
  SOUL_COLLECTED = 20,
  COIN_COLLECTED = 21,
  PARCHMENT_APPEAR = 22,
  PARCHMENT_DISAPPEAR = 23,
  BUTTON = 24,
  VICTORY_GOLD = 25,
  VICTORY_SILVER = 26,
  VICTORY_BRONZE = 27,
  DEFEAT = 28,
  MINION_STEPS_BLOODRAIN = 29,
  MINION_SWARMED_FLIES = 30,
  MINION_DEATH_BY_FLIES = 31,
  MINION_SWALLOWED_BY_DARKNESS = 32,
  MINION_DRAG_END = 33,
  ROBOT_EXPLOSION = 34,
  ROBOT_EMP = 35,
  METEOR_IMPACT = 36,
  DARKNESS_DISPELLED = 37,
  GOLD_MEDAL_LOST = 39,
  SILVER_MEDAL_LOST = 40,
  BRONZE_MEDAL_LOST = 41,
  BOOST_SUCCESS = 42,
  BOOST_FAIL = 43,
  FEAR_MACHINE_GORE = 44,
  FEAR_MACHINE_GORE_END = 45,
  FEAR_MACHINE_NO_GORE = 46,
  FEAR_MACHINE_TERMINATOR = 47,
  FEAR_MACHINE_TERMINATOR_END = 48,
  FEAR_MACHINE_CLOSE_INTRO = 49,
  None = 51,  ///< play nothing
};

/// Looping effects. 6 is reserved and never played.
enum class LoopSFXID : int32_t {
  STAGE_BACKGROUND_NOISE = 0,
  MINION_DRAG_LOOP = 1,
  BLOOD_RAIN = 2,
  DEADLY_FLIES = 3,
  FALSE_PROPHET = 4,
  DARKNESS = 5,
  None = 7,  ///< marks a free loop slot
};

/// Number of entries of each table (every value below None, reserved ones included).
constexpr int kMusicCount = static_cast<int>(MusicID::None);
constexpr int kSfxCount = static_cast<int>(SFXID::None);
constexpr int kLoopSfxCount = static_cast<int>(LoopSFXID::None);

/// The id's name as written above ("WORLD2", "COIN_COLLECTED"); a reserved value gives its number.
std::string ToString(MusicID _id);
std::string ToString(SFXID _id);
std::string ToString(LoopSFXID _id);

/// The empty base of AudioManager and AudioSources.
class AudioCore : public Component {
 public:
  using MusicID = df::MusicID;
  using SFXID = df::SFXID;
  using LoopSFXID = df::LoopSFXID;
};

}  // namespace df
