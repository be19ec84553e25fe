/*
 * Steps a human character each tick, derives its statistics from level, buffs and equipment, and
 * handles its damage, death, looks and equipment lights. One step first swaps the held item and
 * refreshes the protection flags, then runs the physics, then the sounds, animation, aim, held
 * item behaviour, lights and glows, and each stage reads what the earlier ones left in the shared
 * fields. Hand animations are started from outside the step and advanced inside it through the
 * CharacterAnimation base. The inventory is borrowed, while the held item's behaviour and the
 * three light registrations belong to the character and must be given back before it goes.
 */
#include "worlds/entities/CharacterEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Collision.h"
#include "EffectHelper.h"
#include "Input.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundManager.h"
#include "lighting/effect/LightEffects.h"
#include "lighting/LightManager.h"
#include "utils/Random.h"
#include "worlds/Ability.h"
#include "worlds/Buff.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Material.h"
#include "worlds/blocks/OreStorageBlock.h"
#include "worlds/entities/HitEffect.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {

namespace {

constexpr int BASE_OXYGEN = 20;
constexpr int STEP_SOUND_INTERVAL = 300;
// Taken off the vertical velocity once per step, not scaled by the step's milliseconds.
constexpr double LEVITATION_LIFT = 0.3;
constexpr double BUBBLE_CHANCE = 0.006;
// Frame pixels for a character facing right; updateBubbles mirrors it for the left.
constexpr double MOUTH_X = 34;
constexpr int HIT_SOUND_DELAY = 1000;
constexpr const char* ATLAS = "player";

constexpr int BURN_WEB_RADIUS = 8;
constexpr uint32_t BURN_WEB_COLOR = 0xFFC57A;
constexpr double BURN_WEB_SPEED = 0.1;

// Glow tweens: loop back and forth between two values, one leg per duration.
void setUpGlow(SimpleTween& tween, double from, double to, double seconds, EaseFn ease) {
    tween.setLoop(true).setYoyo(true).setDuration(seconds).setValueRange(from, to).setEasyCallback(ease);
}

// Rounds toward zero, so 7.9 gives 7 but -0.5 gives 0: a point just left of or above the world's
// origin lands in tile 0, not -1.
int truncated(double v) { return static_cast<int>(std::trunc(v)); }

// The fold tries each kind in turn and stops at the first match. Classes derived from a listed
// kind match too, and a null item matches nothing.
template <class... Kinds>
bool isAnyOf(const Item* item) {
    return item && ((dynamic_cast<const Kinds*>(item) != nullptr) || ...);
}

}  // namespace

// The three light effects are shared templates built on first use. setLight clones them, so no
// character ever shines the template itself.
const PulsedLightEffect& CharacterEntity::FIRE_IRON_LIGHT_EFFECT() {
    static const PulsedLightEffect light(5, 0x41E8CA, 0.7, 0.9, 0.002);
    return light;
}

const PulsedLightEffect& CharacterEntity::ANAPTANIUM_LIGHT_EFFECT() {
    static const PulsedLightEffect light(5, 0x920400, 0.6, 1, 0.004);
    return light;
}

const PulsedLightEffect& CharacterEntity::POTION_LIGHT_EFFECT() {
    static const PulsedLightEffect light(11, 0x41E8CA, 0.7, 0.9, 0.002);
    return light;
}

CharacterEntity::CharacterEntity() : CreatureEntity(0, 0, BODY_WIDTH, BODY_HEIGHT) {
    setSize(BODY_WIDTH, BODY_HEIGHT);
    setPosition(0, 0);
    textureRect = TextureRect{FRAME_OFFSET_X, FRAME_OFFSET_Y, FRAME_WIDTH, FRAME_HEIGHT};
    type = HUMAN_TYPE;
    addEnemiesTypes(UNDEAD_TYPE, PREDATOR_TYPE, DEMON_TYPE);
    level = 1;
    setMaxHealth(BASE_HEALTH);
    health = BASE_HEALTH;
    oxygen = maxOxygen = BASE_OXYGEN;
    setMoveSpeed(BASE_MOVE_SPEED);
    setMaxJumpHeight(MAX_JUMP_HEIGHT);
    canUseLadders = true;
    _stepSoundSpeed = STEP_SOUND_INTERVAL;
    setParts({-1, 0, 1, 0, 1}, true);
    // Loads the frames for the default gender and looks; code that changes those fields afterwards
    // has to call this again.
    initHairAndHeadTextures();
    setUpGlow(_zartaneHelmetTween, 0.5, 1, 1, Sine::easeInOut);
    setUpGlow(_obsidianHelmetTween, 0.2, 1, 0.75, Bounce::easeOut);
    setUpGlow(_techoItemsTween, 0.4, 0.8, 1, Bounce::easeOut);
    setUpGlow(_goldItemsTween, 0.4, 0.8, 1.2, Bounce::easeIn);
    setUpGlow(_anaptaniumItemsTween, 0.4, 0.8, 1, Bounce::easeOut);
}

