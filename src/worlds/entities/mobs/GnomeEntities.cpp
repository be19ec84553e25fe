/*
 * Holds the stats and looks of two melee gnomes whose behaviour comes wholly from their shared
 * base. The warrior rolls a look and builds its picture names from it, while the miner has a
 * single look and loads it by one name.
 */
#include "worlds/entities/mobs/GnomeEntities.h"

#include <string>

#include "utils/Random.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr FighterStats WARRIOR{.name = "mob_gnome_warrior", .level = 2, .defense = 14, .health = 46, .stepSoundMs = 330,
                               .crit = 0.05, .damage = 12, .knockback = Knockback::VERY_WEAK, .attackSpeed = 14,
                               .reachTiles = 0.4, .visionTiles = 8, .combatType = CreatureEntity::SLICE_COMBAT_TYPE};
constexpr FighterStats MINER{.name = "mob_gnome_miner", .level = 1, .defense = 8, .health = 32, .stepSoundMs = 330,
                             .crit = 0.03, .damage = 6, .knockback = Knockback::VERY_WEAK, .attackSpeed = 14,
                             .reachTiles = 0.4, .visionTiles = 8, .combatType = CreatureEntity::CHOP_COMBAT_TYPE};

// The warrior's first part is its head, drawn for each look.
std::shared_ptr<const FrameList> warriorParts(int look, const char* atlasName) {
    auto parts = std::make_shared<FrameList>();
    // With no atlases loaded the caller gets an empty list, not a null one.
    if (!GameComponent::atlases) return parts;
    TextureAtlas* atlas = GameComponent::atlases->getAtlas(atlasName);
    // The order sets the part numbers: 0 is the head of the given look, 1 and 2 are the same for
    // both looks.
    for (const std::string& name : {"gnome_warrior_part_0_" + std::to_string(look), std::string("gnome_warrior_part_1"),
                                   std::string("gnome_warrior_part_2")})
        parts->push_back(atlas->texture(name));
    return parts;
}

}  // namespace

// The look is rolled before the body runs, since the names below are made from it.
GnomeWarriorEntity::GnomeWarriorEntity() : BaseGnomeEntity(30, 43, WARRIOR), _look(Random::nextInt(0, 1)) {
    textureRect = TextureRect{-15, -7, 60, 50};
    const std::string look = std::to_string(_look);
    // Icons count from 1 but frames from 0, so look 0 pairs gnome_warrior_1 with
    // gnome_warrior_idle_0.
    _icon = mobIcon("gnome_warrior_" + std::to_string(_look + 1));
    _idleFrames = framesOf("gnome_warrior_idle_" + look, MOBS_ATLAS);
    _moveFrames = framesOf("gnome_warrior_move_" + look, MOBS_ATLAS);
    _attackFrames = framesOf("gnome_warrior_attack_" + look, MOBS_ATLAS);
    _partsFrames = warriorParts(_look, MOBS_ATLAS);
    // The animations are built from the frame lists, so those must be loaded first; the drawn
    // counts are the fallback.
    _idleAnim = Animation(500, framesOr(_idleFrames, DRAWN_IDLE_FRAMES));
    _moveAnim = Animation(500, framesOr(_moveFrames, DRAWN_MOVE_FRAMES));
    _attackAnim = Animation(400, framesOr(_attackFrames, DRAWN_ATTACK_FRAMES));
}

GnomeMinerEntity::GnomeMinerEntity() : BaseGnomeEntity(30, 43, MINER) {
    textureRect = TextureRect{-15, -7, 60, 50};
    _icon = mobIcon("gnome_miner");
    // One call does here what the warrior spells out by hand, with the same cycle lengths: 500
    // idle, 500 moving and 400 attacking.
    setLook("gnome_miner", 500, 500, 400);
}

}  // namespace tessaly
