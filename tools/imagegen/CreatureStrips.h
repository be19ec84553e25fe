/*
 * Holds, fixed at compile time, one row for each strip, tying a name prefix to an atlas, a frame
 * count and a frame size. drawCreatureAtlas reads the rows twice: first to find which row owns
 * each drawn picture, then to check each row of the requested atlas against the frames gathered
 * for it. Rows refer to each other by text alone, a glow layer naming its body's prefix. A row and
 * the drawing code therefore have to change together: brown_coyote_move stands here as 6 frames of
 * 90 x 60, and addCoyoteStrips passes the same numbers to addStates.
 */
#pragma once
// The frame strips of the creatures: the prefixes the creature kinds ask their atlas for, how many
// frames each strip holds and the size of its frames. The generator draws from this table and
// refuses a strip that misses a frame; the tests hold the packed atlases to it.
#include <array>
#include <string_view>

namespace tessaly::imagegen {

// One row of the table, filled by position. Frames, width and height are plain ints side by side,
// so swapping two of them still compiles and shows up only when the strips are checked. The last
// field may be left out and then takes its default, as most rows do. The texts are views that own
// nothing; the rows are built from string literals, which live as long as the program, and
// drawCreatureAtlas relies on that when it keys its map by prefix.
struct CreatureStrip {
    // Compared as exact text with the name given to drawCreatureAtlas. When a picture's name fits
    // rows of several atlases, the row of the requested atlas wins, so the same prefix may stand
    // once under each atlas. A picture whose only row belongs to another atlas is left out without
    // a fault.
    std::string_view atlas;   // the packed atlas's file name
    // A picture belongs to the row when its name is this prefix, an underscore and then digits
    // only. The prefix may itself end in a number: the third frame of "chicken_idle_0" is
    // "chicken_idle_0_2". A drawn picture that fits no row stops the generator, so a new strip
    // needs its row here as well as its drawing.
    std::string_view prefix;  // frames prefix_0 to prefix_(frames - 1)
    // 0 and 1 both mean one picture but differ in its name: "meduse_part" with 1 expects
    // "meduse_part_0", while "gnome_warrior_part_1" with 0 expects exactly that name. The gnome
    // warrior's parts need the second form because "gnome_warrior_part_0_0" could not be read as a
    // numbered frame of "gnome_warrior_part": "0_0" is not all digits. For the other strips the
    // count must equal the one given to addStates, or the number of pieces given to addParts.
    int frames;               // 0 for a single picture named by the prefix alone
    // For a state's strip these are the w and h handed to addStates, which makes the body and its
    // glow on canvases of that same size. A death part has no size known beforehand: piece cuts it
    // out, outlines it and trims it to what is drawn, so its row gives 0 and 0. The comparison of
    // a layer with its body looks at frame counts only, so keep the sizes in their two rows equal
    // by hand.
    int width, height;        // of every frame; 0 for the death parts, each cut to its piece
    // The link is written out because the layers are not named by one pattern: "zombie_eye_idle",
    // "fire_zombie_idle_light" and "demon_light_idle" each put the word elsewhere. The body is
    // looked for in the same atlas, and a missing body or a different count is a fault:
    // "demon_light_fire_breath" must have 8 frames because "demon_fire_breath" has 8. Text here
    // also makes the check ignore glowFrom and use 0. Leave it empty for a strip that stands on
    // its own.
    std::string_view over;    // for an eye or light layer, the body strip it lies on frame for frame
    // Counted from 0, so the 3 of "zombie_part", which has 4 frames, marks the last one alone. The
    // default is 1024, far above the largest count in the table, 8, so no frame is reached unless
    // a row says otherwise.
    int glowFrom = 1 << 10;   // the frames from this one on glow (a severed head's eyes)
};

// Rows and requests meet through this text, so its spelling and case must match the name the
// generator is asked for. Being inline, it is one object shared by all the sources that include
// the header.
inline constexpr std::string_view EARTH_MOBS = "EARTH_MOBS";
// A request for this atlas runs the same drawing calls as one for EARTH_MOBS; only the owning row
// decides what is kept. Of all that is drawn, just the meduse and fenic strips remain, and just
// their five rows are checked for completeness. Moving a creature between the two atlases is
// therefore a change of its rows here, the layers together with their bodies, and not of its
// drawing.
inline constexpr std::string_view GENERAL_MOBS = "GENERAL_MOBS";

// Frame counts: standing 4, walking 6 or 8, a blow 6; a glow layer as many as its body.
inline constexpr std::array CREATURE_STRIPS = {
    // the zombie family
    CreatureStrip{EARTH_MOBS, "zombie_idle", 4, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "zombie_move", 8, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "zombie_attack", 6, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "zombie_eye_idle", 4, 60, 64, "zombie_idle"},
    CreatureStrip{EARTH_MOBS, "zombie_eye_move", 8, 60, 64, "zombie_move"},
    CreatureStrip{EARTH_MOBS, "zombie_eye_attack", 6, 60, 64, "zombie_attack"},
    CreatureStrip{EARTH_MOBS, "zombie_part", 4, 0, 0, "", 3},
    CreatureStrip{EARTH_MOBS, "armored_zombie_idle", 4, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "armored_zombie_move", 8, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "armored_zombie_attack", 6, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "armored_zombie_eye_idle", 4, 60, 64, "armored_zombie_idle"},
    CreatureStrip{EARTH_MOBS, "armored_zombie_eye_move", 8, 60, 64, "armored_zombie_move"},
    CreatureStrip{EARTH_MOBS, "armored_zombie_eye_attack", 6, 60, 64, "armored_zombie_attack"},
    CreatureStrip{EARTH_MOBS, "armored_zombie_part", 4, 0, 0, "", 3},
    CreatureStrip{EARTH_MOBS, "fire_zombie_idle", 4, 110, 80, ""},
    CreatureStrip{EARTH_MOBS, "fire_zombie_move", 8, 110, 80, ""},
    CreatureStrip{EARTH_MOBS, "fire_zombie_attack", 6, 110, 80, ""},
    CreatureStrip{EARTH_MOBS, "fire_zombie_idle_light", 4, 110, 80, "fire_zombie_idle"},
    CreatureStrip{EARTH_MOBS, "fire_zombie_move_light", 8, 110, 80, "fire_zombie_move"},
    CreatureStrip{EARTH_MOBS, "fire_zombie_attack_light", 6, 110, 80, "fire_zombie_attack"},
    CreatureStrip{EARTH_MOBS, "fire_zombie_part", 4, 0, 0, "", 3},
    CreatureStrip{EARTH_MOBS, "spit_zombie_idle", 4, 80, 70, ""},
    CreatureStrip{EARTH_MOBS, "spit_zombie_move", 8, 80, 70, ""},
    CreatureStrip{EARTH_MOBS, "spit_zombie_attack", 6, 80, 70, ""},
    CreatureStrip{EARTH_MOBS, "spit_zombie_part", 3, 0, 0, ""},
    // the water creatures
    CreatureStrip{EARTH_MOBS, "fish_idle", 4, 32, 32, ""},
    CreatureStrip{EARTH_MOBS, "fish_move", 6, 32, 32, ""},
    CreatureStrip{EARTH_MOBS, "fish_part", 2, 0, 0, ""},
    CreatureStrip{GENERAL_MOBS, "meduse_move", 6, 32, 32, ""},
    CreatureStrip{GENERAL_MOBS, "meduse_part", 1, 0, 0, ""},
    // the passive animals; the hen lays on the sixth frame of eight
    CreatureStrip{EARTH_MOBS, "sheep_idle", 4, 45, 45, ""},
    CreatureStrip{EARTH_MOBS, "sheep_move", 6, 45, 45, ""},
    CreatureStrip{EARTH_MOBS, "sheep_part", 2, 0, 0, ""},
    CreatureStrip{GENERAL_MOBS, "fenic_idle", 4, 50, 30, ""},
    CreatureStrip{GENERAL_MOBS, "fenic_move", 6, 50, 30, ""},
    CreatureStrip{GENERAL_MOBS, "fenic_part", 2, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "chicken_idle_0", 4, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_move_0", 6, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_born_0", 8, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_jump_0", 4, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_part_0", 2, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "chicken_idle_1", 4, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_move_1", 6, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_born_1", 8, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_jump_1", 4, 50, 40, ""},
    CreatureStrip{EARTH_MOBS, "chicken_part_1", 2, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "hare_idle", 6, 30, 30, ""},
    CreatureStrip{EARTH_MOBS, "hare_move", 6, 30, 30, ""},
    CreatureStrip{EARTH_MOBS, "hare_part", 2, 0, 0, ""},
    // the spiders
    CreatureStrip{EARTH_MOBS, "spider_idle", 4, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "spider_move", 6, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "spider_attack", 6, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "spider_part", 4, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "big_spider_idle", 4, 180, 120, ""},
    CreatureStrip{EARTH_MOBS, "big_spider_move", 6, 180, 120, ""},
    CreatureStrip{EARTH_MOBS, "big_spider_attack", 6, 180, 120, ""},
    CreatureStrip{EARTH_MOBS, "big_spider_part", 4, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "tiny_spider_idle", 4, 38, 20, ""},
    CreatureStrip{EARTH_MOBS, "tiny_spider_move", 6, 38, 20, ""},
    CreatureStrip{EARTH_MOBS, "tiny_spider_attack", 6, 38, 20, ""},
    CreatureStrip{EARTH_MOBS, "tiny_spider_part", 4, 0, 0, ""},
    // the gnomes; the warrior in two looks, its head part in each
    CreatureStrip{EARTH_MOBS, "gnome_warrior_idle_0", 4, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_move_0", 8, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_attack_0", 6, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_idle_1", 4, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_move_1", 8, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_attack_1", 6, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_part_0_0", 0, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_part_0_1", 0, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_part_1", 0, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gnome_warrior_part_2", 0, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gnome_miner_idle", 4, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_miner_move", 8, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_miner_attack", 6, 60, 50, ""},
    CreatureStrip{EARTH_MOBS, "gnome_miner_part", 3, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gnome_alchemist_idle", 4, 50, 60, ""},
    CreatureStrip{EARTH_MOBS, "gnome_alchemist_move", 8, 50, 60, ""},
    CreatureStrip{EARTH_MOBS, "gnome_alchemist_attack", 6, 50, 60, ""},
    CreatureStrip{EARTH_MOBS, "gnome_alchemist_part", 3, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "mad_gnome_idle", 4, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "mad_gnome_move", 8, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "mad_gnome_attack", 6, 60, 64, ""},
    CreatureStrip{EARTH_MOBS, "mad_gnome_eye_idle", 4, 60, 64, "mad_gnome_idle"},
    CreatureStrip{EARTH_MOBS, "mad_gnome_eye_move", 8, 60, 64, "mad_gnome_move"},
    CreatureStrip{EARTH_MOBS, "mad_gnome_eye_attack", 6, 60, 64, "mad_gnome_attack"},
    CreatureStrip{EARTH_MOBS, "mad_gnome_part", 4, 0, 0, "", 3},
    // the coyotes, brown and grey
    CreatureStrip{EARTH_MOBS, "brown_coyote_idle", 4, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "brown_coyote_move", 6, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "brown_coyote_attack", 6, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "brown_coyote_part", 3, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "gray_coyote_idle", 4, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "gray_coyote_move", 6, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "gray_coyote_attack", 6, 90, 60, ""},
    CreatureStrip{EARTH_MOBS, "gray_coyote_part", 3, 0, 0, ""},
    // the stone golems, blue and red; a blow lands on the fifth frame
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_idle", 4, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_move", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_attack", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_brattle", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_idle_light", 4, 200, 160, "stone_golem_blue_idle"},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_move_light", 6, 200, 160, "stone_golem_blue_move"},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_attack_light", 6, 200, 160, "stone_golem_blue_attack"},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_brattle_light", 6, 200, 160, "stone_golem_blue_brattle"},
    CreatureStrip{EARTH_MOBS, "stone_golem_blue_part", 4, 0, 0, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_idle", 4, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_move", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_attack", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_brattle", 6, 200, 160, ""},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_idle_light", 4, 200, 160, "stone_golem_red_idle"},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_move_light", 6, 200, 160, "stone_golem_red_move"},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_attack_light", 6, 200, 160, "stone_golem_red_attack"},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_brattle_light", 6, 200, 160, "stone_golem_red_brattle"},
    CreatureStrip{EARTH_MOBS, "stone_golem_red_part", 4, 0, 0, ""},
    // the fire blob
    CreatureStrip{EARTH_MOBS, "fireblob_idle", 4, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "fireblob_move", 6, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "fireblob_attack", 6, 76, 40, ""},
    CreatureStrip{EARTH_MOBS, "fireblob_idle_light", 4, 76, 40, "fireblob_idle"},
    CreatureStrip{EARTH_MOBS, "fireblob_move_light", 6, 76, 40, "fireblob_move"},
    CreatureStrip{EARTH_MOBS, "fireblob_attack_light", 6, 76, 40, "fireblob_attack"},
    CreatureStrip{EARTH_MOBS, "fireblob_part", 4, 0, 0, ""},
    // the skeleton archer
    CreatureStrip{EARTH_MOBS, "skeleton_archer_idle", 4, 50, 64, ""},
    CreatureStrip{EARTH_MOBS, "skeleton_archer_move", 8, 50, 64, ""},
    CreatureStrip{EARTH_MOBS, "skeleton_archer_attack", 6, 50, 64, ""},
    CreatureStrip{EARTH_MOBS, "skeleton_archer_part", 3, 0, 0, ""},
    // the fire worm; its fireball leaves the maw at (120, 62)
    CreatureStrip{EARTH_MOBS, "fire_worm_idle", 4, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_worm_move", 6, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_worm_attack", 6, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_worm_fireball_attack", 6, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_worm_light_idle", 4, 150, 120, "fire_worm_idle"},
    CreatureStrip{EARTH_MOBS, "fire_worm_light_move", 6, 150, 120, "fire_worm_move"},
    CreatureStrip{EARTH_MOBS, "fire_worm_light_attack", 6, 150, 120, "fire_worm_attack"},
    CreatureStrip{EARTH_MOBS, "fire_worm_light_fireball_attack", 6, 150, 120, "fire_worm_fireball_attack"},
    CreatureStrip{EARTH_MOBS, "fire_worm_part", 3, 0, 0, ""},
    // the fire robot; its fireballs leave the muzzles at (120, 82) and (60, 82)
    CreatureStrip{EARTH_MOBS, "fire_robot_idle", 4, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_robot_move", 8, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_robot_fireball_attack", 6, 150, 120, ""},
    CreatureStrip{EARTH_MOBS, "fire_robot_part", 3, 0, 0, ""},
    // the demon: its frame reaches from 74 px above its box to its feet; the breath has eight frames
    CreatureStrip{EARTH_MOBS, "demon_idle", 4, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_move", 6, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_attack", 6, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_catch_up", 6, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_fire_breath", 8, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_throw", 6, 230, 180, ""},
    CreatureStrip{EARTH_MOBS, "demon_light_idle", 4, 230, 180, "demon_idle"},
    CreatureStrip{EARTH_MOBS, "demon_light_move", 6, 230, 180, "demon_move"},
    CreatureStrip{EARTH_MOBS, "demon_light_attack", 6, 230, 180, "demon_attack"},
    CreatureStrip{EARTH_MOBS, "demon_light_catch_up", 6, 230, 180, "demon_catch_up"},
    CreatureStrip{EARTH_MOBS, "demon_light_fire_breath", 8, 230, 180, "demon_fire_breath"},
    CreatureStrip{EARTH_MOBS, "demon_light_throw", 6, 230, 180, "demon_throw"},
    CreatureStrip{EARTH_MOBS, "demon_part", 3, 0, 0, ""},
};

}  // namespace tessaly::imagegen
