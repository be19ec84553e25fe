#pragma once

namespace tessaly::damage {

// Why a stored file cannot be used, as the text keys of the player's words for it.
inline constexpr const char* ENDS_EARLY = "damage_ends_early";
inline constexpr const char* NOT_THE_GAMES = "damage_not_the_games";
inline constexpr const char* TOO_DEEP = "damage_too_deep";
inline constexpr const char* EMPTY = "damage_empty";
inline constexpr const char* INFLATES_TOO_LARGE = "damage_inflates_too_large";
inline constexpr const char* UNKNOWN_OBJECT = "damage_unknown_object";
inline constexpr const char* UNKNOWN_CELL = "damage_unknown_cell";
inline constexpr const char* OUTSIDE_WORLD = "damage_outside_world";
inline constexpr const char* COUNT_PAST_END = "damage_count_past_end";
inline constexpr const char* IMPOSSIBLE_TIME = "damage_impossible_time";

}  // namespace tessaly::damage