CharacterEntity::~CharacterEntity() {
    // A character that never left a world still gives back its behaviour and lights.
    clearItemsEffects();
}

// --- statistics ---

int CharacterEntity::maxHealth() const {
    // With a base of 100, level 3 gives 100 + 2 * 20 = 140, and a buff of 25.9 adds 25, making
    // 165. Level 9 would give 260 and is cut to 250. Buffs and equipment are truncated separately,
    // so two bonuses of 0.6 add nothing.
    int value = CreatureEntity::maxHealth() + (level - 1) * HEALTH_PER_LEVEL;
    value += truncated(getBuffModifier(Ability::HEALTH));
    if (inventory) value += truncated(inventory->getModifier(Ability::HEALTH));
    value = std::min(value, MAX_HEALTH_LIMIT);
    // Reading the limit is where a lowered limit takes effect, as health is a plain field.
    if (health > value) const_cast<CharacterEntity*>(this)->health = value;
    return value;
}

bool CharacterEntity::hasModifierAnywhere(int ability) const {
    return hasBuffModifier(ability) || (inventory && inventory->hasModifier(ability));
}

double CharacterEntity::moveSpeed() const {
    const double base = CreatureEntity::moveSpeed();
    // The order matters: from a base of 1.4, acceleration gives 2.52, a swimming bonus of 0.5 adds
    // half of the base for 3.22, and slowdown halves the sum to 1.61. Slowdown alone would give
    // 0.7, which the floor lifts to 0.8.
    double speed = base;
    if (hasModifierAnywhere(Ability::ACCELERATION)) speed *= 1.8;
    if (underliquid) speed += base * getBuffModifier(Ability::SWIMMING_SPEED);
    if (hasBuffModifier(Ability::SLOWDOWN)) speed *= 0.5;
    return std::max(speed, 0.8);
}

double CharacterEntity::jumpPower() const {
    return CreatureEntity::jumpPower() * (1 + getBuffModifier(Ability::JUMP_POWER));
}

// --- the step ---

void CharacterEntity::update(int ms) {
    // Buffs go first, so the step works with the set of buffs they leave behind.
    updateBuffsEffects(ms);
    updateCharacter(ms);
}

void CharacterEntity::updateCharacter(int ms) {
    // Comes first so that the rest of the step already works with the item now in the hand slot.
    swapItemInHand();
    // The buff pointers are tested before use because they may be null; a missing buff counts as
    // not active.
    visible = !(Buff::invisibility && hasBuff(*Buff::invisibility));
    canDamageFromMagma = !hasModifierAnywhere(Ability::PROTECTION_FROM_MAGMA);
    if (hasModifierAnywhere(Ability::CAN_BREATH_UNDERWATER)) {
        needOxygen = false;
        // Oxygen is refilled only under liquid; elsewhere this branch leaves it as it is.
        if (underliquid) {
            oxygen = maxOxygen;
            _timerBreathing = 0;
        }
    } else {
        needOxygen = true;
    }
    const bool levitating = Buff::levitation && hasBuff(*Buff::levitation);
    // Y grows downward, so subtracting lifts. It must precede updatePhysics for the lift to count
    // in this step's movement.
    if (levitating && !onGround && !onLadder && !underliquid) velocity.y -= LEVITATION_LIFT;
    canDamageFromFall = !(levitating || (inventory && inventory->hasModifier(Ability::PROTECTION_FROM_FALL)));
    _delayPlayHitSound = std::max(0, _delayPlayHitSound - ms);

    // Kept from before the physics, because the gasp needs both the oxygen the step began with and
    // whether the character is out of the liquid at its end.
    const int oxygenBefore = oxygen;
    updatePhysics(ms);
    updateBubbles();
    if (oxygenBefore == 0 && !underliquid && needOxygen && sounds)
        sounds->playEffect(gender ? Sounds::HUMAN_MALE_GASP : Sounds::HUMAN_FEMALE_GASP, center.x, center.y);
    // A NaN fall (the harmless first one after a spawn) compares false: no sound.
    if (canDamageFromFall && onGround != _prevOnGround && onGround && _prevFallDistance > LAND_DISTANCE)
        playLandSound();
    // Stored only after the landing check, which compares this step's ground contact with the last
    // one and uses the fall distance from the step before touchdown.
    _prevOnGround = onGround;
    _prevFallDistance = fallingDistance;

    // Follows the physics, so the walk is animated from the velocity and ground contact this step
    // ended with.
    if (canUpdateControl()) stepAnimation(ms);
    // Must follow stepAnimation: it subtracts the recoil already worn down for this step, and its
    // gun pose facing overrides the direction the walk chose.
    updateAim();
    if (activeItemInHand) activeItemInHand->update(ms);
    updateEquipmentLights();
    updateGlowTweens(ms);
}

