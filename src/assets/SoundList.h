/*
 * Holds the sound catalogue as two macros that take other macros as arguments and apply them to
 * each entry, so one list can yield different code at each use. Sounds.cpp expands both to collect
 * slot addresses, singles first and vectors after, and binds in that order; entry order therefore
 * decides which of several bad files is reported. Entries carry no separators, so the macro passed
 * in supplies its own comma or semicolon. An argument it leaves out vanishes in preprocessing,
 * which is why recipe names need no declaration outside the generator. Group headings must stay
 * block comments, since a line comment would swallow the continued lines after it.
 */
#pragma once
// Every sound of the game, listed once. The catalogue (Sounds) declares a slot for each entry and
// the sound generator (tools/soundgen) renders each entry from the recipe beside it; only the
// generator ever expands the recipe column.
//
//   SINGLE(NAME, MODE, RECIPE)            one sound from resource NAME_CLASS; MODE is ONCE or LOOP
//   VECTOR(NAME, COUNT, RECIPE)           COUNT variants, slot i from resource NAME_i_CLASS
//   VECTOR_AS(NAME, STEM, COUNT, RECIPE)  COUNT variants, slot i from resource STEM_i_CLASS
//
// LOOP sounds are played as endless loops and wrap without a click; ONCE sounds start and end in
// silence.

