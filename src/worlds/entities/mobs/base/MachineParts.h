#pragma once
#include "utils/Point.h"

namespace tessaly {

class Buff;
class CreatureEntity;
class Effect;

// What the folding machines (the guard post's hound, the mechanical golems) share.
namespace machine {

// Webs, stuns, burning and poison do not take on a machine.
bool refuses(const Buff& buff);
// Chips of metal, tinted by the light where they fly.
Effect* hitEffect();
// The creature stands in the player's list of enemies.
bool playerFights(const CreatureEntity& creature);
// The guard hunts the kinds the player counts as enemies; false while there is no player.
bool takesPlayersSide(CreatureEntity& guard);
// The column `width` px wide round the machine's centre meets the same column round its post.
bool atPost(const CreatureEntity& machine, const Point& post, int width);

}  // namespace machine
}  // namespace tessaly
