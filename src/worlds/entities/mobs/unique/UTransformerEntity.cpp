/*
 * Runs two stone bosses that share material, enemies and black blood but differ in how they fight.
 * The transformer starts in a stand-up phase that holds it idle until its strip is done, and
 * afterwards each swing is armed in attackInReach and landed later by updateAI. The gargoyle has
 * neither step and leaves its attack timing to the base classes. Both take stats and pictures from
 * a BossRow and add their own items after the base loot.
 */
#include "worlds/entities/mobs/unique/UTransformerEntity.h"

#include <algorithm>
#include <memory>

#include "Text.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "sounds/SoundManager.h"
#include "worlds/Item.h"
#include "worlds/Tile.h"
#include "worlds/ItemStack.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "earth_unique_mobs";

constexpr int ENEMIES = CreatureEntity::HUMAN_TYPE | CreatureEntity::GNOME_TYPE;

// Stone: they sink, and arrows break on them.
const BossRow TRANSFORMER{
    .fight = {.name = "boss_transformer", .level = 5, .type = CreatureEntity::ELEMENTAL_TYPE, .enemies = ENEMIES,
              .defense = 26, .health = 170, .moveSpeed = 1.4, .stepSoundMs = 300, .crit = 0.08, .damage = 34,
              .knockback = Knockback::WEAK, .attackSpeed = 14, .reachTiles = 1, .exactReach = true,
              .visionTiles = 8, .idleSounds = &Sounds::BOSS_ROBOT_IDLE, .hitSounds = &Sounds::BOSS_ROBOT_HIT,
              .deathSounds = &Sounds::BOSS_ROBOT_DEATH, .attackSounds = &Sounds::BOSS_ROBOT_ATTACK},
    .portrait = "robot_transformer",
    .body = {"transformer_idle", "transformer_move", "transformer_attack"},
    .glow = {"transformer_idle_light", "transformer_move_light", "transformer_attack_light"},
    .parts = "transformer_part",
    .idleMs = 600,
    .moveMs = 600,
    .attackMs = 500,
    .swims = false,
    .immuneToArrows = true};
// Same health, defence and damage as the transformer, but it moves at 1.8 instead of 1.4 and its
// step sound comes every 200 ms instead of 300. No idle sounds are given, so that field keeps its
// default.
const BossRow GARGOYLE{
    .fight = {.name = "boss_gargoule", .level = 5, .type = CreatureEntity::ELEMENTAL_TYPE, .enemies = ENEMIES,
              .defense = 26, .health = 170, .moveSpeed = 1.8, .stepSoundMs = 200, .crit = 0.08, .damage = 34,
              .knockback = Knockback::WEAK, .attackSpeed = 14, .reachTiles = 1, .exactReach = true,
              .visionTiles = 8, .hitSounds = &Sounds::UGARGOYLE_HIT, .deathSounds = &Sounds::UGARGOYLE_DEATH,
              .attackSounds = &Sounds::UGARGOYLE_ATTACK},
    .portrait = "gargoyle",
    .body = {"gargoyle_idle", "gargoyle_move", "gargoyle_attack"},
    .glow = {"gargoyle_idle_light", "gargoyle_move_light", "gargoyle_attack_light"},
    .parts = "gargoyle_part",
    .idleMs = 500,
    .moveMs = 400,
    .attackMs = 500,
    .swims = false,
    .immuneToArrows = true};

}  // namespace

UTransformerEntity::UTransformerEntity(double x, double y) : BossLayers(x, y, 60, 114) {
    setPosition(x, y);
    // The picture reaches 80 px past the 60 px body on both sides (-80 + 220 = 140 = 60 + 80) and
    // ends level with its feet (-46 + 160 = 114).
    textureRect = TextureRect{-80, -46, 220, 160};
    setBoss(TRANSFORMER, ATLAS);
    material = STONE_MATERIAL;
    _frameAttackDamage = BLOW_FRAME;
    _bornFrames = framesOf("transformer_standup", ATLAS);
    _bornLightFrames = framesOf("transformer_standup_light", ATLAS);
    _bornAnim = Animation(STAND_UP_MS, count(_bornFrames));
    setParts({0, 1, 2, 2, 3, 3, 3, 3});
    if (sounds) sounds->playEffect(Sounds::BOSS_ROBOT_UNPACK, position.x, position.y);
}