void CharacterEntity::swapItemInHand() {
    ItemStackPtr held = inventory ? inventory->itemInHand() : nullptr;
    // Compares stack objects, not items, so changing to another stack of the same item still
    // rebuilds the behaviour.
    if (held == currentItemStack) return;
    itemInHand = nullptr;
    currentItemStack = held;
    // The old behaviour is told it is removed before the new one is created and added, so the two
    // never act on the character at once.
    if (activeItemInHand) {
        activeItemInHand->removed();
        activeItemInHand.reset();
    }
    // The stack is already remembered here, so a stack without an item is not looked at again each
    // step.
    if (!held || !held->item) return;
    itemInHand = held->item;
    activeItemInHand = ActiveItemInHand::create(itemInHand->activeItem, *this, held);
    // An item may have no behaviour, so the result of create can be null.
    if (activeItemInHand) activeItemInHand->added();
}

void CharacterEntity::updateBubbles() {
    if (!underliquid || Collision::liquidId != Liquids::WATER_ID) return;
    // Rolled once per step under water: 0.006 means about one bubble in 167 steps.
    if (Random::probability() >= BUBBLE_CHANCE) return;
    if (!world || !effects) return;
    const int column = truncated(center.x / Tile::SIZE);
    // Starts two tiles above the body's top: a top at 10.5 tiles gives row 8. Bubbles appear only
    // if the checked tiles there hold nothing but water.
    const int row = truncated(position.y / Tile::SIZE - 2);
    if (!world->onlyLiquids(column, row, 1, 2, Liquids::WATER_ID)) return;
    // Facing right the mouth is at 34 in the 50 pixel frame, facing left at 50 - 34 = 16.
    const double mouth = direction == LEFT_DIRECTION ? FRAME_WIDTH - MOUTH_X : MOUTH_X;
    effects->addEffect(Effect::BUBBLES)
        ->setTarget(*world)
        .setBaseColorDynamic()
        .setPosition(position.x + FRAME_OFFSET_X + mouth, position.y + FRAME_OFFSET_Y + Tile::SIZE);
}

void CharacterEntity::playLandSound() {
    if (!world || !sounds) return;
    const int column = truncated(center.x / Tile::SIZE);
    const int row = truncated((position.y + BODY_HEIGHT) / Tile::SIZE);
    const Block* block = world->inside(column, row) ? world->blockAt(column, row) : nullptr;
    // The tile under the body's centre may be empty or soft, as when landing on an edge; then the
    // tile the collision reported is used instead.
    if (!block || !block->hard)
        block = Collision::bottomTileCollided ? Block::byId(Collision::bottomTileCollided->blockId()) : nullptr;
    if (!block) return;
    // Stone is the fallback for every material not chosen below.
    const SoundVector* set = &Sounds::STEP_STONE_LAND;
    switch (block->material) {
        case Material::EARTH:
        case Material::SAND: set = &Sounds::STEP_EARTH_LAND; break;
        case Material::GRASS: set = &Sounds::STEP_GRASS_LAND; break;
        case Material::WOOD: set = &Sounds::STEP_WOOD_LAND; break;
        case Material::BRONZE:
        case Material::IRON:
        case Material::GOLD:
        case Material::FIRE_IRON:
            // Metal sounds are kept for storage blocks; any other block of these materials keeps
            // the stone sound.
            if (dynamic_cast<const OreStorageBlock*>(block)) set = &Sounds::STEP_METAL_LAND;
            break;
        default: break;
    }
    sounds->playRandomEffect(*set, center.x, position.y + height);
}

