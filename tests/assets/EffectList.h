/*
 * Pairs each of sixty effect names with the embedded document that defines it, so that tests can
 * walk the whole catalogue in one loop. The name does double duty: it labels failures and keys the
 * parsed documents, and it is also compared with the resource's path, so "FIRE" has to point at
 * "effects/FIRE.xml". The table holds only pointers and string views, and nothing is read or
 * parsed until a test asks for it.
 */
#pragma once
#include <array>
#include <string_view>

#include "assets/Effects.h"

namespace tessaly::test {

// Owns neither member: the view refers to a string literal and the pointer to a constant of
// Effects, so copies are cheap.
struct EffectConstant {
    std::string_view name;  // the effect it fills
    const DataResource* resource;
};

// The size has to move with the rows. One row too many does not compile, while a size left too
// large fills the tail with null resources, which the loops over this table would dereference. The
// tests also count on 60 distinct paths and on 34 plus 26 effects by blend mode, so a new row
// changes those numbers too.
inline const std::array<EffectConstant, 60> EFFECT_CONSTANTS = {{
    {"BLOCK_DESTROY", &Effects::BLOCK_DESTROY_XML},
    {"BLOCK_HIT", &Effects::BLOCK_HIT_XML},
    {"BUBBLES", &Effects::BUBBLES_XML},
    {"BURNER_FLAME", &Effects::BURNER_FLAME_XML},
    {"BURN_WEB", &Effects::BURN_WEB_XML},
    {"CRUMBLE", &Effects::CRUMBLE_XML},
    {"CRYSTAL_LIFE", &Effects::CRYSTAL_LIFE_XML},
    {"DEMON_FIRE_BREATH", &Effects::DEMON_FIRE_BREATH_XML},
    {"DEMON_MAGIC", &Effects::DEMON_MAGIC_XML},
    {"DUST", &Effects::DUST_XML},
    {"EVAPORATION", &Effects::EVAPORATION_XML},
    {"EXPLOSION_FIRE", &Effects::EXPLOSION_FIRE_XML},
    {"EXPLOSION_SMOKE", &Effects::EXPLOSION_SMOKE_XML},
    {"FIRE", &Effects::FIRE_XML},
    {"FIREBALL", &Effects::FIREBALL_XML},
    {"FIREWORK_BLUE", &Effects::FIREWORK_BLUE_XML},
    {"FIREWORK_GREEN", &Effects::FIREWORK_GREEN_XML},
    {"FIREWORK_RED", &Effects::FIREWORK_RED_XML},
    {"FIRE_FIREGUN", &Effects::FIRE_FIREGUN_XML},
    {"FIRE_GREEN", &Effects::FIRE_GREEN_XML},
    {"FIRE_IRON_SET", &Effects::FIRE_IRON_SET_XML},
    {"FIRE_SPARK", &Effects::FIRE_SPARK_XML},
    {"FIRE_WALL_TRAP", &Effects::FIRE_WALL_TRAP_XML},
    {"FREEZING", &Effects::FREEZING_XML},
    {"GARGOYLE", &Effects::GARGOYLE_XML},
    {"GROMON", &Effects::GROMON_XML},
    {"HORN_POINTER", &Effects::HORN_POINTER_XML},
    {"IMP_MAGIC", &Effects::IMP_MAGIC_XML},
    {"LEAVES", &Effects::LEAVES_XML},
    {"LEAVES1", &Effects::LEAVES1_XML},
    {"LEAVES2", &Effects::LEAVES2_XML},
    {"LEVEL_UP", &Effects::LEVEL_UP_XML},
    {"LUMINARY", &Effects::LUMINARY_XML},
    {"MAGMA_BLOB_SPLASH", &Effects::MAGMA_BLOB_SPLASH_XML},
    {"MAGMA_SPLASH", &Effects::MAGMA_SPLASH_XML},
    {"POISON", &Effects::POISON_XML},
    {"POISONBALL", &Effects::POISONBALL_XML},
    {"POTION_CHANGE_GENDER", &Effects::POTION_CHANGE_GENDER_XML},
    {"POTION_FROST", &Effects::POTION_FROST_XML},
    {"SLUG_COLUMN_DESTROY", &Effects::SLUG_COLUMN_DESTROY_XML},
    {"SLUG_EGGS_EXPLOSION", &Effects::SLUG_EGGS_EXPLOSION_XML},
    {"SMOKE", &Effects::SMOKE_XML},
    {"SPARK", &Effects::SPARK_XML},
    {"STEAM", &Effects::STEAM_XML},
    {"STICK_POINTER", &Effects::STICK_POINTER_XML},
    {"STUN", &Effects::STUN_XML},
    {"SURINOT_DIG", &Effects::SURINOT_DIG_XML},
    {"TELEPORT", &Effects::TELEPORT_XML},
    {"TEST", &Effects::TEST_XML},
    {"USPIDER_EXPLOSION", &Effects::USPIDER_EXPLOSION_XML},
    {"WATER_BLOB_SPLASH", &Effects::WATER_BLOB_SPLASH_XML},
    {"WATER_SPLASH", &Effects::WATER_SPLASH_XML},
    {"BLOOD_BLACK", &Effects::BLOOD_BLACK_XML},
    {"BLOOD_BLUE", &Effects::BLOOD_BLUE_XML},
    {"BLOOD_GREEN", &Effects::BLOOD_GREEN_XML},
    {"BLOOD_ORANGE", &Effects::BLOOD_ORANGE_XML},
    {"BLOOD_RED", &Effects::BLOOD_RED_XML},
    {"BONES", &Effects::BONES_XML},
    {"DETAILS", &Effects::DETAILS_XML},
    {"STONES", &Effects::STONES_XML}
}};

}  // namespace tessaly::test
