/*
 * Turns sound ids into readable text, which the audio manager uses for its debug log. Each id type
 * has a table indexed by the id's numeric value, and the ToString overloads share one lookup.
 * Values without a name come back as their number, so a caller gets text for any input.
 */
#include "audio/AudioCore.h"

#include <array>

namespace df {

namespace {
// Position is the id's value, so the order must follow SFXID exactly. The nullptr entries hold
// places 38 and 50; dropping one would shift every later name.
constexpr std::array<const char*, kSfxCount + 1> kSfxNames = {
    "FAITH_BUY", "FEAR_BUY", "FORTUNE_BUY", "FAITH_LEVELUP", "FEAR_LEVELUP", "FORTUNE_LEVELUP", "MINION_STEPS",
    "MINION_TAP_SOUL", "MINION_TAP_STONE", "MINION_BURNING", "MINION_DROP_FAITH", "MINION_DROP_FEAR",
    "MINION_DROP_FORTUNE", "SEER_DISPENSE_BALL", "FAITH_TRUCK_COMPLETE", "FAITH_TRUCK_BEAM", "FEAR_MACHINE_CLOSE",
    "STAGE_SELECT_TAP", "STAGE_INTRO", "WORLD_SWIPE", "SOUL_COLLECTED", "COIN_COLLECTED", "PARCHMENT_APPEAR",
    "PARCHMENT_DISAPPEAR", "BUTTON", "VICTORY_GOLD", "VICTORY_SILVER", "VICTORY_BRONZE", "DEFEAT",
    "MINION_STEPS_BLOODRAIN", "MINION_SWARMED_FLIES", "MINION_DEATH_BY_FLIES", "MINION_SWALLOWED_BY_DARKNESS",
    "MINION_DRAG_END", "ROBOT_EXPLOSION", "ROBOT_EMP", "METEOR_IMPACT", "DARKNESS_DISPELLED", nullptr,
    "GOLD_MEDAL_LOST", "SILVER_MEDAL_LOST", "BRONZE_MEDAL_LOST", "BOOST_SUCCESS", "BOOST_FAIL",
    "FEAR_MACHINE_GORE", "FEAR_MACHINE_GORE_END", "FEAR_MACHINE_NO_GORE", "FEAR_MACHINE_TERMINATOR",
    "FEAR_MACHINE_TERMINATOR_END", "FEAR_MACHINE_CLOSE_INTRO", nullptr, "None"};
constexpr std::array<const char*, kMusicCount + 1> kMusicNames = {"MENU",   "WORLD1", "WORLD2",
                                                                  "WORLD3", "WORLD4", "None"};
// The nullptr keeps reserved value 6 in place, so that None lands on 7.
constexpr std::array<const char*, kLoopSfxCount + 1> kLoopNames = {
    "STAGE_BACKGROUND_NOISE", "MINION_DRAG_LOOP", "BLOOD_RAIN", "DEADLY_FLIES", "FALSE_PROPHET", "DARKNESS",
    nullptr,                  "None"};

template <size_t N>
std::string NameIn(const std::array<const char*, N>& _names, int32_t _value) {
  // The sign test comes first because a negative value cast to size_t would become huge. For
  // SFXID, 51 gives "None", while 38 (null entry) and 52 (past the end) give "38" and "52".
  if (_value >= 0 && static_cast<size_t>(_value) < N && _names[static_cast<size_t>(_value)] != nullptr) {
    return _names[static_cast<size_t>(_value)];
  }
  return std::to_string(_value);
}
}  // namespace

std::string ToString(MusicID _id) { return NameIn(kMusicNames, static_cast<int32_t>(_id)); }
std::string ToString(SFXID _id) { return NameIn(kSfxNames, static_cast<int32_t>(_id)); }
std::string ToString(LoopSFXID _id) { return NameIn(kLoopNames, static_cast<int32_t>(_id)); }

}  // namespace df
