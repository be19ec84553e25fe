#include "worlds/entities/mobs/MadGnomeEntity.h"

#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/World.h"
#include "worlds/Tile.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/MobLook.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly {

namespace {

constexpr int EYE_PART = 3;
// Its one attack is the blast.
constexpr FighterStats MAD_GNOME{.name = "mob_mad_gnome", .level = 1,
                                 .enemies = CreatureEntity::UNDEAD_TYPE | CreatureEntity::HUMAN_TYPE |
                                            CreatureEntity::PREDATOR_TYPE | CreatureEntity::DEMON_TYPE |
                                            CreatureEntity::ANIMAL_TYPE,
                                 .defense = 2, .health = 28, .moveSpeed = 1.1, .stepSoundMs = 330, .reachTiles = 2,
                                 .exactReach = true, .visionTiles = 6};

}  // namespace

MadGnomeEntity::MadGnomeEntity() : BaseGnomeEntity(30, 56, MAD_GNOME) {
    textureRect = TextureRect{-15, -8, 60, 64};
    _icon = mobIcon("mad_gnome");
    canBeInTeam = false;
    canHelpInAttack = false;
    setLook("mad_gnome", 800, 800, 500);
    framesOfStates("mad_gnome_eye", "", MOBS_ATLAS, _idleEyeFrames, _moveEyeFrames, _attackEyeFrames);
    _eyesLight = true;
}

void MadGnomeEntity::explosionDamage(int damage) {
    if (!alive) return;
    BaseGnomeEntity::explosionDamage(damage);
    // The blast that killed it reports it to the player; its own only goes off.
    if (!alive) explode();
}

std::unique_ptr<ParticleEntity> MadGnomeEntity::createCreaturePart(int launchKind, int partIndex, bool bleeds) {
    if (!bleeds) return BaseGnomeEntity::createCreaturePart(launchKind, partIndex, bleeds);
    const Texture2D* picture = frameAt(_partsFrames, partIndex);
    if (!picture) return nullptr;
    auto head = std::make_unique<ZombieHeadEntity>(0, 0, launchKind, _partsFrames->at(static_cast<size_t>(partIndex)));
    if (frameAt(_partsFrames, EYE_PART)) head->eyeTexture = _partsFrames->at(EYE_PART);
    if (Effect* blood = createHitEffect()) head->setBloodEffect(blood);
    return head;
}

void MadGnomeEntity::updateAI(int ms) {
    updateSideCollision();
    // It scurries: the walk runs at twice its pace.
    if (state == MOVE_STATE) _moveAnim.update(ms);
    CommanderMobEntity::updateAI(ms);
}

// No cool-down holds it back.
void MadGnomeEntity::attackInReach(CreatureEntity&) {
    setAttackState(_attackAnim, 0);
    if (sounds) sounds->playEffect(Sounds::MAD_GNOME_HAHA, center.x, center.y);
}

// Once begun the blast comes, whether the target stayed or not.
void MadGnomeEntity::updateAttack(int ms) {
    if (_attackAnim.update(ms)) detonate();
}

void MadGnomeEntity::detonate() {
    // It dies quietly and whole: the blast is its end.
    setHealth(0);
    alive = false;
    explode();
    // The world's blast counts only those it kills; this one was dead before it went off.
    if (world && world->player) world->player->onKilledCreature(*this);
}

void MadGnomeEntity::explode() {
    if (!world) return;
    auto anim = std::make_unique<BombEffectAnim>();
    anim->setPosition(center.x - BombEffectAnim::OFFSET_X, center.y - BombEffectAnim::OFFSET_Y);
    world->addEntity(std::move(anim));
    world->explosion(static_cast<int>(center.x / Tile::SIZE), static_cast<int>(center.y / Tile::SIZE),
                     EXPLOSION_FORCE, this);
}

}  // namespace tessaly