#define TESSALY_SINGLE_SOUNDS(SINGLE) \
    /* music */ \
    SINGLE(MAIN_THEME, LOOP, music(LOBBY_THEME)) \
    SINGLE(BAGPIPES, LOOP, music(BAGPIPE_TUNE)) \
    SINGLE(LEVEL_UP, ONCE, music(LEVEL_FANFARE)) \
    SINGLE(WORLD_PREVIEW_DAY, ONCE, music(PREVIEW_DAY)) \
    SINGLE(WORLD_PREVIEW_NIGHT, ONCE, music(PREVIEW_NIGHT)) \
    SINGLE(KAZRU2_DAY_MX, LOOP, music(WORLD_DAY)) \
    SINGLE(KAZRU2_NIGHT_MX, LOOP, music(WORLD_NIGHT)) \
    SINGLE(KAZRU2_CAVE_MX, LOOP, music(WORLD_CAVE)) \
    /* world ambience */ \
    SINGLE(DAY_LOOP, LOOP, ambience(DAY)) \
    SINGLE(NIGHT_LOOP, LOOP, ambience(NIGHT)) \
    SINGLE(CAVE_LOOP, LOOP, ambience(CAVE)) \
    SINGLE(DEEP_CAVE_LOOP, LOOP, ambience(DEEP_CAVE)) \
    SINGLE(MORNING, ONCE, jingle(MORNING_CHIME)) \
    SINGLE(NIGHT, ONCE, jingle(NIGHT_CHIME)) \
    SINGLE(MONSTER, ONCE, distantRoar) \
    SINGLE(BOOM, ONCE, explosion(DEEP_BOOM)) \
    /* interface */ \
    SINGLE(BUTTON_CLICK, ONCE, ui(CLICK)) \
    SINGLE(SELECT_ITEM, ONCE, ui(SELECT)) \
    SINGLE(OPEN_DIALOG, ONCE, ui(DIALOG)) \
    SINGLE(CONFIRM, ONCE, ui(CONFIRM_CHIME)) \
    SINGLE(OPEN_BOOK, ONCE, pageFlip(false)) \
    SINGLE(OPEN_SBOOK, ONCE, pageFlip(true)) \
    SINGLE(OPEN_SHOP_EXCHANGE, ONCE, coins(REGISTER)) \
    SINGLE(CAMERA_RELEASE, ONCE, ui(SHUTTER)) \
    SINGLE(BEG_DRAG_ITEM, ONCE, ui(PICK_UP)) \
    SINGLE(BEG_DROP_ITEM, ONCE, ui(PUT_DOWN)) \
    SINGLE(CRAFT, ONCE, workshop(CRAFTING)) \
    SINGLE(REPAIR, ONCE, workshop(REPAIRING)) \
    SINGLE(EXCHANGE_ORE, ONCE, coins(CASCADE)) \
    SINGLE(GIVE_REWARD, ONCE, jingle(REWARD_FANFARE)) \
    SINGLE(NOTIFY_REWARD, ONCE, jingle(REWARD_BELL)) \
    SINGLE(ERROR, ONCE, ui(ERROR_BUZZ)) \
    /* character and creatures in the world */ \
    SINGLE(TAKE_ITEM, ONCE, ui(POP)) \
    SINGLE(TAKE_EXPERIENCE, ONCE, jingle(EXPERIENCE_SPARKLE)) \
    SINGLE(DROP_ITEM, ONCE, ui(DROP)) \
    SINGLE(PET_CHEW, ONCE, chew(true)) \
    SINGLE(HUMAN_MALE_DEATH, ONCE, human(MALE, DYING)) \
    SINGLE(HUMAN_FEMALE_DEATH, ONCE, human(FEMALE, DYING)) \
    SINGLE(HUMAN_MALE_GASP, ONCE, human(MALE, GASPING)) \
    SINGLE(HUMAN_FEMALE_GASP, ONCE, human(FEMALE, GASPING)) \
    SINGLE(FALL_LOOP, LOOP, windRush) \
    SINGLE(BURN_WEB, ONCE, sizzle(WEB_BURN)) \
    SINGLE(SPLASH_WATER, ONCE, splash(WATER, true)) \
    SINGLE(SPLASH_MAGMA, ONCE, splash(MAGMA, true)) \
    SINGLE(STEAM, ONCE, sizzle(STEAM_HISS)) \
    /* items and tools */ \
    SINGLE(POTION_LIFE, ONCE, magic(HEAL)) \
    SINGLE(POTION_CHANGE_GENDER, ONCE, magic(TRANSFORM)) \
    SINGLE(TELEPORT, ONCE, magic(WARP)) \
    SINGLE(DERIVING, ONCE, liquid(SCOOP)) \
    SINGLE(POURING, ONCE, liquid(POUR)) \
    SINGLE(GROMON, ONCE, explosion(THUNDER)) \
    SINGLE(HEARTBEAT_FAST, ONCE, heartbeat(true)) \
    SINGLE(HEARTBEAT_SLOW, ONCE, heartbeat(false)) \
    SINGLE(LUMINARY, LOOP, machine(LUMINARY_HUM)) \
    SINGLE(CHAINSAW_LOOP, LOOP, machine(CHAINSAW_IDLE)) \
    SINGLE(DRILL_LOOP, LOOP, machine(DRILL_WHINE)) \
    SINGLE(JETPACK_LOOP, ONCE, flame(JET)) \
    /* projectiles, bombs and traps */ \
    SINGLE(BOMB_BOUNCE, ONCE, knock(BOMB_SHELL)) \
    SINGLE(BOMB_EXPLOSION, ONCE, explosion(BOMB)) \
    SINGLE(EXPLOSION, ONCE, explosion(BLAST)) \
    SINGLE(FIREBALL_DEST, ONCE, explosion(FIREBURST)) \
    SINGLE(POTION_FROST_DEST, ONCE, glassBreak(true)) \
    SINGLE(POTION_FROST_FREEZE, ONCE, iceCrackle) \
    SINGLE(FIRE_TRAP, LOOP, flame(TRAP_JET)) \
    SINGLE(SAW_TRAP_HIT, ONCE, metalHit(SAW_BITE)) \
    SINGLE(SPIKES_TRAP, ONCE, metalHit(SPIKES)) \
    /* blocks and furniture */ \
    SINGLE(BLOCK_HIT_HARD_DEST, ONCE, crumble(true)) \
    SINGLE(BLOCK_HIT_SOFT_DEST, ONCE, crumble(false)) \
    SINGLE(DESTROY_TREE, ONCE, treeFall(true)) \
    SINGLE(DESTROY_TREE_BRANCH, ONCE, treeFall(false)) \
    SINGLE(CHEST_CLOSE, ONCE, knock(CHEST_LID)) \
    SINGLE(CHEST_LOCK, ONCE, metalHit(LATCH)) \
    SINGLE(CHEST_SUCCESS_OPEN, ONCE, door(CHEST_OPENING)) \
    SINGLE(DOOR_OPEN, ONCE, door(WOOD_OPEN)) \
    SINGLE(DOOR_CLOSE, ONCE, door(WOOD_CLOSE)) \
    SINGLE(METAL_DOOR_OPEN, ONCE, door(METAL_OPEN)) \
    SINGLE(METAL_DOOR_CLOSE, ONCE, door(METAL_CLOSE)) \
    SINGLE(MODERN_SLIDER_DOOR_OPEN, ONCE, door(SLIDER_OPEN)) \
    SINGLE(MODERN_SLIDER_DOOR_CLOSE, ONCE, door(SLIDER_CLOSE)) \
    SINGLE(TRAPDOOR_OPEN, ONCE, door(HATCH_OPEN)) \
    SINGLE(TRAPDOOR_CLOSE, ONCE, door(HATCH_CLOSE)) \
    SINGLE(BURNER_FLAME, ONCE, flame(IGNITION)) \
    SINGLE(FURNACE_LOOP, LOOP, flame(FURNACE)) \
    SINGLE(FIRE_LOOP, LOOP, flame(CRACKLE)) \
    /* creatures and machines */ \
    SINGLE(NPC_EMERGENCE, ONCE, magic(APPEAR)) \
    SINGLE(MAD_GNOME_HAHA, ONCE, voice(GNOME, LAUGH)) \
    SINGLE(MECH_GOLEM_PACK, ONCE, servo(PACK)) \
    SINGLE(MECH_GOLEM_UNPACK, ONCE, servo(UNPACK)) \
    SINGLE(MECH_GOLEM_PUSH_BOMB, ONCE, servo(PUSH)) \
    SINGLE(MECH_GOLEM_SHIELD, LOOP, machine(SHIELD_HUM)) \
    SINGLE(UFO_BOSS_LOOP, LOOP, machine(SAUCER_HUM)) \
    SINGLE(USPIDER_EXPLOSION, ONCE, explosion(GORE_BURST)) \
    SINGLE(BOSS_ROBOT_UNPACK, ONCE, servo(BIG_UNPACK)) \
    SINGLE(COYOTE_INJURED, ONCE, voice(COYOTE, INJURED)) \
    SINGLE(FLY_SHIP_LOOP, LOOP, machine(SHIP_ENGINE))

