#pragma once
// The recipes named by the manifest column of assets/SoundList.h. Each recipe renders one sound
// from the generator context: the sound's own random stream (seeded by its resource name), its
// slot in the vector and the vector's length.
#include <functional>
#include <string>

#include "Dsp.h"

namespace tessaly::soundgen {

enum class Mode { ONCE, LOOP };

// A rendered sound, mono when `right` is empty. `level` scales the normalised peak for sounds
// that should sit below the loudest ones.
struct Audio {
    Audio() = default;
    Audio(Buf mono, double lvl = 1) : left(std::move(mono)), level(lvl) {}
    Audio(Buf l, Buf r, double lvl = 1) : left(std::move(l)), right(std::move(r)), level(lvl) {}
    Buf left, right;
    double level = 1;
};

struct Gen {
    Rng rng;
    int variant = 0;
    int count = 1;
    std::string name;
};

using Recipe = std::function<Audio(Gen&)>;

// The manifest names these bare, so they are plain enumerations.
enum Place { DAY, NIGHT, CAVE, DEEP_CAVE };
enum Tune { LOBBY_THEME, BAGPIPE_TUNE, LEVEL_FANFARE, PREVIEW_DAY, PREVIEW_NIGHT, WORLD_DAY, WORLD_NIGHT, WORLD_CAVE };
enum Chime { MORNING_CHIME, NIGHT_CHIME, REWARD_FANFARE, REWARD_BELL, EXPERIENCE_SPARKLE };
enum Ui { CLICK, SELECT, DIALOG, CONFIRM_CHIME, SHUTTER, PICK_UP, PUT_DOWN, ERROR_BUZZ, POP, DROP };
enum Blast { DEEP_BOOM, THUNDER, BOMB, BLAST, FIREBURST, GORE_BURST };
enum Cash { REGISTER, CASCADE, HANDFUL };
enum Work { CRAFTING, REPAIRING, ALCHEMY, ANVIL_STRIKE, LAB, POWER_TOOL, CARPENTRY };
enum Sex { MALE, FEMALE };
enum Cry { DYING, GASPING, HURT };
enum Hiss { WEB_BURN, STEAM_HISS, LAVA_HISS };
enum Material { EARTH, GLASS, GRASS, METAL, SAND, STONE, WOOD, WATER, MAGMA, FLESH };
enum Spell { HEAL, TRANSFORM, WARP, APPEAR };
enum Pour { SCOOP, POUR, GULP, DROWN };
enum Engine { LUMINARY_HUM, CHAINSAW_IDLE, DRILL_WHINE, SHIELD_HUM, SAUCER_HUM, SHIP_ENGINE, CHAINSAW_CUT };
enum Fire { JET, TRAP_JET, IGNITION, FURNACE, CRACKLE };
enum Knock { BOMB_SHELL, CHEST_LID, ARROW_THUNK };
enum Clang { SAW_BITE, SPIKES, LATCH };
enum Hinge {
    CHEST_OPENING, WOOD_OPEN, WOOD_CLOSE, METAL_OPEN, METAL_CLOSE, SLIDER_OPEN, SLIDER_CLOSE, HATCH_OPEN, HATCH_CLOSE
};
enum Creature {
    ZOMBIE, UZOMBIE, SPIT_ZOMBIE, SPIDER, BIG_SPIDER, SMALL_SPIDER, GNOME, DEMON, FIREBLOB, IMP, STONE_GOLEM,
    MECH_GOLEM, BOSS_ROBOT, UGARGOYLE, UFO, SKELETON_ARCHER, ROBOT_HELPER, COYOTE, SHEEP, CHICKEN, HARE, BLUETAIL,
    SURINOT
};
enum Role { ATTACK, DEATH, HIT, IDLE, SCREAM, FIRE_BREATH, BRATTLE, INJURED, LAUGH };
enum Motion { PACK, UNPACK, PUSH, BIG_UNPACK };
enum Blow { BUMP, CHOP, SLICE };
enum Weapon { PLAIN, BLADE, BLADE_LOW, BLUNT, LASER };
enum Shot { BOW, CROSSBOW, FIREBALL, PLASMA, FROST_THROW, REVOLVER, SHOTGUN, WEB };

// Music (Music.cpp).
Recipe music(Tune tune);
Recipe jingle(Chime chime);

// World, weather, liquids, fire and blasts (World.cpp).
Recipe ambience(Place place);
Recipe atmo(Place place, bool special);
Audio distantRoar(Gen& g);
Audio creepyVoice(Gen& g);
Audio underMonster(Gen& g);
Audio windRush(Gen& g);
Audio iceCrackle(Gen& g);
Recipe explosion(Blast blast);
Recipe sizzle(Hiss hiss);
Recipe splash(Material liquid, bool heavy);
Recipe liquid(Pour pour);
Recipe flame(Fire fire);

// Blows, steps, blocks and shots (Combat.cpp).
Recipe impact(Blow blow, Material target, bool big);
Recipe swing(Weapon weapon);
Recipe step(Material material, bool landing);
Recipe footfall(Creature creature);
Audio blockPlace(Gen& g);
Recipe blockHit(bool hard);
Recipe crumble(bool hard);
Recipe treeFall(bool whole);
Recipe shot(Shot shot);
Recipe knock(Knock knock);
Recipe metalHit(Clang clang);
Recipe glassBreak(bool frost);

// Voices (Voices.cpp).
Recipe voice(Creature creature, Role role);
Recipe human(Sex sex, Cry cry);
Recipe chew(bool pet);
Recipe heartbeat(bool fast);

// Interface, furniture, machines and magic (Objects.cpp).
Recipe ui(Ui kind);
Recipe pageFlip(bool magic);
Recipe coins(Cash cash);
Recipe workshop(Work work);
Recipe farming(bool plough);
Recipe door(Hinge hinge);
Recipe machine(Engine engine);
Recipe servo(Motion motion);
Recipe magic(Spell spell);

}  // namespace tessaly::soundgen
