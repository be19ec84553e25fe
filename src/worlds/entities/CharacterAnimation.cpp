/*
 * Chooses the body and hand frames of a character and the angle of the item it holds. A start
 * method sets the kind of hand movement, its frames and its timing; updateAnimation then advances
 * the body and passes on to stepHand until the movement is over. The kinds are a swing forward
 * through the frames, a reverse swing back through them and a static pose held for one period.
 * When no movement runs, the hand copies the body's frame. While one does, it also dictates the
 * direction the character faces.
 */
#include "worlds/entities/CharacterAnimation.h"

#include <cmath>

#include "Core.h"
#include "utils/MathEx.h"
#include "worlds/Item.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {

// Gives degrees, negative for a target above on both sides: one 10 up and 10 ahead is -45 whether
// the hand works left or right.
double CharacterAnimation::shotAngle(double centreX, double centreY, double targetX, double targetY,
                                     int handDirection) {
    // Measured from the side the hand works on, so that a target ahead is 0 either way.
    if (handDirection == -1) return -std::atan2(centreY - targetY, centreX - targetX) * MathEx::TO_DEGREES;
    return std::atan2(targetY - centreY, targetX - centreX) * MathEx::TO_DEGREES;
}

// Milliseconds per walking frame: 40 at normal pace and 28 when accelerated. The hindrances
// multiply, so an accelerated walk with both has a base of 1.125 and takes 64.
int CharacterAnimation::walkPeriod(bool accelerated, Hindrance hindrance) {
    double base = accelerated ? 0.5 : 0.7;
    if (hindrance.underLiquid) base *= 1.5;
    if (hindrance.slowdown) base *= 1.5;
    // In this order and in double precision: 0.7 x 1.5 gives 59, not 60.
    return int(base * 10 * 80 / 14);
}

// Degrees the item turns per update. Longer uses turn more slowly, and a length outside 10 to 30
// does not turn the item at all. The checks run upwards, so each needs only its upper limit: 20
// gives 8.
double CharacterAnimation::swingSpeed(int length) {
    if (length < 10 || length > 30) return 0;
    if (length <= 11) return 14;
    if (length <= 13) return 12.5;
    if (length <= 15) return 11;
    if (length <= 17) return 9.5;
    if (length <= 21) return 8;
    if (length <= 25) return 6.5;
    return 5.5;
}

void CharacterAnimation::startHandAnimation(const Item* item, int type, int length, double itemSpeed,
                                            Hindrance hindrance) {
    if (item && type == Item::NONE_USE_ANIM_TYPE) type = item->useAnimType;
    // An empty hand, or an item not meant for the hand, gets the plain swing at HAND_SPEED.
    if (!item || !item->canUseInHand) {
        _handAnimType = SWING_HAND_ANIM_TYPE;
        _begHandFrame = BEG_ITEM_STRIKE_FRAME;
        _endHandFrame = END_ITEM_STRIKE_FRAME;
        initHandAnimation(HAND_SPEED, hindrance);
        return;
    }
    // Zero means that the caller leaves the length to the item.
    if (length == 0) length = item->speed;
    if (dynamic_cast<const WeaponItem*>(item) || dynamic_cast<const ToolItem*>(item) ||
        dynamic_cast<const SpecialToolItem*>(item))
        length = int(length - length * itemSpeed);
    // Must follow the shortening above, because swingSpeed works from the final length: 20 with an
    // itemSpeed of 0.25 becomes 15, and the turn rises from 8 to 11.
    auto set = [&](int kind, int first, int last, double angle, double speed) {
        _handAnimType = kind;
        _begHandFrame = first;
        _endHandFrame = last;
        _itemInHandRotation = angle;
        _itemRotationSpeed = speed;
    };
    switch (type) {
        case Item::STRIKE_ANIM_TYPE:
            set(SWING_HAND_ANIM_TYPE, BEG_ITEM_STRIKE_FRAME, END_ITEM_STRIKE_FRAME, -100, swingSpeed(length));
            break;
        case Item::CONSUME_ANIM_TYPE:
            set(REVERSE_SWING_HAND_ANIM_TYPE, BEG_ITEM_CONSUME_FRAME, END_ITEM_CONSUME_FRAME, 0, 2);
            break;
        // A reverse swing runs its frames downwards and lowers the angle, so it starts at 100
        // where the strike starts at -100 and rises.
        case Item::SHOVEL_ANIM_TYPE:
            set(REVERSE_SWING_HAND_ANIM_TYPE, BEG_ITEM_SHOVEL_FRAME, END_ITEM_SHOVEL_FRAME, 100,
                swingSpeed(length) * 0.7);
            break;
        // With a turning speed of 0 the tool keeps its angle of 40 while the arm moves.
        case Item::DIGGING_ANIM_TYPE:
            set(REVERSE_SWING_HAND_ANIM_TYPE, BEG_ITEM_DIGGING_FRAME, END_ITEM_DIGGING_FRAME, 40, 0);
            break;
        case Item::BAILER_ANIM_TYPE:
            set(STATIC_HAND_ANIM_TYPE, _begHandFrame, _endHandFrame, 50, 0);
            // A static pose does not step through frames, so its single frame is set directly.
            handFrame = BEG_ITEM_BAILER_FRAME;
            break;
        case Item::CAGE_ANIM_TYPE:
            set(REVERSE_SWING_HAND_ANIM_TYPE, BEG_ITEM_CAGE_FRAME, END_ITEM_CAGE_FRAME, 50, 0);
            break;
        case Item::SCROLL_ANIM_TYPE:
            set(STATIC_HAND_ANIM_TYPE, _begHandFrame, _endHandFrame, 0, 0);
            handFrame = DROP_ITEM_FRAME;
            break;
        default:  // a shot through here (seeds, shears) starts nothing: only the timers restart
            break;
    }
    initHandAnimation(length, hindrance);
}

