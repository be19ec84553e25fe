/*
 * Makes a gnome whose one attack is a thrown frost potion. The commander AI is fed by three
 * overrides: the reach test, the start of a throw and the running of its animation. The potion is
 * launched when the throw starts, and the animation's end closes the attack.
 */
#include "worlds/entities/mobs/GnomeAlchemistEntity.h"

#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/projectiles/WebEntity.h"

namespace tessaly {

namespace {

constexpr int THROW_MS = 500;
// The potion leaves this far above the alchemist's head.
constexpr double THROW_ABOVE = 6;
// No blow and no knockback: the potion only freezes.
constexpr FighterStats ALCHEMIST{.name = "mob_gnome_alchemist", .level = 2, .defense = 10, .health = 42,
                                 .stepSoundMs = 330, .attackSpeed = 10, .reachTiles = 10, .visionTiles = 10};

}  // namespace

GnomeAlchemistEntity::GnomeAlchemistEntity() : BaseGnomeEntity(30, 43, ALCHEMIST) {
    textureRect = TextureRect{-10, -17, 50, 60};
    _icon = mobIcon("gnome_alchemist");
    setLook("gnome_alchemist", 500, 500, 500);
    // Taken from what setLook has just loaded, so it has to follow that call.
    _potionAttackFrames = _attackFrames;
    _potionAttackAnim = Animation(THROW_MS, framesOr(_potionAttackFrames, DRAWN_ATTACK_FRAMES));
}

void GnomeAlchemistEntity::render(SpriteBatch& batch) { renderBody(batch, _potionAttackFrames, _potionAttackAnim); }

bool GnomeAlchemistEntity::addBuff(Buff& buff, int seconds) {
    // The shared freezing buff is refused by address; other buffs go on to the base.
    if (&buff == Buff::freezing) return false;
    return BaseGnomeEntity::addBuff(buff, seconds);
}

// It greets nobody.
void GnomeAlchemistEntity::updateAI(int ms) {
    updateSideCollision();
    // Calls the commander's AI by name, passing over the gnome base's own step, which is why the
    // side collision is updated here by hand.
    CommanderMobEntity::updateAI(ms);
}

bool GnomeAlchemistEntity::inReach(const CreatureEntity& target) const {
    return canAttackInRanged(_radiusAttack, _radiusAttack, target);
}

// In reach it stands, throwing whenever the cool-down allows.
void GnomeAlchemistEntity::attackInReach(CreatureEntity& target) {
    if (!canAttack()) return;
    setAttackState(_potionAttackAnim, _potionAttackSpeed);
    throwPotion(target);
}

void GnomeAlchemistEntity::updateAttack(int ms) {
    // The potion is already in flight by now, so this closes the attack and throws nothing.
    if (_potionAttackAnim.update(ms)) attackEnded();
}

void GnomeAlchemistEntity::throwPotion(const CreatureEntity& target) {
    if (!world) return;
    // Made at the origin first because its own size is needed to centre it: a potion 20 wide would
    // start 10 to the left of the throwing point. The launch is given that same point as its
    // start.
    auto potion = std::make_unique<PotionFrostEntity>(0, 0);
    const double fromX = center.x, fromY = position.y - THROW_ABOVE;
    potion->setPosition(fromX - potion->width / 2.0, fromY - potion->height / 2.0);
    launch(std::move(potion), fromX, fromY, target.center.x, target.position.y);
}

}  // namespace tessaly
