/*
 * Turns the control flags into velocity and then leaves the rest of the step to updateCharacter.
 * Buffs are advanced first, so the modifiers read afterwards are current. The flags are cleared
 * before the character step, so a control lasts one step unless it is set again.
 */
#include "worlds/entities/ControlCharacterEntity.h"

#include "Collision.h"
#include "worlds/Ability.h"

namespace tessaly {

void ControlCharacterEntity::update(int ms) {
    updateBuffsEffects(ms);
    if (upControl && onLadder) velocity.y -= moveSpeed() * LADDER_SPEED_FACTOR;
    if (downControl) {
        if (onPlate) {
            VELOCITY_FOR_DOWN = {0, 1};
            Collision::tileCollision(position, VELOCITY_FOR_DOWN, width, height);
            // Off the plate by a pixel, so the next physics step no longer stands on it.
            if (!Collision::bottom) position.y += 1;
        } else if (onLadder) {
            velocity.y += moveSpeed() * LADDER_SPEED_FACTOR;
        }
    }
    if (leftControl) {
        direction = LEFT_DIRECTION;
        velocity.x -= moveSpeed();
    } else if (rightControl) {
        direction = RIGHT_DIRECTION;
        velocity.x += moveSpeed();
    }
    if (jumpControl && !onLadder) {
        if (underliquid) {
            velocity.y -= EMERSION_SPEED * (1 + getBuffModifier(Ability::SWIMMING_SPEED));
        } else if (!_jumpLimit) {
            // Once rising, the push needs no ground, which is what lets a held jump go higher.
            if (_jumping && velocity.y < 0) {
                velocity.y -= JUMP_ACCELERATION;
            } else if (onGround) {
                _jumping = true;
                velocity.y -= JUMP_ACCELERATION;
            }
            const double top = jumpPower();
            // With a jumpPower of 6.2, a velocity of -5 is pushed to -7, cut back to -6.2, and
            // _jumpLimit then blocks further pushes.
            if (velocity.y < -top) {
                velocity.y = -top;
                _jumping = false;
                _jumpLimit = true;
            }
        }
    } else {
        _jumping = false;
        _jumpLimit = false;
    }
    upControl = downControl = leftControl = rightControl = jumpControl = false;
    updateCharacter(ms);
}

}  // namespace tessaly
