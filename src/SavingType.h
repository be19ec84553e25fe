#pragma once

namespace tessaly {

// Where games are stored; the lobby switches it to LOCAL before it touches a record. Only ONLINE
// changes a road, and no road of the game selects it: there is no transport for it.
enum class SavingType { NONE = 0, ONLINE = 1, LOCAL = 2 };

}  // namespace tessaly