bool CharacterEntity::wantsEquipmentLight(int ability) const {
    if (!inventory) return false;
    if (inventory->hasModifier(ability)) return inventory->isSocialArmorSlotsEmpty();
    return inventory->hasSocialModifier(ability);
}

// Meant to be called every step: it changes something only when the wish and the current state
// differ.
void CharacterEntity::setLight(LightRegistration<LightEffect>& light, bool wanted, const PulsedLightEffect& templateLight) {
    if (!wanted) {
        light.release();
        return;
    }
    if (light) return;
    auto made = templateLight.clone(truncated(center.x / Tile::SIZE), truncated(center.y / Tile::SIZE));
    // The light follows the character through a pointer to its centre, so it must be released
    // before the character is gone, which clearItemsEffects does.
    made->setTarget(&center);
    light.attach(std::move(made));
}

void CharacterEntity::updateEquipmentLights() {
    setLight(_fireIronLightEffect, wantsEquipmentLight(Ability::FIRE_IRON_LIGHT), FIRE_IRON_LIGHT_EFFECT());
    setLight(_anaptaniumLightEffect, wantsEquipmentLight(Ability::ANAPTANIUM_LIGHT), ANAPTANIUM_LIGHT_EFFECT());
    // Unlike the other two, this light may also come from a buff and ignores cosmetic pieces.
    setLight(_potionLightEffect, hasModifierAnywhere(Ability::POTION_LIGHT), POTION_LIGHT_EFFECT());
}

void CharacterEntity::updateGlowTweens(int ms) {
    if (!inventory) return;
    const Item* head = inventory->getHeadArmorItem();
    const Item* body = inventory->getBodyArmorItem();
    const Item* legs = inventory->getLegsArmorItem();
    // A tween advances only while a matching piece is worn; otherwise it pauses and later resumes
    // from the same place.
    if (isAnyOf<ZartaneHelmetItem>(head)) _zartaneHelmetTween.update(ms);
    if (isAnyOf<ObsidianHelmetItem>(head)) _obsidianHelmetTween.update(ms);
    // One condition covers all the pieces, so wearing a full set still advances the shared tween
    // once per step, not three times.
    if (isAnyOf<TechnoHelmetItem, AtomHelmetItem>(head) || isAnyOf<TechnoArmorItem, AtomArmorItem>(body) ||
        isAnyOf<TechnoLegsItem, AtomLegsItem>(legs))
        _techoItemsTween.update(ms);
    if (isAnyOf<GoldHelmetItem>(head) || isAnyOf<GoldArmorItem>(body) || isAnyOf<GoldLegsItem>(legs))
        _goldItemsTween.update(ms);
    if (isAnyOf<AnaptanHelmetItem>(head) || isAnyOf<AnaptanArmorItem>(body) || isAnyOf<AnaptanLegsItem>(legs))
        _anaptaniumItemsTween.update(ms);
}

// --- damage, death, debris ---

bool CharacterEntity::addBuff(Buff& buff, int seconds) {
    // Identified by address, so only the one shared web buff is caught. Returning false skips the
    // base method and the web is never added.
    if (&buff == Buff::web && inventory && inventory->hasModifier(Ability::FIRE_IRON_LIGHT)) {
        burnWeb();
        return false;
    }
    return CreatureEntity::addBuff(buff, seconds);
}

void CharacterEntity::burnWeb() {
    // Removing the buff depends on no service; the flash, the effect and the sound are each
    // skipped when theirs is absent.
    if (Buff::web) removeBuff(*Buff::web);
    if (lighting) {
        auto flash = std::make_shared<FlashLightEffect>(BURN_WEB_RADIUS, BURN_WEB_COLOR, 1, BURN_WEB_SPEED);
        flash->setPosition(truncated(center.x / Tile::SIZE), truncated(center.y / Tile::SIZE));
        lighting->addEffect(std::move(flash));
    }
    if (effects && world)
        effects->addEffect(Effect::BURN_WEB)->setTarget(*world).setPosition(center.x, center.y).setWidth(width).setHeight(height);
    if (sounds) sounds->playEffect(Sounds::BURN_WEB, center.x, center.y);
}

