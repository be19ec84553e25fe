#pragma once

namespace tessaly {

class Item;

// The character's two animated frame numbers and the hand animation that drives them: the legs
// follow the walk (bodyFrame), the upper body, head and hand follow either the legs or a running
// strike, use, dig, shot, drop or feeding (handFrame). The character owns this state and feeds the
// step what it knows of itself; the drawing only reads it.
class CharacterAnimation {
public:
    // Frames of every 20-frame character sequence.
    static constexpr int IDLE_FRAME = 0;
    static constexpr int BEG_MOVE_FRAME = 1;
    static constexpr int END_MOVE_FRAME = 14;
    static constexpr int BEG_ITEM_STRIKE_FRAME = 15;
    static constexpr int END_ITEM_STRIKE_FRAME = 18;
    static constexpr int BEG_ITEM_CONSUME_FRAME = 16;
    static constexpr int END_ITEM_CONSUME_FRAME = 18;
    static constexpr int BEG_ITEM_SHOVEL_FRAME = 16;
    static constexpr int END_ITEM_SHOVEL_FRAME = 18;
    static constexpr int BEG_ITEM_DIGGING_FRAME = 17;
    static constexpr int END_ITEM_DIGGING_FRAME = 18;
    static constexpr int BEG_ITEM_CAGE_FRAME = 17;
    static constexpr int END_ITEM_CAGE_FRAME = 18;
    static constexpr int BEG_ITEM_BAILER_FRAME = 18;
    static constexpr int DROP_ITEM_FRAME = 17;
    static constexpr int TORCH_IN_HAND_FRAME = 17;
    static constexpr int LAMP_IN_HAND_FRAME = 17;
    static constexpr int FLY_FRAME = 19;
    static constexpr int BAGPIPES_IN_HAND_FRAME = 19;
    static constexpr int FRAMES_COUNT = 20;

    static constexpr int BEGIN_ANIM_POSITION = 0;
    static constexpr int MIDDLE_ANIM_POSITION = 1;
    static constexpr int END_ANIM_POSITION = 2;

    // Shortest hand animation, in fixed steps; also the bare hand's whole swing.
    static constexpr int HAND_SPEED = 10;
    static constexpr int SHOT_RECOIL = 20;

    // What slows the hand down when it starts.
    struct Hindrance {
        bool underLiquid = false;
        bool slowdown = false;
    };
    // What the walk step needs of the body.
    struct Walk {
        bool standing = false;  // on the ground or on a ladder
        double velocityX = 0;
        bool accelerated = false;
        Hindrance hindrance;
    };

    // Degrees from the hand's side toward a target, positive downward; both points in one space.
    static double shotAngle(double centreX, double centreY, double targetX, double targetY, int handDirection);
    // Walk frame period in ms.
    static int walkPeriod(bool accelerated, Hindrance hindrance);
    // Degrees per step of a swing of this many steps.
    static double swingSpeed(int length);

    bool handBusy = false;
    int handDirection = 0;
    int animPosition = 0;
    int bodyFrame = 0;
    int handFrame = 0;
    double recoil = 0;

    // The held item's angle while the hand is busy.
    double itemInHandRotation() const { return _itemInHandRotation; }

protected:
    // The hand animation of the held item (none for an empty hand); `itemSpeed` is the
    // equipment's ITEM_SPEED sum.
    void startHandAnimation(const Item* item, int type, int length, double itemSpeed, Hindrance hindrance);
    // The shot pose toward a target at `angle` (shotAngle); recoil unless the item spits flame.
    void startShootAnimation(const Item* item, double angle, Hindrance hindrance);
    void startDropAnimation(int direction);
    void startFeedAnimation(int& direction);
    // One step: legs, then the hand. Faces the character where the hand works and sets the
    // step-sound interval of a walk. Recoil wears off here, one degree per step.
    void updateAnimation(int ms, const Walk& walk, const Item* item, int& direction, int& stepSoundInterval);

private:
    static constexpr int NONE_HAND_ANIM_TYPE = 0;
    static constexpr int SWING_HAND_ANIM_TYPE = 1;
    static constexpr int REVERSE_SWING_HAND_ANIM_TYPE = 2;
    static constexpr int STATIC_HAND_ANIM_TYPE = 3;

    void initHandAnimation(int length, Hindrance hindrance);
    void stepHand(int ms, const Item* item, int& direction);

    int _handAnimType = NONE_HAND_ANIM_TYPE;
    int _frameRateBodyAnim = 0;
    int _timerBodyAnim = 0;
    int _frameRateHandAnim = 0;
    int _timerHandAnim = 0;
    int _handAnimHalfDuration = 0;
    int _timerHandAnimDuration = 0;
    int _begHandFrame = 0;
    int _endHandFrame = 0;
    double _itemInHandRotation = 0;
    double _itemRotationSpeed = 0;
};

}  // namespace tessaly