// Turns a length into frame timing. The start methods that use it must set the kind and the frame
// limits first, since both are read here.
void CharacterAnimation::initHandAnimation(int length, Hindrance hindrance) {
    _timerHandAnim = 0;
    _timerHandAnimDuration = 0;
    animPosition = BEGIN_ANIM_POSITION;
    // No use is quicker than the bare hand.
    if (length < HAND_SPEED) length = HAND_SPEED;
    // Each hindrance lengthens the movement by half and slows the turn to three quarters; both
    // together give 2.25 times the length and 0.5625 of the turn.
    if (hindrance.underLiquid) {
        length = int(length * 1.5);
        _itemRotationSpeed *= 0.75;
    }
    if (hindrance.slowdown) {
        length = int(length * 1.5);
        _itemRotationSpeed *= 0.75;
    }
    // From here on the length is in milliseconds, like the timers it is compared with.
    length *= Core::FRAME_RATE;
    _handAnimHalfDuration = int(length * 0.5);
    if (_handAnimType == SWING_HAND_ANIM_TYPE || _handAnimType == REVERSE_SWING_HAND_ANIM_TYPE) {
        handFrame = _handAnimType == SWING_HAND_ANIM_TYPE ? _begHandFrame : _endHandFrame;
        // Both end frames are shown, hence the + 1: frames 3 to 6 would share the time as four
        // parts.
        _frameRateHandAnim = length / (_endHandFrame - _begHandFrame + 1);
    } else {
        _frameRateHandAnim = length;
    }
}

void CharacterAnimation::startShootAnimation(const Item* item, double angle, Hindrance hindrance) {
    _handAnimType = STATIC_HAND_ANIM_TYPE;
    _itemInHandRotation = angle;
    // Three arm poses for up, ahead and down: -45 gives 16, 0 gives 17 and 45 gives 18, with -30
    // and 30 belonging to the outer poses. An angle beyond 90 either way leaves the frame as it
    // was.
    if (angle >= -90 && angle <= -30) handFrame = 16;
    else if (angle > -30 && angle < 30) handFrame = 17;
    else if (angle >= 30 && angle <= 90) handFrame = 18;
    // The flame thrower alone gives no recoil; a null item fails the cast and does.
    if (!dynamic_cast<const FlameThrowerItem*>(item)) recoil = SHOT_RECOIL;
    initHandAnimation(item ? item->speed : HAND_SPEED, hindrance);
}

