#include "worlds/entities/mobs/TinySpiderEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "utils/Random.h"
#include "worlds/Tile.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/base/StripCycle.h"

namespace tessaly {

namespace {

constexpr int MAX_JUMP_HEIGHT = 4;
constexpr int CEILING_JUMP_HEIGHT = 2;
constexpr double HOP_CHANCE = 0.03;
// Upward travel past this, with gravity reversed, means the ceiling ended.
constexpr double LOST_CEILING_DISTANCE = 33;
constexpr double LET_GO_CHANCE = 0.0004;
constexpr double BLOOD_SCALE = 0.5;
constexpr FighterStats TINY_SPIDER{"mob_tiny_spider", "spider_tiny", 1, 1.6, 1.65, 250, 0, 26, 0.02,
                                   7, Knockback::NONE, 12, 0.2, 6};

}  // namespace

TinySpiderEntity::TinySpiderEntity() : CommanderMobEntity(0, 0, 18, 16) {
    textureRect = TextureRect{-10, -4, 38, 20};
    type = PREDATOR_TYPE;
    addEnemiesTypes(HUMAN_TYPE, ANIMAL_TYPE, GNOME_TYPE);
    setStats(TINY_SPIDER);
    setMaxJumpHeight(MAX_JUMP_HEIGHT);
    canDamageFromFall = false;
    setRelation(8, 1, 4);
    _idleFrames = framesOf("tiny_spider_idle", ATLAS);
    _moveFrames = framesOf("tiny_spider_move", ATLAS);
    _attackFrames = framesOf("tiny_spider_attack", ATLAS);
    _partsFrames = framesOf("tiny_spider_part", ATLAS);
    _partsIndeces = {0, 1, 1, 2, 2, 3};
    _spreadParts = {true, false, false, false, false, false};
    _idleAnim = stripCycle(500, _idleFrames);
    _moveAnim = stripCycle(300, _moveFrames);
    _attackAnim = stripCycle(500, _attackFrames);
    _attackSounds = &Sounds::SPIDER_ATTACK;
    _deathSounds = &Sounds::SPIDER_DEATH;
    _hitSounds = &Sounds::SPIDER_HIT;
    _idleSounds = &Sounds::SPIDER_IDLE;
}

int TinySpiderEntity::maxJumpHeight() const {
    return gravityReversed ? CEILING_JUMP_HEIGHT : CommanderMobEntity::maxJumpHeight();
}

void TinySpiderEntity::render(SpriteBatch& batch) {
    const Texture2D* frame =
        state == ATTACK_STATE ? frameAt(_attackFrames, _attackAnim.currentFrame()) : idleOrMoveFrame();
    if (frame) drawFrame(batch, *frame, true, _onCeiling);
}

Effect* TinySpiderEntity::createHitEffect() {
    return effects ? &effects->addEffect(Effect::BLOOD_GREEN)->setScale(BLOOD_SCALE) : nullptr;
}

const SoundVector* TinySpiderEntity::getStepSounds(const Block&) { return &Sounds::STEP_SMALL_SPIDER; }

void TinySpiderEntity::cling() {
    _onCeiling = true;
    gravityReversed = true;
}

void TinySpiderEntity::letGo() {
    _onCeiling = false;
    gravityReversed = false;
}

void TinySpiderEntity::updateState() {
    if (state == ATTACK_STATE || state == CHASE_STATE) {
        letGo();
        return;
    }
    updateCommanderState();
    _target = canChase() ? Handle<CreatureEntity>(getTarget(_radiusVision)) : Handle<CreatureEntity>();
    if (_target) {
        state = CHASE_STATE;
        letGo();
        return;
    }
    updateState_IdleAndMove();
    // The hop always takes the full height: it is how the spider reaches a ceiling.
    if (!_onCeiling && state == MOVE_STATE && onGround && Random::probability() < HOP_CHANCE)
        jump(CommanderMobEntity::maxJumpHeight());
}

void TinySpiderEntity::updateAI(int ms) {
    CommanderMobEntity::updateAI(ms);
    if (_onCeiling) {
        if (underliquid || fallingDistance > LOST_CEILING_DISTANCE || Random::probability() < LET_GO_CHANCE) letGo();
    } else if (topCollided && !underliquid) {
        cling();
    }
}

FedTinySpiderEntity::FedTinySpiderEntity() {
    neutral = true;
    enemiesTypes = 0;
    name = Text::getValue("mob_fed_tiny_spider");
}

}  // namespace tessaly
