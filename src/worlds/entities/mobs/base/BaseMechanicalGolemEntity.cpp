/*
 * Equips the tall folding machine with stats, art and timings, strikes at once when a target is in
 * reach, and picks the body frame for each state. Subclasses supply only a name key and a strip
 * prefix here, so their strips must follow the same suffixes. The folding itself belongs to the
 * base class, whose states and animations the frame choice reads.
 */
#include "worlds/entities/mobs/base/BaseMechanicalGolemEntity.h"

#include "assets/Sounds.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

BaseMechanicalGolemEntity::BaseMechanicalGolemEntity(double x, double y, const char* nameKey,
                                                     const std::string& prefix)
    : FoldingMachineEntity(x, y, BOX_WIDTH, BOX_HEIGHT) {
    // Built in place and not as a file constant because the name arrives as an argument.
    setStats(FighterStats{.name = nameKey,
                          .level = 7,
                          .type = ELEMENTAL_TYPE,
                          .enemies = UNDEAD_TYPE | DEMON_TYPE | HUMAN_TYPE | GNOME_TYPE | ANIMAL_TYPE | PREDATOR_TYPE,
                          .defense = 42,
                          .health = 200,
                          .moveSpeed = 1.2,
                          .stepSoundMs = 1000,
                          .crit = 0.08,
                          .damage = 42,
                          .knockback = Knockback::AVERAGE,
                          .attackSpeed = 14,
                          .reachTiles = 1.8,
                          .exactReach = true,
                          .visionTiles = 5,
                          .combatType = SLICE_COMBAT_TYPE,
                          .hitSounds = &Sounds::MECH_GOLEM_HIT,
                          .deathSounds = &Sounds::MECH_GOLEM_DEATH,
                          .attackSounds = &Sounds::MECH_GOLEM_ATTACK});
    // Placed around the 61 by 111 box: -34 + 145 = 111 sets the picture's bottom on the box's
    // bottom, with 44 to spare on the left and 43 on the right.
    textureRect = TextureRect{-44, -34, 148, 145};
    _icon = mobIcon(prefix);
    _idleFrames = framesOf(prefix + "_idle", ATLAS);
    _moveFrames = framesOf(prefix + "_move", ATLAS);
    _attackFrames = framesOf(prefix + "_attack", ATLAS);
    _partsFrames = framesOf(prefix + "_part", ATLAS);
    _idleAnim = Animation(600, framesOr(_idleFrames, DRAWN_IDLE_FRAMES));
    _moveAnim = Animation(700, framesOr(_moveFrames, DRAWN_MOVE_FRAMES));
    _attackAnim = Animation(600, framesOr(_attackFrames, DRAWN_ATTACK_FRAMES));
    setPackFrames(framesOf(prefix + "_pack", ATLAS), DRAWN_PACK_FRAMES);
    setParts({0, 1, 2, 3, 3, 3, 4, 4});
}

void BaseMechanicalGolemEntity::attackInReach(CreatureEntity&) {
    // Checked first, so a refused attack neither restarts the animation nor strikes.
    if (!canAttack()) return;
    setAttackState(_attackAnim, _attackSpeed);
    // Called in the same step as the state change, so the blow doesn't wait for a frame of the
    // animation. The given target is not used: attack() takes no victim from here.
    attack();
}

const Texture2D* BaseMechanicalGolemEntity::bodyFrame() const {
    switch (state) {
        case ATTACK_STATE: return frameAt(_attackFrames, _attackAnim.currentFrame());
        case PACK_STATE: return frameAt(_packFrames, _packAnimation.currentFrame());
        case PACKED_STATE: return packedFrame();
        // Folding and unfolding share one strip; each runs its own animation over it.
        case UNPACK_STATE: return frameAt(_packFrames, _unpackAnimation.currentFrame());
        default:
            // All other states come here, a chase included, and the horizontal speed decides: a
            // golem that chases but stands still shows its idle strip.
            return velocity.x == 0 ? frameAt(_idleFrames, _idleAnim.currentFrame())
                                   : frameAt(_moveFrames, _moveAnim.currentFrame());
    }
}

}  // namespace tessaly