// Sets its own timing without initHandAnimation, so a drop takes 250 ms even under liquid or when
// slowed.
void CharacterAnimation::startDropAnimation(int direction) {
    handDirection = direction;
    _handAnimType = STATIC_HAND_ANIM_TYPE;
    _timerHandAnim = 0;
    _timerHandAnimDuration = 0;
    animPosition = BEGIN_ANIM_POSITION;
    _frameRateHandAnim = 250;
    _handAnimHalfDuration = 125;
    handFrame = DROP_ITEM_FRAME;
}

void CharacterAnimation::startFeedAnimation(int& direction) {
    direction = handDirection;
    startDropAnimation(handDirection);
    _itemInHandRotation = 0;
}

void CharacterAnimation::updateAnimation(int ms, const Walk& walk, const Item* item, int& direction,
                                         int& stepSoundInterval) {
    // Fades by one per update, not by elapsed time.
    if (recoil > 0) recoil -= 1;
    if (!walk.standing) {
        bodyFrame = FLY_FRAME;
    } else if (walk.velocityX != 0) {
        stepSoundInterval = walk.accelerated ? 200 : 300;
        _frameRateBodyAnim = walkPeriod(walk.accelerated, walk.hindrance);
        // Coming from standing or flight, the walk starts at its first frame with a fresh timer;
        // otherwise it carries on.
        if (bodyFrame < BEG_MOVE_FRAME || bodyFrame > END_MOVE_FRAME) {
            _timerBodyAnim = 0;
            bodyFrame = BEG_MOVE_FRAME;
        }
        _timerBodyAnim += ms;
        // A long update can pass several frames, and the remainder is kept for the next. The loop
        // relies on a period above zero, which walkPeriod gives.
        while (_timerBodyAnim >= _frameRateBodyAnim) {
            _timerBodyAnim -= _frameRateBodyAnim;
            bodyFrame = bodyFrame == END_MOVE_FRAME ? BEG_MOVE_FRAME : bodyFrame + 1;
        }
    } else {
        bodyFrame = IDLE_FRAME;
    }
    // Last, because an idle hand copies the body frame chosen above.
    stepHand(ms, item, direction);
}

void CharacterAnimation::stepHand(int ms, const Item* item, int& direction) {
    if (_handAnimType != NONE_HAND_ANIM_TYPE) {
        handBusy = true;
        direction = handDirection;
        _timerHandAnim += ms;
        _timerHandAnimDuration += ms;
        if (_timerHandAnimDuration >= _handAnimHalfDuration) animPosition = MIDDLE_ANIM_POSITION;
        // The checks on the kind and the period end the loop: a finished movement must not step
        // on, and a period of 0 would never use up the timer.
        while (_handAnimType != NONE_HAND_ANIM_TYPE && _frameRateHandAnim > 0 &&
               _timerHandAnim >= _frameRateHandAnim) {
            _timerHandAnim -= _frameRateHandAnim;
            if (_handAnimType == SWING_HAND_ANIM_TYPE) {
                // The end is noticed only when a step would leave the range, so the last frame is
                // shown for its full period too.
                if (handFrame + 1 > _endHandFrame) _handAnimType = NONE_HAND_ANIM_TYPE;
                else ++handFrame;
            } else if (_handAnimType == REVERSE_SWING_HAND_ANIM_TYPE) {
                if (handFrame - 1 < _begHandFrame) _handAnimType = NONE_HAND_ANIM_TYPE;
                else --handFrame;
            } else {
                _handAnimType = NONE_HAND_ANIM_TYPE;
            }
        }
        // The item turns once per update, however many frames were passed, and no longer once the
        // movement has ended.
        if (item && _handAnimType == SWING_HAND_ANIM_TYPE) _itemInHandRotation += _itemRotationSpeed;
        if (item && _handAnimType == REVERSE_SWING_HAND_ANIM_TYPE) _itemInHandRotation -= _itemRotationSpeed;
        if (_handAnimType != NONE_HAND_ANIM_TYPE) return;
    }
    // Also reached in the update in which a movement ends, so the hand falls back to the body's
    // frame without a gap.
    handBusy = false;
    handFrame = bodyFrame;
    animPosition = END_ANIM_POSITION;
}

}  // namespace tessaly
