// The fighting, shooting, consuming and using half of the controller.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Collision.h"
#include "Controller.h"
#include "Input.h"
#include "Key.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundChannelWrapper.h"
#include "sounds/SoundManager.h"
#include "Game.h"
#include "Statistics.h"
#include "utils/Random.h"
#include "worlds/Ability.h"
#include "worlds/Buff.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/active_items/ActiveItemInHand.h"
#include "worlds/active_items/ToolActiveItems.h"
#include "worlds/entities/PetEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"
#include "worlds/ai/IAiTarget.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {

// The animation position at which a swing is settled: wear and sound happen there, once.
constexpr int PHASES_END = CharacterEntity::END_ANIM_POSITION;
// Held in survival, this key lets a swing strike creatures that are not enemies.
constexpr int CTRL = 17;
constexpr int FLAME_BURN_SECONDS = 6;
// Used for healing items that are not a HealingPotionItem, which brings its own time.
constexpr int HEALING_SECONDS = 60;
constexpr double SPREAD = 0.2;
// Bound, in pixels, of the random shift of a shot's starting point.
constexpr int SCATTER = 5;
constexpr double SHOT_RAISE = 10;
// Raises only the point the hand animation aims at; the shot itself flies toward the cursor.
constexpr double AIM_RAISE = 20;
constexpr double BAGPIPES_VOLUME = 0.4;

// What one ranged weapon fires, and the hint without ammunition.
struct RangedKind {
    bool (*is)(const Item*);
    // Plain function pointers with a common return type let one table, and one shootProjectile(),
    // serve every class of shot.
    std::unique_ptr<ArrowEntity> (*make)(double x, double y, double strength, ArrowItem* item);
    int ammunition;
    const char* hint;
};

// Null gives false, so callers need no test for an empty hand. Classes derived from Weapon match
// too.
template <class Weapon>
bool isKind(const Item* item) {
    return dynamic_cast<const Weapon*>(item) != nullptr;
}
template <class Shot>
std::unique_ptr<ArrowEntity> makeShot(double x, double y, double strength, ArrowItem* item) {
    return std::make_unique<Shot>(x, y, strength, item);
}

// Tested in this order.
const RangedKind RANGED[] = {
    {&isKind<BowItem>, &makeShot<ArrowEntity>, ArrowItem::ARROW_TYPE, "hint_need_arrows"},
    {&isKind<CrossbowItem>, &makeShot<BoltEntity>, ArrowItem::BOLT_TYPE, "hint_need_bolts"},
    {&isKind<MiniblasterItem>, &makeShot<BlasterenergyEntity>, ArrowItem::BLASTERENERGY_TYPE, "hint_need_energy"},
    {&isKind<BlasterItem>, &makeShot<BlasterenergyEntity>, ArrowItem::BLASTERENERGY_TYPE, "hint_need_energy"},
    {&isKind<MinicrossbowItem>, &makeShot<BoltEntity>, ArrowItem::BOLT_TYPE, "hint_need_bolts"},
    {&isKind<RevolverItem>, &makeShot<BulletEntity>, ArrowItem::BULLET_TYPE, "hint_need_bullet"},
    {&isKind<ShootgunItem>, &makeShot<BlasterpoweredenergyEntity>, ArrowItem::BLASTERPOWEREDENERGY_TYPE,
     "hint_need_poweredenergy"},
    {&isKind<FlameThrowerItem>, &makeShot<FlameEntity>, ArrowItem::FUEL_TYPE, "hint_need_fuel_canister"},
};

// A null item, the bare hand, falls through to the bump type, as does an item of none of the
// listed kinds.
int combatKind(const Item* item) {
    if (isKind<SwordItem>(item) || isKind<ShovelItem>(item) || isKind<ShearsItem>(item) || isKind<LongSwordItem>(item))
        return CreatureEntity::SLICE_COMBAT_TYPE;
    if (isKind<PickaxeItem>(item) || isKind<HammerItem>(item) || isKind<PickerItem>(item) || isKind<AxeItem>(item) ||
        isKind<BattleAxeItem>(item) || isKind<BattleHammerItem>(item))
        return CreatureEntity::CHOP_COMBAT_TYPE;
    return CreatureEntity::BUMP_COMBAT_TYPE;
}

