#pragma once
#include "Sprites.h"

namespace tessaly::datagen {

// The "colliders" atlas: the saw blade's spin frames and the two spike sets of the traps.
void collidersAtlas(SpriteList& out);
// The energy beam of the "effects" atlas: its frames "energy_beam_0" ... drawn white for the
// beam's colour to tint, and the two glows at its ends.
void addEnergyBeamSprites(SpriteList& out);

}  // namespace tessaly::datagen