// Takes two macros because an entry's slot name and its resource stem can differ:
// VECTOR_AS(CHAINSAW, CHAINSAW_ATTACK, 3, ...) is reached as CHAINSAW but reads
// sounds/CHAINSAW_ATTACK_0_CLASS.wav to sounds/CHAINSAW_ATTACK_2_CLASS.wav. COUNT must match the
// files present, numbered from 0 without gaps: binding checks each slot's file and stops at the
// first failure, so raising a count from 3 to 4 also needs the file numbered 3. A count of 1 still
// makes a vector, whose file carries _0, as in PLAZMA_SHOT_0_CLASS. Counts stay at 1 or more,
// because a random pick needs a slot to land on. Names must differ from those of the singles, as
// both become slots of one class.
#define TESSALY_SOUND_VECTORS(VECTOR, VECTOR_AS) \
    /* ambience */ \
    VECTOR(DAY_GENERAL_ATMO, 15, atmo(DAY, false)) \
    VECTOR(DAY_SPECIAL_ATMO, 6, atmo(DAY, true)) \
    VECTOR(NIGHT_GENERAL_ATMO, 11, atmo(NIGHT, false)) \
    VECTOR(NIGHT_SPECIAL_ATMO, 11, atmo(NIGHT, true)) \
    VECTOR(CAVE_GENERAL_ATMO, 10, atmo(CAVE, false)) \
    VECTOR(CAVE_SPECIAL_ATMO, 13, atmo(CAVE, true)) \
    VECTOR(DEEP_CAVE_GENERAL_ATMO, 4, atmo(DEEP_CAVE, false)) \
    VECTOR(DEEP_CAVE_SPECIAL_ATMO, 8, atmo(DEEP_CAVE, true)) \
    /* atmospheric events */ \
    VECTOR(CREEPY_VOICE, 3, creepyVoice) \
    VECTOR(UNDER_MONSTER, 2, underMonster) \
    /* liquids and fire */ \
    VECTOR(LAVA_BURN, 2, sizzle(LAVA_HISS)) \
    VECTOR(SPLASH_MAGMA_LIGHT, 2, splash(MAGMA, false)) \
    VECTOR(SPLASH_WATER_LIGHT, 2, splash(WATER, false)) \
    /* blocks */ \
    VECTOR(BLOCK_PLACE, 3, blockPlace) \
    VECTOR(BLOCK_HIT_HARD, 4, blockHit(true)) \
    VECTOR(BLOCK_HIT_SOFT, 4, blockHit(false)) \
    /* combat impacts */ \
    VECTOR(BUMP_FLESH, 3, impact(BUMP, FLESH, false)) \
    VECTOR(BUMP_STONE, 3, impact(BUMP, STONE, false)) \
    VECTOR(BUMP_BIG_FLESH, 3, impact(BUMP, FLESH, true)) \
    VECTOR(BUMP_BIG_STONE, 3, impact(BUMP, STONE, true)) \
    VECTOR(CHOP_FLESH, 3, impact(CHOP, FLESH, false)) \
    VECTOR(CHOP_STONE, 3, impact(CHOP, STONE, false)) \
    VECTOR(CHOP_BIG_FLESH, 3, impact(CHOP, FLESH, true)) \
    VECTOR(CHOP_BIG_STONE, 3, impact(CHOP, STONE, true)) \
    VECTOR(SLICE_FLESH, 3, impact(SLICE, FLESH, false)) \
    VECTOR(SLICE_STONE, 3, impact(SLICE, STONE, false)) \
    VECTOR(SLICE_BIG_FLESH, 3, impact(SLICE, FLESH, true)) \
    VECTOR(SLICE_BIG_STONE, 3, impact(SLICE, STONE, true)) \
    /* swings */ \
    VECTOR(SWING_DEFAULT, 3, swing(PLAIN)) \
    VECTOR(SWING_BLADE, 2, swing(BLADE)) \
    VECTOR(SWING_BLADE_LOW, 2, swing(BLADE_LOW)) \
    VECTOR(SWING_BLUNT, 2, swing(BLUNT)) \
    VECTOR(SWING_LASER_SWORD, 5, swing(LASER)) \
    VECTOR_AS(CHAINSAW, CHAINSAW_ATTACK, 3, machine(CHAINSAW_CUT)) \
    /* steps on blocks, in liquids, landings and creatures' own footfalls */ \
    VECTOR(STEP_EARTH, 3, step(EARTH, false)) \
    VECTOR(STEP_GLASS, 3, step(GLASS, false)) \
    VECTOR(STEP_GRASS, 3, step(GRASS, false)) \
    VECTOR(STEP_METAL, 3, step(METAL, false)) \
    VECTOR(STEP_SAND, 3, step(SAND, false)) \
    VECTOR(STEP_STONE, 3, step(STONE, false)) \
    VECTOR(STEP_WOOD, 3, step(WOOD, false)) \
    VECTOR(STEP_WATER, 3, step(WATER, false)) \
    VECTOR(STEP_MAGMA, 3, step(MAGMA, false)) \
    VECTOR(STEP_EARTH_LAND, 2, step(EARTH, true)) \
    VECTOR(STEP_GRASS_LAND, 2, step(GRASS, true)) \
    VECTOR(STEP_METAL_LAND, 2, step(METAL, true)) \
    VECTOR(STEP_STONE_LAND, 2, step(STONE, true)) \
    VECTOR(STEP_WOOD_LAND, 2, step(WOOD, true)) \
    VECTOR(STEP_DEMON, 4, footfall(DEMON)) \
    VECTOR(STEP_GARGOYLE, 4, footfall(UGARGOYLE)) \
    VECTOR(STEP_HARE, 4, footfall(HARE)) \
    VECTOR(STEP_IMP, 2, footfall(IMP)) \
    VECTOR(STEP_MECH_GOLEM, 1, footfall(MECH_GOLEM)) \
    VECTOR(STEP_SMALL_SPIDER, 5, footfall(SMALL_SPIDER)) \
    VECTOR(STEP_SPIDER, 5, footfall(SPIDER)) \
    /* the human character */ \
    VECTOR(HUMAN_CHEW, 3, chew(false)) \
    VECTOR(HUMAN_SWALLOW, 3, liquid(GULP)) \
    VECTOR(HUMAN_DROWNING, 3, liquid(DROWN)) \
    VECTOR(HUMAN_MALE_HIT, 3, human(MALE, HURT)) \
    VECTOR(HUMAN_FEMALE_HIT, 3, human(FEMALE, HURT)) \
    /* workstations, trade and farming */ \
    VECTOR(ALCHEMICAL_TABLE, 3, workshop(ALCHEMY)) \
    VECTOR(ANVIL, 3, workshop(ANVIL_STRIKE)) \
    VECTOR(MODERN_ALCHEMIST_TABLE, 2, workshop(LAB)) \
    VECTOR(MODERN_WORKBENCH, 1, workshop(POWER_TOOL)) \
    VECTOR(WORKBENCH, 3, workshop(CARPENTRY)) \
    VECTOR(SELLER_LIKE_GOLD, 4, coins(HANDFUL)) \
    VECTOR(PLANT, 2, farming(false)) \
    VECTOR(PLOWING, 3, farming(true)) \
    /* projectiles */ \
    VECTOR(ARROW_SHOOT, 4, shot(BOW)) \
    VECTOR(ARROW_HIT, 3, knock(ARROW_THUNK)) \
    VECTOR(BOLT_SHOOT, 4, shot(CROSSBOW)) \
    VECTOR(FIREBALL_SHOOT, 2, shot(FIREBALL)) \
    VECTOR(PLAZMA_SHOT, 1, shot(PLASMA)) \
    VECTOR(POTION_FROST_SHOOT, 1, shot(FROST_THROW)) \
    VECTOR(REVOLVER_SHOOT, 1, shot(REVOLVER)) \
    VECTOR(SHOTGUN_SHOT, 2, shot(SHOTGUN)) \
    VECTOR(WEB_SHOOT, 1, shot(WEB)) \
    /* creature voices */ \
    VECTOR(ZOMBIE_ATTACK, 4, voice(ZOMBIE, ATTACK)) \
    VECTOR(ZOMBIE_DEATH, 4, voice(ZOMBIE, DEATH)) \
    VECTOR(ZOMBIE_HIT, 3, voice(ZOMBIE, HIT)) \
    VECTOR(ZOMBIE_IDLE, 4, voice(ZOMBIE, IDLE)) \
    VECTOR(ZOMBIE_SCREAM, 2, voice(ZOMBIE, SCREAM)) \
    VECTOR(UZOMBIE_ATTACK, 4, voice(UZOMBIE, ATTACK)) \
    VECTOR(UZOMBIE_DEATH, 2, voice(UZOMBIE, DEATH)) \
    VECTOR(UZOMBIE_HIT, 4, voice(UZOMBIE, HIT)) \
    VECTOR(UZOMBIE_IDLE, 3, voice(UZOMBIE, IDLE)) \
    VECTOR(SPIT_ZOMBIE_ATTACK, 2, voice(SPIT_ZOMBIE, ATTACK)) \
    VECTOR(SPIT_ZOMBIE_DEATH, 1, voice(SPIT_ZOMBIE, DEATH)) \
    VECTOR(SPIT_ZOMBIE_HIT, 3, voice(SPIT_ZOMBIE, HIT)) \
    VECTOR(SPIT_ZOMBIE_IDLE, 3, voice(SPIT_ZOMBIE, IDLE)) \
    VECTOR(SPIDER_ATTACK, 3, voice(SPIDER, ATTACK)) \
    VECTOR(SPIDER_DEATH, 3, voice(SPIDER, DEATH)) \
    VECTOR(SPIDER_HIT, 3, voice(SPIDER, HIT)) \
    VECTOR(SPIDER_IDLE, 2, voice(SPIDER, IDLE)) \
    VECTOR(BIG_SPIDER_ATTACK, 3, voice(BIG_SPIDER, ATTACK)) \
    VECTOR(BIG_SPIDER_DEATH, 1, voice(BIG_SPIDER, DEATH)) \
    VECTOR(BIG_SPIDER_HIT, 3, voice(BIG_SPIDER, HIT)) \
    VECTOR(BIG_SPIDER_IDLE, 1, voice(BIG_SPIDER, IDLE)) \
    VECTOR(GNOME_ATTACK, 2, voice(GNOME, ATTACK)) \
    VECTOR(GNOME_DEATH, 4, voice(GNOME, DEATH)) \
    VECTOR(GNOME_HIT, 2, voice(GNOME, HIT)) \
    VECTOR(GNOME_IDLE, 6, voice(GNOME, IDLE)) \
    VECTOR(DEMON_ATTACK, 3, voice(DEMON, ATTACK)) \
    VECTOR(DEMON_DEATH, 1, voice(DEMON, DEATH)) \
    VECTOR(DEMON_FIRE_BREATH, 3, voice(DEMON, FIRE_BREATH)) \
    VECTOR(DEMON_HIT, 2, voice(DEMON, HIT)) \
    VECTOR(DEMON_IDLE, 1, voice(DEMON, IDLE)) \
    VECTOR(FIREBLOB_ATTACK, 3, voice(FIREBLOB, ATTACK)) \
    VECTOR(FIREBLOB_DEATH, 2, voice(FIREBLOB, DEATH)) \
    VECTOR(FIREBLOB_HIT, 3, voice(FIREBLOB, HIT)) \
    VECTOR(FIREBLOB_IDLE, 1, voice(FIREBLOB, IDLE)) \
    VECTOR(IMP_ATTACK, 3, voice(IMP, ATTACK)) \
    VECTOR(IMP_DEATH, 3, voice(IMP, DEATH)) \
    VECTOR(IMP_HIT, 4, voice(IMP, HIT)) \
    VECTOR(IMP_IDLE, 3, voice(IMP, IDLE)) \
    VECTOR(STONE_GOLEM_ATTACK, 4, voice(STONE_GOLEM, ATTACK)) \
    VECTOR(STONE_GOLEM_BRATTLE, 4, voice(STONE_GOLEM, BRATTLE)) \
    VECTOR(STONE_GOLEM_DEATH, 3, voice(STONE_GOLEM, DEATH)) \
    VECTOR(STONE_GOLEM_HIT, 5, voice(STONE_GOLEM, HIT)) \
    VECTOR(STONE_GOLEM_IDLE, 4, voice(STONE_GOLEM, IDLE)) \
    VECTOR(MECH_GOLEM_ATTACK, 1, voice(MECH_GOLEM, ATTACK)) \
    VECTOR(MECH_GOLEM_DEATH, 1, voice(MECH_GOLEM, DEATH)) \
    VECTOR(MECH_GOLEM_HIT, 1, voice(MECH_GOLEM, HIT)) \
    VECTOR(MECH_GOLEM_IDLE, 3, voice(MECH_GOLEM, IDLE)) \
    VECTOR(BOSS_ROBOT_ATTACK, 1, voice(BOSS_ROBOT, ATTACK)) \
    VECTOR(BOSS_ROBOT_DEATH, 1, voice(BOSS_ROBOT, DEATH)) \
    VECTOR(BOSS_ROBOT_HIT, 4, voice(BOSS_ROBOT, HIT)) \
    VECTOR(BOSS_ROBOT_IDLE, 3, voice(BOSS_ROBOT, IDLE)) \
    VECTOR(BOSS_ROBOT_STEP, 1, footfall(BOSS_ROBOT)) \
    VECTOR(UGARGOYLE_ATTACK, 3, voice(UGARGOYLE, ATTACK)) \
    VECTOR(UGARGOYLE_DEATH, 3, voice(UGARGOYLE, DEATH)) \
    VECTOR(UGARGOYLE_HIT, 3, voice(UGARGOYLE, HIT)) \
    VECTOR(UFO_ATTACK, 1, voice(UFO, ATTACK)) \
    VECTOR(UFO_DEAD, 1, voice(UFO, DEATH)) \
    VECTOR(SKELETON_ARCHER_DEATH, 1, voice(SKELETON_ARCHER, DEATH)) \
    VECTOR(SKELETON_ARCHER_HIT, 3, voice(SKELETON_ARCHER, HIT)) \
    VECTOR(SKELETON_ARCHER_IDLE, 3, voice(SKELETON_ARCHER, IDLE)) \
    VECTOR(ROBOT_HELPER_IDLE, 4, voice(ROBOT_HELPER, IDLE)) \
    VECTOR(COYOTE_ATTACK, 6, voice(COYOTE, ATTACK)) \
    VECTOR(COYOTE_DEATH, 1, voice(COYOTE, DEATH)) \
    VECTOR(COYOTE_HIT, 2, voice(COYOTE, HIT)) \
    VECTOR(COYOTE_IDLE, 6, voice(COYOTE, IDLE)) \
    VECTOR(SHEEP_DEATH, 1, voice(SHEEP, DEATH)) \
    VECTOR(SHEEP_HIT, 2, voice(SHEEP, HIT)) \
    VECTOR(SHEEP_IDLE, 2, voice(SHEEP, IDLE)) \
    VECTOR(CHICKEN_HIT, 2, voice(CHICKEN, HIT)) \
    VECTOR(CHICKEN_IDLE, 3, voice(CHICKEN, IDLE)) \
    VECTOR(CHICKEN_INJURED, 3, voice(CHICKEN, INJURED)) \
    VECTOR(HARE_DEATH, 1, voice(HARE, DEATH)) \
    VECTOR(HARE_HIT, 1, voice(HARE, HIT)) \
    VECTOR(HARE_IDLE, 1, voice(HARE, IDLE)) \
    VECTOR(BLUETAIL_HIT, 1, voice(BLUETAIL, HIT)) \
    VECTOR(BLUETAIL_IDLE, 4, voice(BLUETAIL, IDLE)) \
    VECTOR(SURINOT_HIT, 1, voice(SURINOT, HIT)) \
    VECTOR(SURINOT_IDLE, 4, voice(SURINOT, IDLE))