// Particular items are tested before their classes, so their own sound wins. The null tests keep a
// bare hand from matching an item constant that is itself null.
const SoundVector& swingSound(const Item* item) {
    if (item && item == Item::SWORD_DEPTHS) return Sounds::SWING_LASER_SWORD;
    if (item && (item == Item::STONE_SWORD || item == Item::RUDE_MACE)) return Sounds::SWING_BLADE_LOW;
    if (item && item == Item::DIAMOND_AXE) return Sounds::CHAINSAW;
    if (isKind<SwordItem>(item) || isKind<LongSwordItem>(item)) return Sounds::SWING_BLADE;
    if (isKind<PickaxeItem>(item) || isKind<PickerItem>(item) || isKind<ShovelItem>(item) || isKind<AxeItem>(item) ||
        isKind<BattleAxeItem>(item))
        return Sounds::SWING_BLADE_LOW;
    if (isKind<HammerItem>(item) || isKind<BattleHammerItem>(item)) return Sounds::SWING_BLUNT;
    return Sounds::SWING_DEFAULT;
}

// Drunk rather than eaten: it plays the swallow.
bool isDrink(const Item& item) {
    return dynamic_cast<const PotionItem*>(&item) || dynamic_cast<const BottleWithWaterItem*>(&item) ||
           dynamic_cast<const ChangeGenderPotionItem*>(&item) || dynamic_cast<const ChangePositionPotionItem*>(&item);
}

}  // namespace

// --- melee ---

void Controller::tryAttack() {
    // A player hanging on a ladder has no hand free to swing. NONE_ACTION, rather than an
    // unchanged value, lets the dispatch go on to the tile.
    if (_player->onLadder && !_player->onGround) {
        _action = NONE_ACTION;
        return;
    }
    _action = ATTACK_ACTION;
    // No animation position is -1 at the start of a swing, so update() sees the first one as new
    // and resolves it.
    _prevAnimPosition = -1;
    _hurtCreature = {};
    _killedCreature = {};
    _attackedMobs.clear();
    double radius = CharacterEntity::HAND_DAMAGE_RADIUS;
    // Inventory modifiers count only for an item meant for use in hand; anything else strikes with
    // the fixed hand values.
    if (_itemInHand && _itemInHand->canUseInHand) {
        // The cast drops the fraction after the sum: 5 + 1.8 strikes for 6.
        _damage = static_cast<int>(_itemInHand->damage + _inventory->getModifier(Ability::DAMAGE));
        _crit = std::max(0.0, _itemInHand->crit + _inventory->getModifier(Ability::CRIT));
        _knockback = _itemInHand->knockback;
        radius = _itemInHand->damageRadius;
    } else {
        _damage = CharacterEntity::HAND_DAMAGE;
        _crit = CharacterEntity::HAND_CRIT;
        _knockback = CharacterEntity::HAND_KNOCKBACK;
    }
    _damageSize = radius * Tile::SIZE;
    // Three bands of this height run from the top of the reach down to the feet. A player 40 high
    // with a reach of 20 gets (40 + 20) / 3 = 20, so phases 0, 1 and 2 cover -20 to 0, 0 to 20 and
    // 20 to 40, measured from the head.
    _damageHeight = (_player->height + _damageSize) / 3;
    _player->handAnimation();
}

// Every phase deals its blows, but the weapon wears once for the whole swing, however many were
// hit, and not at all on a miss. One sound is chosen at the end: a kill outranks a hurt, and the
// swing sound plays only for a miss.
void Controller::resolveAttackPhase(int phase) {
    attack(phase);
    if (phase != PHASES_END) return;
    const bool struck = _hurtCreature || _killedCreature;
    if (struck && _itemStackInHand && _itemInHand && _itemInHand->destroyable && _itemStackInHand->durability() > 0)
        _inventory->damageItem(*_itemStackInHand);
    const int kind = combatKind(_itemInHand);
    if (CreatureEntity* killed = _killedCreature.get()) {
        killed->playBigCombatSound(kind);
    } else if (CreatureEntity* hurt = _hurtCreature.get()) {
        hurt->playCombatSound(kind);
    } else if (sounds && _itemInHand != Item::DIAMOND_PICKAXE) {
        sounds->playRandomEffect(swingSound(_itemInHand), _player->center.x, _player->center.y);
    }
    _hurtCreature = {};
    _killedCreature = {};
}

