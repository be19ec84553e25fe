#pragma once

namespace tessaly::platform {

// The game numbers keys the way the classic desktop virtual-key table does (A = 65, F1 = 112,
// backquote = 192). Mapping goes by physical key, so WASD sits in the same place on every layout.
// Returns -1 for keys the table has no number for.
int keyCodeFromScancode(int sdlScancode);

}  // namespace tessaly::platform