void CharacterEntity::causeDamage(int damage) {
    // Limits only the sound: of hits at 0, 400 and 1100 ms, the first and third are heard, but all
    // three are passed on as damage. updateCharacter counts the delay down.
    if (_delayPlayHitSound == 0) {
        if (sounds) {
            const SoundVector& set =
                underliquid ? Sounds::HUMAN_DROWNING : (gender ? Sounds::HUMAN_MALE_HIT : Sounds::HUMAN_FEMALE_HIT);
            sounds->playRandomEffect(set, center.x, center.y);
        }
        _delayPlayHitSound = HIT_SOUND_DELAY;
    }
    CreatureEntity::causeDamage(damage);
}

void CharacterEntity::explosionDamage(int damage) {
    if (inventory && inventory->hasModifier(Ability::PROTECTION_FROM_EXPLOSION)) return;
    CreatureEntity::explosionDamage(damage);
}

Effect* CharacterEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_RED, true); }

std::unique_ptr<ParticleEntity> CharacterEntity::createCreaturePart(int launchKind, int frameIndex, bool special) {
    // A missing sequence or an index out of range yields a null texture rather than an invalid
    // read.
    auto frame = [](const std::shared_ptr<const FrameList>& frames, int index) -> std::shared_ptr<Texture2D> {
        if (!frames || index < 0 || index >= int(frames->size())) return nullptr;
        return (*frames)[size_t(index)];
    };
    if (special) {
        auto head = std::make_unique<CharacterHeadEntity>(0, 0, launchKind, frame(_headFrames, 0));
        // A male with hair index 0 gets no hair texture on the severed head.
        if (!(gender && hairIndex == 0)) head->hairTexture = frame(_hairFrames, 0);
        head->setBloodEffect(createHitEffect());
        return head;
    }
    return std::make_unique<CreaturePartEntity>(0, 0, launchKind, frame(_partsFrames, frameIndex));
}

void CharacterEntity::death() {
    itemInHand = nullptr;
    currentItemStack = nullptr;
    if (sounds) sounds->playEffect(gender ? Sounds::HUMAN_MALE_DEATH : Sounds::HUMAN_FEMALE_DEATH, center.x, center.y);
    CreatureEntity::death();
}

void CharacterEntity::clearItemsEffects() {
    if (activeItemInHand) {
        // removed() has to run while the behaviour still exists. The reset afterwards lets both
        // destroy and the destructor call this method without a second removal.
        activeItemInHand->removed();
        activeItemInHand.reset();
    }
    _fireIronLightEffect.release();
    _anaptaniumLightEffect.release();
    _potionLightEffect.release();
}

void CharacterEntity::destroy() {
    // Runs before the base method, so the behaviour and lights are let go before the rest of the
    // teardown.
    clearItemsEffects();
    CreatureEntity::destroy();
}

// --- looks and life ---

void CharacterEntity::initHairAndHeadTextures() {
    // Without an atlas manager the sequences stay as they were; createCreaturePart copes with
    // empty ones.
    if (!atlases) return;
    const std::string g = gender ? "male" : "female";
    // Names are built from the looks: a male with hair 2 and colour 1 uses "male_hair_2_1".
    _hairFrames = atlases->getFrames(g + "_hair_" + std::to_string(hairIndex) + "_" + std::to_string(hairColorIndex), ATLAS);
    _headFrames = atlases->getFrames(g + "_head_" + std::to_string(headIndex), ATLAS);
    _bodyFrames = atlases->getFrames(g + "_body", ATLAS);
    _handFrames = atlases->getFrames(g + "_hand", ATLAS);
    _legsFrames = atlases->getFrames(g + "_legs", ATLAS);
    _partsFrames = atlases->getFrames(g + "_part", ATLAS);
}

void CharacterEntity::reset() {
    alive = true;
    killed = false;
    onGround = false;
    onPlate = false;
    // maxHealth reads the level, buffs and inventory as they stand, so any change to these should
    // be made before the reset.
    health = maxHealth();
    oxygen = maxOxygen;
    _delayRegeneration = 0;
    _timerRegeneration = 0;
    direction = RIGHT_DIRECTION;
    velocity = {0, 0};
    resetItemInHand();
}