// The mob's box grows by its reach to the left, right and top, but not below its feet. A mob 20 by
// 30 at (100, 100) with a reach of 10 covers 90 to 130 both ways, and its feet are at 130.
bool Controller::canCreatureAttackPlayer(const CreatureEntity& mob, const IAiTarget& target) const {
    const double r = target.getRadiusAttack();
    return Collision::rectWithRectCollision(mob.position.x - r, mob.position.y - r, static_cast<int>(2 * r) + mob.width,
                                            static_cast<int>(r) + mob.height, _player->position.x,
                                            _player->position.y, _player->width, _player->height);
}

bool Controller::inSight(const CreatureEntity& c) const {
    const PlayerEntity& p = *_player.get();
    // A creature wholly above the player is judged by its underside: the lines from the player's
    // top corners to its bottom corners must both be free. The -1 keeps the ends on the last pixel
    // inside each box.
    if (c.position.y + c.height <= p.position.y) {
        return !Collision::lineAndPlateCollision(p.position.x, p.position.y, c.position.x, c.position.y + c.height - 1) &&
               !Collision::lineAndPlateCollision(p.position.x + p.width - 1, p.position.y, c.position.x + c.width - 1,
                                                 c.position.y + c.height - 1);
    }
    // On the level or below, a blocked line between the centres settles it. Otherwise head and
    // feet lines are tried too, the latter 4 pixels above the bottom edges.
    if (Collision::lineCollision(p.center.x, p.center.y, c.center.x, c.center.y)) return false;
    const bool top = Collision::lineAndPlateCollision(p.center.x, p.position.y, c.center.x, c.position.y);
    const bool bottom = Collision::lineAndPlateCollision(p.center.x, p.position.y + p.height - 4, c.center.x,
                                                         c.position.y + c.height - 4);
    // An IAiTarget needs both lines free, unless it is close enough to strike the player, in which
    // case the player can strike back. Other creatures need just one free line.
    if (const auto* mob = dynamic_cast<const IAiTarget*>(&c)) return !(top || bottom) || canCreatureAttackPlayer(c, *mob);
    return !(top && bottom);
}

void Controller::attack(int phase) {
    if (!world) return;
    PlayerEntity& p = *_player.get();
    // The band always includes the player's own width. At x = 100 with a width of 16 and a reach
    // of 20, it spans 80 to 116 facing left and 100 to 136 facing right.
    const double bandX = p.direction == CreatureEntity::LEFT_DIRECTION ? p.position.x - _damageSize : p.position.x;
    const double bandY = p.position.y - _damageSize + _damageHeight * phase;
    // By index: a death may change the list under the walk.
    for (size_t i = 0; i < world->creatures.size(); ++i) {
        CreatureEntity* c = world->creatures[i].get();
        // Skips the player, ghosts and creatures whose top is at or below the player's feet.
        if (c == &p || c->type == CreatureEntity::GHOST_TYPE || c->position.y >= p.position.y + p.height) continue;
        // Bands follow one another down the same body, so without this list a tall creature would
        // be hit once per phase.
        if (std::any_of(_attackedMobs.begin(), _attackedMobs.end(), [&](const auto& h) { return h.is(c); })) continue;
        const auto* mob = dynamic_cast<const MobEntity*>(c);
        // A neutral mob can be struck without the key, although isEnemy() does not name it an
        // enemy.
        const bool enemy = p.isEnemy(*c) || (mob && mob->neutral);
        if (!Collision::entityWithRectangleCollision(*c, bandX, bandY, static_cast<int>(_damageSize) + p.width,
                                                     static_cast<int>(_damageHeight)))
            continue;
        if (!inSight(*c)) continue;
        if (!enemy) {
            const bool forced = game && game->type == GameType::SURVIVAL && input && input->keyDown(CTRL);
            if (!forced) continue;
            // Recorded before the blow, so the creature is already an enemy when it is attacked.
            p.addEnemy(c);
        }
        // Read by the invisibility rule at the next dispatch, after the swing has ended.
        _someoneAttacked = true;
        _attackedMobs.emplace_back(c);
        _hurtCreature = c;
        // The chance is rolled for each creature, and the buff is given before the damage.
        if (Buff::burn && _inventory->hasModifier(Ability::FLAMY) &&
            Random::probability() < _inventory->getModifier(Ability::FLAMY))
            c->addBuff(*Buff::burn, FLAME_BURN_SECONDS);
        int damage = _damage;
        // Rolled separately for each creature. With `_crit` at 0.25, a roll of 0.2 turns 7 into 14
        // and a roll of 0.3 leaves it at 7.
        if (Random::probability() < _crit) damage *= 2;
        c->creatureAttacking(damage, p);
        c->addVelocity(Knockback::toVelocity(_knockback), p.direction);
        // The dead are kept for the closing sound, while a survivor becomes the selected creature.
        // `_hurtCreature` holds either, which is why the settling asks for a kill first.
        if (!c->alive) {
            _killedCreature = c;
            p.onKilledCreature(*c);
        } else {
            selectedCreature = c;
        }
    }
}

