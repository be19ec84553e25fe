/*
 * Drives a small pack spider that wanders, hops and clings to ceilings. Each decision first
 * settles whether a chase is on, since a hunting spider must let go of the ceiling, and only then
 * wanders or hops. The ceiling hold is shared by the decisions, the drawing and the per-step
 * update, while reversed gravity shortens the jump.
 */
#include "worlds/entities/mobs/TinySpiderEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "utils/Random.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr int MAX_JUMP_HEIGHT = 4;
constexpr int CEILING_JUMP_HEIGHT = 2;
constexpr double HOP_CHANCE = 0.03;
constexpr double BLOOD_SCALE = 0.5;
constexpr FighterStats TINY_SPIDER{.name = "mob_tiny_spider", .level = 1, .type = CreatureEntity::PREDATOR_TYPE,
                                   .enemies = CreatureEntity::HUMAN_TYPE | CreatureEntity::ANIMAL_TYPE |
                                              CreatureEntity::GNOME_TYPE,
                                   .health = 26, .stepSoundMs = 250, .crit = 0.02, .damage = 7,
                                   .knockback = Knockback::NONE, .attackSpeed = 12, .reachTiles = 0.2,
                                   .visionTiles = 6, .idleSounds = &Sounds::SPIDER_IDLE,
                                   .hitSounds = &Sounds::SPIDER_HIT, .deathSounds = &Sounds::SPIDER_DEATH,
                                   .attackSounds = &Sounds::SPIDER_ATTACK};

}  // namespace

TinySpiderEntity::TinySpiderEntity() : CommanderMobEntity(0, 0, 18, 16) {
    textureRect = TextureRect{-10, -4, 38, 20};
    setStats(TINY_SPIDER);
    // The row gives no speed, so each spider draws its own here and the members of a pack differ
    // slightly.
    setMoveSpeed(Random::nextNumber(1.6, 1.65));
    setMaxJumpHeight(MAX_JUMP_HEIGHT);
    canDamageFromFall = false;
    setRelation(8, 1, 4);
    _icon = mobIcon("spider_tiny");
    setLook("tiny_spider", 500, 300, 500);
    setParts({0, 1, 1, 2, 2, 3}, true);
}

int TinySpiderEntity::maxJumpHeight() const {
    // With gravity reversed the limit is 2; otherwise it is the 4 set in the constructor.
    return gravityReversed ? CEILING_JUMP_HEIGHT : CommanderMobEntity::maxJumpHeight();
}

void TinySpiderEntity::render(SpriteBatch& batch) {
    const Texture2D* frame = attackOrWalkFrame();
    if (frame) drawFrame(batch, *frame, true, _ceiling.on());
}

Effect* TinySpiderEntity::createHitEffect() {
    return effects ? &effects->addEffect(Effect::BLOOD_GREEN)->setScale(BLOOD_SCALE) : nullptr;
}

const SoundVector* TinySpiderEntity::getStepSounds(const Block&) { return &Sounds::STEP_SMALL_SPIDER; }

void TinySpiderEntity::updateState() {
    if (state == ATTACK_STATE || state == CHASE_STATE) {
        // Repeated on every decision of a hunt, so a spider whose chase began elsewhere also lets
        // go.
        _ceiling.set(*this, false);
        return;
    }
    updateCommanderState();
    if (startChase()) {
        _ceiling.set(*this, false);
        return;
    }
    // Must run before the hop test below, which reads the state it leaves. A spider walking on the
    // ground then hops in about 3 of 100 decisions.
    updateState_IdleAndMove();
    // The hop always takes the full height: it is how the spider reaches a ceiling.
    if (!_ceiling.on() && state == MOVE_STATE && onGround && Random::probability() < HOP_CHANCE)
        jump(CommanderMobEntity::maxJumpHeight());
}

void TinySpiderEntity::updateAI(int ms) {
    CommanderMobEntity::updateAI(ms);
    // Comes after the base step, so the hold works from what that step left behind.
    _ceiling.update(*this);
}

// The parent constructor has already applied the whole row, so these lines override its result: an
// empty mask marks no kind as an enemy, and the name replaces the row's.
FedTinySpiderEntity::FedTinySpiderEntity() {
    neutral = true;
    enemiesTypes = 0;
    name = Text::getValue("mob_fed_tiny_spider");
}

}  // namespace tessaly