void CharacterEntity::resetItemInHand() {
    itemInHand = nullptr;
    // A null stack differs from whatever is in the slot, which makes the next swapItemInHand treat
    // a held stack as new.
    currentItemStack = nullptr;
}

// --- animation ---

namespace {

// Asks the inventory directly, because the itemInHand field can lag behind the slot until the next
// swapItemInHand.
const Item* heldItem(const CharacterInventory* inventory) {
    if (!inventory) return nullptr;
    const ItemStackPtr& stack = inventory->itemInHand();
    return stack ? stack->item : nullptr;
}

}  // namespace

bool CharacterEntity::isGunPoseItem(const Item* item) {
    return isAnyOf<MiniblasterItem, BlasterItem, MinicrossbowItem, RevolverItem, DrillItem, SawItem, ShootgunItem,
                   FlameThrowerItem>(item);
}

CharacterAnimation::Hindrance CharacterEntity::hindrance() const {
    return {underliquid, hasBuffModifier(Ability::SLOWDOWN)};
}

void CharacterEntity::stepAnimation(int ms) {
    Walk walk{onGround || onLadder, velocity.x, hasModifierAnywhere(Ability::ACCELERATION), hindrance()};
    // direction and _stepSoundSpeed go in by reference: the animation may turn the character and
    // reset the interval between step sounds.
    updateAnimation(ms, walk, heldItem(inventory), direction, _stepSoundSpeed);
}

// What the drawing would otherwise work out and change while drawing: the angles toward the
// pointer, the gun pose's facing and the bagpipes' shake. Doing it here keeps the simulation the
// same at any frame rate.
void CharacterEntity::updateAim() {
    // A number from -4 to 4 less 6 keeps the shake between -10 and -2, so the hand trembles around
    // a shifted position.
    handShake = guitarIsPlaying ? Random::nextNumber(-4, 4) - 6 : 0;
    if (!input || !screen) return;
    // The pointer is in screen pixels; adding the screen's offset brings it into the world space
    // of center.
    const double dx = input->mouseX + screen->x - center.x, dy = input->mouseY + screen->y - center.y;
    // The absolute value folds left onto right, so a pointer 100 px below and 100 px to either
    // side gives about 45 degrees. Straight above or below, the division gives infinity and the
    // angle is about 90.
    headDegrees = 57.32 * std::atan(dy / std::abs(dx));
    // Only a pointer exactly on the centre gives 0 / 0. The NaN must go before the arm angle is
    // taken, since clamping would not remove it.
    if (std::isnan(headDegrees)) headDegrees = 0;
    // Taken before the clamp, so the arm can follow a steep pointer while the head stops at 28
    // degrees. Recoil lowers the angle, which tips the arm upward.
    armDegrees = headDegrees - recoil;
    headDegrees = std::clamp(headDegrees, double(headDegreesMin), double(headDegreesMax));
    if (isGunPoseItem(itemInHand)) direction = input->mouseX + screen->x > center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
}

void CharacterEntity::handAnimation(int animationType, int lengthSteps) {
    const double itemSpeed = inventory ? inventory->getModifier(Ability::ITEM_SPEED) : 0;
    startHandAnimation(heldItem(inventory), animationType, lengthSteps, itemSpeed, hindrance());
}

void CharacterEntity::handShootAnimation(double targetX, double targetY) {
    // Refreshed at once, since a shot may come before the next step has swapped the held item.
    itemInHand = heldItem(inventory);
    // The centre is moved into screen space to match the target, which must therefore be given in
    // screen pixels: a centre at 1500 with the screen at 1200 becomes 300. handDirection must be
    // set beforehand, as the angle is measured from that side.
    const double cx = center.x - (screen ? screen->x : 0), cy = center.y - (screen ? screen->y : 0);
    startShootAnimation(itemInHand, shotAngle(cx, cy, targetX, targetY, handDirection), hindrance());
}

void CharacterEntity::dropItemAnimation() { startDropAnimation(direction); }

// Feeding receives direction by reference and may turn the character, whereas dropping receives
// only its value.
void CharacterEntity::feedPetAnimation() { startFeedAnimation(direction); }


}  // namespace tessaly