// --- shooting ---

void Controller::tryShoot(int, int) {
    if (_player->onLadder && !_player->onGround) {
        _action = NONE_ACTION;
        return;
    }
    // The first matching kind decides and ends the search. An item that matches none leaves
    // `_action` as it was.
    for (const RangedKind& kind : RANGED) {
        if (!kind.is(_itemInHand)) continue;
        if (!shootProjectile(kind.make, kind.ammunition)) {
            if (game) game->showPlayerTooltip(Text::getValue(kind.hint));
            _action = NONE_ACTION;
            return;
        }
        // canUseItem() does not refuse this action, so a held button fires again each time the
        // hand is free.
        _action = SHOOT_ACTION;
        if (input) _player->handShootAnimation(input->mouseX, input->mouseY - AIM_RAISE);
        return;
    }
}

// Spends one round of the wanted type and launches what the weapon makes of it. False means there
// was no such round, and then nothing has been spent, fired or worn.
bool Controller::shootProjectile(std::unique_ptr<ArrowEntity> (*make)(double, double, double, ArrowItem*),
                                 int ammunition) {
    ArrowItem* ammo = nullptr;
    for (auto& slot : _inventory->projectiles) {
        auto* candidate = slot ? dynamic_cast<ArrowItem*>(const_cast<Item*>(slot->item)) : nullptr;
        if (!candidate || candidate->type != ammunition) continue;
        ammo = candidate;
        // `ammo` points to the item and not to the stack, so it is still used below when the last
        // round has emptied its slot.
        if (--slot->count <= 0) slot.reset();
        break;
    }
    if (!ammo) return false;
    const auto* weapon = dynamic_cast<const RangedWeaponItem*>(_itemInHand);
    const double strength = weapon ? weapon->strengthShot : 0;
    const double cx = _player->center.x, cy = _player->center.y;
    const double tx = cursorWorldX(), ty = cursorWorldY();
    // Owner and velocity are set first, because the world takes ownership of the shot. With no
    // world the shot is simply destroyed.
    auto fire = [&](std::unique_ptr<ArrowEntity> shot, bool spread) {
        shot->setOwner(_player.get());
        if (spread) {
            shot->setVelocityFromPointsShootgun(cx, cy, tx, ty, SPREAD);
        } else {
            shot->setVelocityFromPoints(cx, cy, tx, ty);
        }
        if (world) world->addProjectile(std::move(shot));
    };
    if (isKind<ShootgunItem>(_itemInHand)) {
        // One round gives five shots, each from its own scattered starting point and each with a
        // spread in its flight.
        for (int i = 0; i < 5; ++i) {
            const int dx = Random::nextInt(-SCATTER, SCATTER);
            const int dy = Random::nextInt(-SCATTER, SCATTER);
            fire(make(cx + dx, cy - SHOT_RAISE + dy, strength, ammo), true);
        }
    } else if (isKind<FlameThrowerItem>(_itemInHand)) {
        // Under liquid neither the jet nor its flames appear.
        if (!_player->underliquid) {
            if (auto* jet = dynamic_cast<FlameThrowerActiveItem*>(_player->activeItemInHand.get()))
                jet->activateSpecialAction();
            // Three flames leave for one round, at heights cy - 2, cy and cy + 2.
            for (int i = 0; i < 3; ++i) fire(make(cx + Random::nextInt(-SCATTER, SCATTER), cy - 2 + 2 * i, strength, ammo), true);
        }
    } else {
        fire(make(cx, cy - SHOT_RAISE, strength, ammo), false);
    }
    // Wear is per trigger pull, not per projectile: five scattered shots cost the weapon as much
    // as one arrow.
    if (_itemStackInHand) _inventory->damageItem(*_itemStackInHand);
    return true;
}

