#pragma once
#include <optional>

#include "worlds/ai/AiBase.h"

namespace tessaly {

class CreatureEntity;
class IAiTarget;

// Makes a mob's walking work on the tile grid: it jumps exactly as high as the obstacle ahead
// needs, leaps holes it could not climb out of, jumps for a ladder over its head, climbs, turns
// back at walls it cannot pass and keeps swimmers afloat. Where to go is the mob's own choice:
// its state, its facing and its push.
class TerrestrialAi : public AiBase {
public:
    static constexpr int TOP_DIRECTION_ON_LADDER = -1;
    static constexpr int BOTTOM_DIRECTION_ON_LADDER = 1;
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;

    TerrestrialAi(CreatureEntity& creature, IAiTarget& aiTarget);

    void update(int ms) override;
    // Starts a jump of that many tiles.
    void jump(int height);
    // An obstacle ahead that a jump clears.
    bool canJump() const { return jumpHeight() != 0; }

    // The scans, each on the creature's present place and contacts.
    // Rows from the feet to the lowest row of a free gap of the creature's height in the column
    // ahead; 0 when there is none within reach or the head would meet a block first.
    int jumpHeight() const;
    // A ladder above the head within jumping reach, with nothing hard before it.
    bool ladderAbove() const;
    // A hole ahead deeper than the creature could climb out of.
    bool deepGapAhead() const;
    // A trial move of 20 px toward `side` meets a wall; the creature is left as it was.
    bool sideBlocked(int side) const;

    bool jumping() const { return _jumping; }
    bool climbing() const { return _moveOnLadder; }
    int directionOnLadder() const { return _directionOnLadder; }

private:
    void updateLadder();
    void turnBack();

    CreatureEntity& _creature;
    IAiTarget& _aiTarget;
    bool _wasJump = false;
    bool _jumping = false;
    int _currentJumpHeight = 0;
    bool _moveOnLadder = false;
    int _directionOnLadder = TOP_DIRECTION_ON_LADDER;
    // The top edge when the last obstacle jump started.
    std::optional<double> _prevPositionY;
};

}  // namespace tessaly
