/*
 * Ties compile-time constants to the XML files under effects/. A constant holds only a pointer to
 * its path, so including the header reads nothing; the file is opened when take or text is called
 * on the handle, and again at each further call. The children inside each document follow
 * EFFECT_FIELDS, in that order, the first three as integers and the rest as reals.
 */
#pragma once
#include "assets/EmbeddedResource.h"

namespace tessaly {

// The particle-effect definitions, each an XML document whose root `effect` holds the 36 numbers
// of one definition. The effect catalogue reads each once, into the effect named like the
// constant without _XML.
class Effects final {
public:
    // The class is only a scope for the names, so no object of it can be made.
    Effects() = delete;

    // The path is the constant's name without _XML, put between effects/ and .xml:
    // BLOCK_DESTROY_XML gives effects/BLOCK_DESTROY.xml. Constant, file and effect name therefore
    // change together. The compiler does not check the path, so a misspelt one shows only when the
    // file is read. Being constexpr, each member is also inline and needs no definition in a
    // source file.
    static constexpr DataResource BLOCK_DESTROY_XML{"effects/BLOCK_DESTROY.xml"};
    static constexpr DataResource BLOCK_HIT_XML{"effects/BLOCK_HIT.xml"};
    static constexpr DataResource BUBBLES_XML{"effects/BUBBLES.xml"};
    static constexpr DataResource BURNER_FLAME_XML{"effects/BURNER_FLAME.xml"};
    static constexpr DataResource BURN_WEB_XML{"effects/BURN_WEB.xml"};
    static constexpr DataResource CRUMBLE_XML{"effects/CRUMBLE.xml"};
    static constexpr DataResource CRYSTAL_LIFE_XML{"effects/CRYSTAL_LIFE.xml"};
    static constexpr DataResource DEMON_FIRE_BREATH_XML{"effects/DEMON_FIRE_BREATH.xml"};
    static constexpr DataResource DEMON_MAGIC_XML{"effects/DEMON_MAGIC.xml"};
    static constexpr DataResource DUST_XML{"effects/DUST.xml"};
    static constexpr DataResource EVAPORATION_XML{"effects/EVAPORATION.xml"};
    static constexpr DataResource EXPLOSION_FIRE_XML{"effects/EXPLOSION_FIRE.xml"};
    static constexpr DataResource EXPLOSION_SMOKE_XML{"effects/EXPLOSION_SMOKE.xml"};
    // From BLOCK_DESTROY to WATER_SPLASH the names are in character-code order, in which the
    // underscore comes after the capitals. That is why FIREBALL and the FIREWORK names stand
    // before FIRE_FIREGUN.
    static constexpr DataResource FIRE_XML{"effects/FIRE.xml"};
    static constexpr DataResource FIREBALL_XML{"effects/FIREBALL.xml"};
    static constexpr DataResource FIREWORK_BLUE_XML{"effects/FIREWORK_BLUE.xml"};
    static constexpr DataResource FIREWORK_GREEN_XML{"effects/FIREWORK_GREEN.xml"};
    static constexpr DataResource FIREWORK_RED_XML{"effects/FIREWORK_RED.xml"};
    static constexpr DataResource FIRE_FIREGUN_XML{"effects/FIRE_FIREGUN.xml"};
    static constexpr DataResource FIRE_GREEN_XML{"effects/FIRE_GREEN.xml"};
    static constexpr DataResource FIRE_IRON_SET_XML{"effects/FIRE_IRON_SET.xml"};
    static constexpr DataResource FIRE_SPARK_XML{"effects/FIRE_SPARK.xml"};
    static constexpr DataResource FIRE_WALL_TRAP_XML{"effects/FIRE_WALL_TRAP.xml"};
    static constexpr DataResource FREEZING_XML{"effects/FREEZING.xml"};
    static constexpr DataResource GARGOYLE_XML{"effects/GARGOYLE.xml"};
    static constexpr DataResource GROMON_XML{"effects/GROMON.xml"};
    static constexpr DataResource HORN_POINTER_XML{"effects/HORN_POINTER.xml"};
    static constexpr DataResource IMP_MAGIC_XML{"effects/IMP_MAGIC.xml"};
    // LEAVES, LEAVES1 and LEAVES2 are three separate definitions, not slots of one array, so each
    // is reached by its own constant.
    static constexpr DataResource LEAVES_XML{"effects/LEAVES.xml"};
    static constexpr DataResource LEAVES1_XML{"effects/LEAVES1.xml"};
    static constexpr DataResource LEAVES2_XML{"effects/LEAVES2.xml"};
    static constexpr DataResource LEVEL_UP_XML{"effects/LEVEL_UP.xml"};
    static constexpr DataResource LUMINARY_XML{"effects/LUMINARY.xml"};
    static constexpr DataResource MAGMA_BLOB_SPLASH_XML{"effects/MAGMA_BLOB_SPLASH.xml"};
    static constexpr DataResource MAGMA_SPLASH_XML{"effects/MAGMA_SPLASH.xml"};
    static constexpr DataResource POISON_XML{"effects/POISON.xml"};
    static constexpr DataResource POISONBALL_XML{"effects/POISONBALL.xml"};
    static constexpr DataResource POTION_CHANGE_GENDER_XML{"effects/POTION_CHANGE_GENDER.xml"};
    static constexpr DataResource POTION_FROST_XML{"effects/POTION_FROST.xml"};
    static constexpr DataResource SLUG_COLUMN_DESTROY_XML{"effects/SLUG_COLUMN_DESTROY.xml"};
    static constexpr DataResource SLUG_EGGS_EXPLOSION_XML{"effects/SLUG_EGGS_EXPLOSION.xml"};
    static constexpr DataResource SMOKE_XML{"effects/SMOKE.xml"};
    static constexpr DataResource SPARK_XML{"effects/SPARK.xml"};
    static constexpr DataResource STEAM_XML{"effects/STEAM.xml"};
    static constexpr DataResource STICK_POINTER_XML{"effects/STICK_POINTER.xml"};
    static constexpr DataResource STUN_XML{"effects/STUN.xml"};
    static constexpr DataResource SURINOT_DIG_XML{"effects/SURINOT_DIG.xml"};
    static constexpr DataResource TELEPORT_XML{"effects/TELEPORT.xml"};
    static constexpr DataResource TEST_XML{"effects/TEST.xml"};
    static constexpr DataResource USPIDER_EXPLOSION_XML{"effects/USPIDER_EXPLOSION.xml"};
    static constexpr DataResource WATER_BLOB_SPLASH_XML{"effects/WATER_BLOB_SPLASH.xml"};
    static constexpr DataResource WATER_SPLASH_XML{"effects/WATER_SPLASH.xml"};
    // A second run begins here, sorted by itself from BLOOD_BLACK to STONES. A search by alphabet
    // has to look in both runs.
    static constexpr DataResource BLOOD_BLACK_XML{"effects/BLOOD_BLACK.xml"};
    static constexpr DataResource BLOOD_BLUE_XML{"effects/BLOOD_BLUE.xml"};
    static constexpr DataResource BLOOD_GREEN_XML{"effects/BLOOD_GREEN.xml"};
    static constexpr DataResource BLOOD_ORANGE_XML{"effects/BLOOD_ORANGE.xml"};
    static constexpr DataResource BLOOD_RED_XML{"effects/BLOOD_RED.xml"};
    static constexpr DataResource BONES_XML{"effects/BONES.xml"};
    static constexpr DataResource DETAILS_XML{"effects/DETAILS.xml"};
    static constexpr DataResource STONES_XML{"effects/STONES.xml"};
};

}  // namespace tessaly
