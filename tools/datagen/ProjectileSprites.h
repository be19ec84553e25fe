#pragma once
#include "Sprites.h"

namespace tessaly::datagen {

// The "projectiles" atlas: flight and lodged pictures of every shot, their debris and the bombs.
void projectilesAtlas(SpriteList& out);
// The frames "dynamite_0" ... of the "effects" atlas: the fire cloud a bomb leaves.
void addExplosionFrames(SpriteList& out);

}  // namespace tessaly::datagen
