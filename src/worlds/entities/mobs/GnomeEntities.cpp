#include "worlds/entities/mobs/GnomeEntities.h"

#include <string>

#include "assets/Images.h"
#include "utils/Random.h"
#include "worlds/Knockback.h"

namespace tessaly {

namespace {

//                               name, portrait, level, speed, step ms, defence, health, crit,
//                               damage, knockback, cool-down, reach, vision
constexpr FighterStats WARRIOR{"mob_gnome_warrior", "gnome_warrior_1", 2, 1, 1.2, 330, 14, 46, 0.05,
                               12, Knockback::VERY_WEAK, 14, 0.4, 8};
constexpr FighterStats MINER{"mob_gnome_miner", "gnome_miner", 1, 1, 1.2, 330, 8, 32, 0.03,
                             6, Knockback::VERY_WEAK, 14, 0.4, 8};

// The warrior's first part is its head, drawn for each look.
std::shared_ptr<const FrameList> warriorParts(int look) {
    auto parts = std::make_shared<FrameList>();
    if (!GameComponent::atlases) return parts;
    TextureAtlas* atlas = GameComponent::atlases->getAtlas(BaseGnomeEntity::ATLAS);
    for (const std::string name : {"gnome_warrior_part_0_" + std::to_string(look), std::string("gnome_warrior_part_1"),
                                   std::string("gnome_warrior_part_2")})
        parts->push_back(atlas->texture(name));
    return parts;
}

}  // namespace

GnomeWarriorEntity::GnomeWarriorEntity() : BaseGnomeEntity(30, 43), _look(Random::nextInt(0, 1)) {
    textureRect = TextureRect{-15, -7, 60, 50};
    addEnemiesTypes(UNDEAD_TYPE, PREDATOR_TYPE, DEMON_TYPE);
    setStats(WARRIOR);
    _combatType = SLICE_COMBAT_TYPE;
    _icon = &Images::get(Images::MOBS_ICONS, "gnome_warrior_" + std::to_string(_look + 1)).image();
    setLook("gnome_warrior", "_" + std::to_string(_look), 500, 500, 400);
    _partsFrames = warriorParts(_look);
}

GnomeMinerEntity::GnomeMinerEntity() : BaseGnomeEntity(30, 43) {
    textureRect = TextureRect{-15, -7, 60, 50};
    addEnemiesTypes(UNDEAD_TYPE, PREDATOR_TYPE, DEMON_TYPE);
    setStats(MINER);
    _combatType = CHOP_COMBAT_TYPE;
    setLook("gnome_miner", "", 500, 500, 400);
}

}  // namespace tessaly
