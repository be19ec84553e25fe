#pragma once

namespace tessaly {

// One row of a fighting kind's table: what sets it apart from its family mates.
struct FighterStats {
    const char* nameKey;  // text key of the creature's name
    const char* iconKey;  // portrait in the mob icon table
    int level;
    double leastSpeed, mostSpeed;  // move speed drawn once per creature, px per step
    int stepSoundMs;
    int defense;
    int health;
    double crit;  // chance of a double blow
    int damage;
    int knockback;
    int attackSpeed;  // cool-down in tenths of a second
    double reachTiles;
    int visionTiles;
};

}  // namespace tessaly
