/*
 * Runs a hovering boss and its stronger shadow from two data rows. Each AI step lets the base act,
 * advances a flicker used for the attack picture and then hovers, while the state logic sends the
 * machine into a chase whenever it is neither chasing nor attacking. A looping sound starts in the
 * constructor and is owned until destroy() or the destructor takes it out of the sound manager,
 * whichever comes first.
 */
#include "worlds/entities/mobs/unique/UfoEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "general_mobs";
// A flicker over the first three attack pictures, 28 ms each.
constexpr double FLICKER_SECONDS = 0.46;
// Sixteen entries, 0.46 s / 16 = 28.75 ms each: 100 ms into a pass the fourth entry is showing,
// picture 1. The list ends on 1, so a new pass starting at 0 continues the swing without a jump.
const std::vector<int> FLICKER = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1};

constexpr int ENEMIES = CreatureEntity::HUMAN_TYPE | CreatureEntity::ANIMAL_TYPE | CreatureEntity::GNOME_TYPE;

const BossRow UFO{
    .fight = {.name = "boss_ufo", .level = 6, .type = CreatureEntity::PREDATOR_TYPE, .enemies = ENEMIES,
              .defense = 40, .health = 400, .moveSpeed = 1.75, .stepSoundMs = 380, .crit = 0.08, .damage = 38,
              .knockback = Knockback::VERY_HEAVY, .attackSpeed = 12, .reachTiles = 4, .exactReach = true,
              .visionTiles = 6, .hitSounds = &Sounds::BOSS_ROBOT_HIT, .deathSounds = &Sounds::UFO_DEAD,
              .attackSounds = &Sounds::UFO_ATTACK},
    .portrait = "u_big_ufo",
    .body = {"ufo_idle", "ufo_move", "ufo_attack"},
    .glow = {"ufo_idle_light", "ufo_move_light", "ufo_attack_light"},
    .parts = "ufo_part",
    .jumpTiles = 6,
    .immuneToArrows = true};
// Three times the health of the plain machine, 1200 against 400, with a wider reach, longer sight
// and one more tile of jump.
const BossRow SHADOW_UFO{
    .fight = {.name = "boss_shadow_ufo", .level = 13, .type = CreatureEntity::PREDATOR_TYPE, .enemies = ENEMIES,
              .defense = 50, .health = 1200, .moveSpeed = 2.2, .stepSoundMs = 380, .crit = 0.15, .damage = 60,
              .knockback = Knockback::VERY_HEAVY, .attackSpeed = 10, .reachTiles = 4.5, .exactReach = true,
              .visionTiles = 10, .hitSounds = &Sounds::BOSS_ROBOT_HIT, .deathSounds = &Sounds::UFO_DEAD,
              .attackSounds = &Sounds::UFO_ATTACK},
    .portrait = "u_big_shadow_ufo",
    .body = {"ufo_shadow_idle", "ufo_shadow_move", "ufo_shadow_attack"},
    .glow = {"ufo_shadow_idle_light", "ufo_shadow_move_light", "ufo_shadow_attack_light"},
    .parts = "ufo_shadow_part",
    .jumpTiles = 7,
    .immuneToArrows = true};

}  // namespace

UfoEntity::UfoEntity(double x, double y) : UfoEntity(x, y, UFO) {}

UfoEntity::UfoEntity(double x, double y, const BossRow& row)
    : BossLayers(x, y, 100, 120), _superAttackAnim(FLICKER_SECONDS, FLICKER) {
    setPosition(x, y);
    _delayBeforeDamage = DELAY_BEFORE_DAMAGE;
    textureRect = TextureRect{-150, -60, 400, 250};
    setBoss(row, ATLAS);
    setParts({0, 1, 1, 1, 2, 2, 3, 3});
    // Unplaced, so it sounds the same wherever the machine is.
    if (sounds) {
        // The handle is kept because a loop does not end by itself: it is needed later to remove
        // the sound.
        _chainsowSound = sounds->addEffect(Sounds::UFO_BOSS_LOOP);
        if (_chainsowSound) _chainsowSound->setVolume(LOOP_VOLUME);
    }
}

UfoEntity::~UfoEntity() {
    // Covers a machine that goes away without destroy(), whose loop would otherwise hum on. After
    // destroy() the pointer is empty and nothing is removed twice.
    if (sounds && _chainsowSound) sounds->removeEffect(_chainsowSound);
}

// The attack picture comes from the flicker, not from _attackAnim as with the other bosses here.
void UfoEntity::render(SpriteBatch& batch) { drawByState(batch, _superAttackAnim.currentFrame()); }

// A buff the machine shrugs off returns false at once and never reaches the base class.
bool UfoEntity::addBuff(Buff& buff, int seconds) { return !shrugsOff(buff) && BossLayers::addBuff(buff, seconds); }

void UfoEntity::destroy() {
    if (sounds && _chainsowSound) sounds->removeEffect(_chainsowSound);
    // Emptying the pointer is what tells the destructor that the loop is already gone; loop()
    // gives null from here on.
    _chainsowSound.reset();
    BossLayers::destroy();
}

Effect* UfoEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_GREEN) : nullptr; }

void UfoEntity::updateAI(int ms) {
    BossLayers::updateAI(ms);
    // Advances in all states and is not rewound for a swing, so an attack may open on picture 0, 1
    // or 2.
    _superAttackAnim.update(ms);
    hover();
}

void UfoEntity::updateState() {
    // The base version is not called, so no wandering is chosen here. Leaving a running chase or
    // attack alone keeps it from being restarted on each update.
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    startChase();
}

void UfoEntity::dropLoot() {
    BossLayers::dropLoot();
    dropGeneralItem(0.3, *Item::GROMON);
}

UfoShadowEntity::UfoShadowEntity(double x, double y) : UfoEntity(x, y, SHADOW_UFO) {}

void UfoShadowEntity::dropLoot() {
    // Goes past UfoEntity and the classes between, so the plain machine's item is not rolled for.
    MobEntity::dropLoot();
    dropOneItem(0.3, {Item::ANAPTAN_HELMET, Item::ANAPTAN_CHAINMAIL, Item::ANAPTAN_GREAVES});
}

}  // namespace tessaly