// --- consuming, tools, activated items, explosives, bagpipes ---

void Controller::tryConsume() {
    const auto* item = dynamic_cast<const ConsumableItem*>(_itemInHand);
    if (!_itemStackInHand || !item) return;
    if (item->healing) {
        // Both refusals come before the count is touched, so a healing item is not wasted at full
        // health or while the healing buff lasts. The buff thus also serves as the wait between
        // two healing items.
        if (_player->health == _player->maxHealth()) {
            if (game) game->showPlayerTooltip(Text::getValue("hint_healing_not_required"));
            _action = NONE_ACTION;
            return;
        }
        if (Buff::healing && _player->hasBuff(*Buff::healing)) {
            if (game) game->showPlayerTooltip(Text::getValue("hint_cant_healing"));
            _action = NONE_ACTION;
            return;
        }
        const auto* potion = dynamic_cast<const HealingPotionItem*>(item);
        if (Buff::healing) _player->addBuff(*Buff::healing, potion ? potion->healingTime : HEALING_SECONDS);
    } else if (dynamic_cast<const PotionItem*>(item) && !dynamic_cast<const AntidotePotionItem*>(item) && game &&
               game->statistics && !game->statistics->drankFirstPotion) {
        game->statistics->drankFirstPotion = true;
        game->showPlayerTooltip(Text::getValue("hint_drank_first_potion"));
    }
    // The count may reach 0 here; update() removes the empty stack once the hand is free.
    --_itemStackInHand->count;
    item->consumable(*_player.get());
    _action = CONSUME_ACTION;
    _player->handAnimation();
    if (sounds)
        sounds->playRandomEffect(isDrink(*item) ? Sounds::HUMAN_SWALLOW : Sounds::HUMAN_CHEW, _player->center.x,
                                 _player->center.y);
}

void Controller::useSpecialTool(int x, int y) {
    const auto* tool = dynamic_cast<const SpecialToolItem*>(_itemInHand);
    if (!_itemStackInHand || !tool) return;
    // The tool may change the stack in place, so the old count and data are copied before the
    // call; the pointer alone would not show a use. The same stack going from 3 to 2 counts as
    // used, while an identical result returns without animation or action.
    const ItemStackPtr before = _itemStackInHand;
    const int count = before->count;
    const int32_t data = before->itemData;
    ItemStackPtr after = tool->useItem(x, y, before);
    if (after == before && after && after->count == count && after->itemData == data) return;
    // The result may be another stack or none at all. The cached stack and item are updated with
    // the slot, because setItemInHand() does not run while the hand is busy and they would go
    // stale.
    _inventory->items[static_cast<size_t>(_inventory->itemInHandIndex)] = after;
    _itemStackInHand = after;
    _itemInHand = after ? after->item : nullptr;
    _action = SPECIAL_TOOL_ACTION;
    _player->handAnimation();
}