void UTransformerEntity::update(int ms) {
    BossLayers::update(ms);
    if (!_startStandUpAnimation) return;
    const bool passEnded = _bornAnim.update(ms);
    // Two ways to finish: a long strip stops as soon as picture 17 shows, a shorter one when its
    // pass ends. Without the second test a strip of, say, 10 pictures would never reach 17 and the
    // boss would stay idle for good.
    if (passEnded || _bornAnim.currentFrame() >= STAND_UP_LAST_FRAME) _startStandUpAnimation = false;
}

void UTransformerEntity::updateState() {
    BossLayers::updateState();
    // Must follow the base call, which may pick another state; idle set before it could be
    // overwritten and the boss would act while still standing up.
    if (_startStandUpAnimation) state = IDLE_STATE;
}

void UTransformerEntity::updateAI(int ms) {
    // A strip too short for the blow's picture lands it on its last one.
    const int blowFrame = std::min(_frameAttackDamage, count(_attackFrames) - 1);
    if (_attackProcess && _attackAnim.currentFrame() >= blowFrame) {
        attack();
        // Clearing the flag gives one blow a swing, since the later pictures also pass the >=
        // test.
        _attackProcess = false;
        if (sounds) sounds->playRandomEffect(Sounds::SWING_LASER_SWORD, center.x, center.y);
    }
    // Runs after the check, so a swing armed during this call lands on a later step at the
    // earliest.
    BossLayers::updateAI(ms);
}

// The blow waits for its picture, not for the step countdown.
void UTransformerEntity::attackInReach(CreatureEntity&) {
    // The target is not remembered: attack() takes none, so what gets hit is settled when the blow
    // lands, not when the swing starts.
    if (!canAttack()) return;
    setAttackState(_attackAnim, _attackSpeed);
    _attackProcess = true;
}

void UTransformerEntity::render(SpriteBatch& batch) {
    // A boss in the attack state is drawn with its attack strip even if the stand-up flag is still
    // set.
    if (_startStandUpAnimation && state != ATTACK_STATE)
        return drawLayers(batch, _bornFrames, _bornLightFrames, _bornAnim.currentFrame());
    drawByState(batch, _attackAnim.currentFrame());
}

// Gives null when there is no effect manager, so callers have to accept a hit without an effect.
Effect* UTransformerEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_BLACK) : nullptr; }

const SoundVector* UTransformerEntity::getStepSounds(const Block&) { return &Sounds::BOSS_ROBOT_STEP; }

// Both certain, whoever dealt the damage; the sword unworn.
void UTransformerEntity::dropLoot() {
    BossLayers::dropLoot();
    // The two drops below go straight to the world, so without one only the base loot call has
    // run.
    if (!world) return;
    world->dropItem(center.x, center.y, Item::HORN_GARGOYLE, -direction);
    auto sword = std::make_shared<ItemStack>(Item::SWORD_DEPTHS, 0, 1);
    // The durability belongs to the stack, not to the item, which is why the sword is built as an
    // ItemStack while the horn is dropped as a plain item.
    sword->setDurability(Item::SWORD_DEPTHS->durability);
    world->dropLoot(center.x, center.y, std::move(sword));
}

UGargoyleEntity::UGargoyleEntity(double x, double y) : BossLayers(x, y, 72, 56) {
    setPosition(x, y);
    textureRect = TextureRect{-21, -34, 113, 90};
    setBoss(GARGOYLE, ATLAS);
    material = STONE_MATERIAL;
    setParts({0, 1, 2, 2, 3, 3, 3, 3});
}

void UGargoyleEntity::render(SpriteBatch& batch) { drawByState(batch, _attackAnim.currentFrame()); }

Effect* UGargoyleEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_BLACK) : nullptr; }

const SoundVector* UGargoyleEntity::getStepSounds(const Block&) { return &Sounds::STEP_GARGOYLE; }

void UGargoyleEntity::dropLoot() {
    BossLayers::dropLoot();
    // A chance of 1 makes the horn certain.
    dropGeneralItem(1, *Item::HORN_GARGOYLE);
}

}  // namespace tessaly