void Controller::tryActivate() {
    const auto* item = dynamic_cast<const ActivatedItem*>(_itemInHand);
    // An activation that reports false leaves `_action` alone, so a held button tries again at the
    // next dispatch.
    if (!_itemStackInHand || !item || !item->activate(*_itemStackInHand)) return;
    _action = ACTIVATED_ACTION;
    _player->handAnimation();
}

void Controller::throwFirework(int, int) {
    const auto* firework = dynamic_cast<const FireworkItem*>(_itemInHand);
    if (!firework || !_itemStackInHand) return;
    // As with food, an emptied stack is cleared later by update().
    --_itemStackInHand->count;
    firework->fire(*_player.get(), cursorWorldX(), cursorWorldY());
    // Shares the shooting action, so holding the button throws again when the hand is free.
    _action = SHOOT_ACTION;
    _player->handAnimation();
}

// Runs again at each dispatch while the button is held, since no hand animation starts and
// canUseItem() lets this action through. The channel test keeps the tune from starting over.
void Controller::playBagpipes() {
    _action = BAGPIPES_ACTION;
    _player->setGnomesCommander(_player.get());
    if (!_bagpipesSoundChannel && sounds) {
        _bagpipesSoundChannel = sounds->playMusic(Sounds::BAGPIPES, true, BAGPIPES_VOLUME);
        // Hands shake to the music alone: a tune that could not start would never clear it.
        if (_bagpipesSoundChannel) CharacterEntity::guitarIsPlaying = true;
    }
}

// May be called at any time, even twice or after the player has gone. The shared guitarIsPlaying
// flag is lowered only along with a channel this controller started.
void Controller::stopBagpipes() {
    if (_player) _player->setGnomesCommander(nullptr);
    if (_bagpipesSoundChannel) {
        _bagpipesSoundChannel->channel.stop();
        _bagpipesSoundChannel.reset();
        CharacterEntity::guitarIsPlaying = false;
    }
}

// --- the right button, webs and stuck arrows ---

void Controller::startSpecialAction() {
    // Remembered so that update() ends the action on the first controlled step with the right
    // button up.
    _activeItemOn = true;
    if (_activeItemInHand) _activeItemInHand->activateSpecialAction();
    // Ended here directly, because the usual rule judges `_action`, which the right button's
    // special action does not change.
    if (Buff::invisibility) _player->removeBuff(*Buff::invisibility);
}

void Controller::endSpecialAction() {
    _activeItemOn = false;
    if (_activeItemInHand) _activeItemInHand->endActivateSpecialAction();
}

// Burns with the first torch found in any slot, not just the one in hand. The result tells
// update() whether the click was used.
bool Controller::burnWeb() {
    for (auto& slot : _inventory->items) {
        if (!slot || !dynamic_cast<const TorchItem*>(slot->item)) continue;
        // This torch need not be the held stack, which is the only one update() clears, so its
        // slot is emptied at once.
        if (--slot->count <= 0) slot.reset();
        _player->burnWeb();
        return true;
    }
    if (game) game->showPlayerTooltip(Text::getValue("hint_cant_burn_web"));
    return false;
}

// A press over a pet never attacks it: with food it will take, the pet eats one of the stack in
// hand; with anything else nothing happens.
void Controller::feedPet(CreatureEntity& creature) {
    auto* pet = dynamic_cast<PetEntity*>(&creature);
    // Every condition is tested before anything changes, so a refused meal costs no food and
    // starts no animation.
    if (!pet || !_itemStackInHand || !_itemInHand || !pet->canFeed(*_itemInHand)) return;
    pet->feed(*_itemInHand);
    --_itemStackInHand->count;
    // One of the actions canUseItem() refuses to repeat, so a press feeds once however long it is
    // held.
    _action = FEED_PET_ACTION;
    _player->feedPetAnimation();
    if (sounds) sounds->playEffect(Sounds::PET_CHEW, pet->center.x, pet->center.y);
}

// Null gives false, so the dispatch can ask without knowing whether a creature is under the
// cursor.
bool Controller::isPet(const CreatureEntity* creature) const { return dynamic_cast<const PetEntity*>(creature); }

}  // namespace tessaly
