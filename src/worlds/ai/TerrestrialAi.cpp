/*
 * Steers a walking creature by reading its collision flags and writing its direction, velocity and
 * jump power. Each update() first decides whether a wall or a gap calls for a jump or a turn, then
 * feeds the rise of a running jump or a swim, and last lets updateLadder() add climbing speed. The
 * jump and ladder flags carry over between steps, so a jump begun in one step is accelerated over
 * the following ones. Negative y is up, and the three scanning helpers change nothing.
 */
#include "worlds/ai/TerrestrialAi.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/ai/IAiTarget.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/DoorBlocks.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

namespace {

constexpr int CELL = Tile::SIZE;
// The leading 8 px of a column: a walker whose trailing edge is this near to leaving it looks
// down into the next columns.
constexpr double GAP_LOOK_AHEAD = 8;
constexpr double SIDE_PROBE = 20;
constexpr double CEILING_TURN_CHANCE = 0.001;

// Rounds up, so a body one pixel larger than a tile needs two.
int cells(int pixels) { return (pixels + CELL - 1) / CELL; }
// The column or row of a pixel coordinate; below 0 left of or above the grid.
int cellOf(double v) { return static_cast<int>(std::floor(v / CELL)); }

// An empty cell has no block and counts as open.
bool hardAt(const World& w, int c, int r) {
    const Block* block = w.blockAt(c, r);
    return block && block->hard;
}

}  // namespace

TerrestrialAi::TerrestrialAi(CreatureEntity& creature, IAiTarget& aiTarget) : _creature(creature), _aiTarget(aiTarget) {}

// _jumping ends with the rise, but _wasJump stays set until updateLadder() uses it to choose the
// climbing direction.
void TerrestrialAi::jump(int height) {
    _wasJump = true;
    _jumping = true;
    _currentJumpHeight = height;
    _creature.setJumpPower(height);
}

void TerrestrialAi::turnBack() { _creature.direction = -_creature.direction; }

void TerrestrialAi::update(int) {
    CreatureEntity& c = _creature;
    const bool facingWall = (c.leftCollided && c.direction == LEFT_DIRECTION) ||
                            (c.rightCollided && c.direction == RIGHT_DIRECTION);
    // On a ladder a wall does not count as blocking; updateLadder() turns that contact into a
    // climb.
    const bool blocked = c.onGround && !c.onLadder && facingWall;

    if (blocked) {
        const int h = jumpHeight();
        if (h == 0) {
            // No ledge can be reached: a ladder overhead is tried first, and a creature that is
            // standing still is not turned.
            if (c.canUseLadders && ladderAbove()) {
                jump(c.maxJumpHeight());
            } else if (_aiTarget.isMove()) {
                turnBack();
            }
        } else {
            jump(h);
            // The starting height, from which the rise under liquid is measured below.
            _prevPositionY = c.position.y;
        }
    } else if (!c.gravityReversed && c.onGround && !c.onLadder &&
               ((c.velocity.x > 0 && c.direction == RIGHT_DIRECTION) ||
                (c.velocity.x < 0 && c.direction == LEFT_DIRECTION)) &&
               deepGapAhead()) {
        // The velocity test keeps a standing creature from hopping at an edge. The full height is
        // used because the gap was found open for that many rows and one more.
        jump(c.maxJumpHeight());
    }

    // The head is the top side, or the bottom one for a creature whose gravity pulls upward.
    const bool headContact = c.gravityReversed ? c.bottomCollided : c.topCollided;
    if (c.underliquid) {
        if (c.canSwim) {
            // A swimmer is not left idle: it is set walking and pushed upward on each step under
            // liquid.
            if (_aiTarget.isIdle()) _aiTarget.move();
            c.velocity.y -= CreatureEntity::EMERSION_SPEED;
            if (c.topCollided) {
                // Under a ceiling it turns about once in 1000 steps, and this branch does not look
                // at walls meanwhile.
                if (Random::probability() < CEILING_TURN_CHANCE) turnBack();
            } else if (facingWall) {
                turnBack();
            }
        } else if (_jumping) {
            if (headContact) {
                _jumping = false;
            } else {
                c.velocity.y -= CreatureEntity::EMERSION_SPEED;
                // A creature that cannot swim is lifted just until it has moved the jump's height:
                // a jump of 2 ends after 2 * CELL pixels.
                if (_prevPositionY &&
                    std::abs(c.position.y - *_prevPositionY) >= static_cast<double>(_currentJumpHeight) * CELL) {
                    _jumping = false;
                }
            }
        }
    } else if (_jumping) {
        // Reaching a ladder ends the jump so that its acceleration does not add to the climbing
        // speed.
        if (headContact || c.onLadder) {
            _jumping = false;
        } else if (!c.gravityReversed) {
            c.velocity.y -= CreatureEntity::JUMP_ACCELERATION;
            // Speed builds up over several steps and is then capped: with a jump power of 5, a
            // velocity of -5.2 becomes -5 and the push stops.
            if (c.velocity.y < -c.jumpPower()) {
                c.velocity.y = -c.jumpPower();
                _jumping = false;
            }
        } else {
            c.velocity.y += CreatureEntity::JUMP_ACCELERATION;
            if (c.velocity.y > c.jumpPower()) {
                c.velocity.y = c.jumpPower();
                _jumping = false;
            }
        }
    }

    if (c.canUseLadders) updateLadder();
}

// _moveOnLadder latches a climb and its direction until the creature leaves the ladder or reaches
// the ground. The direction is chosen when the latch is set, so it does not flip halfway.
void TerrestrialAi::updateLadder() {
    CreatureEntity& c = _creature;
    if (!c.onGround && !c.onLadder && _moveOnLadder && _directionOnLadder == TOP_DIRECTION_ON_LADDER) {
        // Over the top: walk on, the other way when the way on is shut.
        if (sideBlocked(c.direction)) turnBack();
        _aiTarget.move();
        _moveOnLadder = false;
    }
    if (!c.onGround && c.onLadder && !_moveOnLadder) {
        // A jump toward a ladder climbs it; a fall onto one goes down.
        _moveOnLadder = true;
        _directionOnLadder = _wasJump ? TOP_DIRECTION_ON_LADDER : BOTTOM_DIRECTION_ON_LADDER;
        _wasJump = false;
    } else if (c.onGround && c.onLadder) {
        if (c.bottomCollided) {
            if (sideBlocked(c.direction)) turnBack();
            _aiTarget.move();
            _moveOnLadder = false;
        } else if ((c.leftCollided && c.direction == LEFT_DIRECTION) ||
                   (c.rightCollided && c.direction == RIGHT_DIRECTION)) {
            // Standing at a ladder and pressed against a wall, the creature starts to climb.
            _moveOnLadder = true;
            _directionOnLadder = TOP_DIRECTION_ON_LADDER;
        }
    }
    // Dropping the latch off the ladder makes the next contact choose its direction afresh.
    if (!c.onLadder) _moveOnLadder = false;
    if (_moveOnLadder) c.velocity.y += _directionOnLadder * c.moveSpeed();
}

// Finds how many tiles to rise so that the whole body fits into the column ahead, or 0 if no such
// jump exists. With feet in row 10, a body 2 rows high and the column ahead open at 9 and 8, the
// run reaches 2 at row 8 and the result is 10 - 9 = 1; if row 9 is hard and 8 and 7 are open, it
// is 2.
int TerrestrialAi::jumpHeight() const {
    if (!world) return 0;
    const World& w = *world;
    const CreatureEntity& c = _creature;
    const int rows = cells(c.height);
    const int cols = cells(c.width);
    const int col0 = cellOf(c.position.x);
    // Against a wall on the left the column ahead is the left one, also when both sides touch.
    const int ahead = c.leftCollided ? cellOf(c.position.x) - 1 : cellOf(std::ceil(c.position.x + c.width));
    if (ahead < 0 || ahead >= w.tilesX) return 0;
    // The creature's own columns meet the grid's edge like the column ahead.
    if (col0 < 0 || col0 + cols > w.tilesX) return 0;

    const int maxJump = c.maxJumpHeight();
    int start, step, end;
    if (!c.gravityReversed) {
        // The last pixel inside the body is used, since feet resting exactly on a tile border
        // would otherwise give the floor's row.
        start = cellOf(c.position.y + c.height - 1);
        step = -1;
        // The end is exclusive: start 10, jump 3 and 2 rows give 5, so row 6 is the last one tried
        // and yields a rise of 3.
        end = std::max(start - maxJump - rows, 0);
    } else {
        start = cellOf(c.position.y);
        step = 1;
        end = std::min(start + maxJump + rows, w.tilesY);
    }
    int run = 0;
    for (int r = start + step; step < 0 ? r > end : r < end; r += step) {
        if (r < 0 || r >= w.tilesY) return 0;
        for (int k = col0; k < col0 + cols; ++k)
            if (hardAt(w, k, r)) return 0;  // no head room
        // A hard cell restarts the run, because the opening must be unbroken over the body's
        // height.
        run = hardAt(w, ahead, r) ? 0 : run + 1;
        if (run == rows) return std::abs(start - (r - (rows - 1) * step));
    }
    return 0;
}

bool TerrestrialAi::ladderAbove() const {
    if (!world) return false;
    const World& w = *world;
    const CreatureEntity& c = _creature;
    const int column = cellOf(c.position.x);
    // The row just above the body: a bottom pixel in row 10 and 2 rows of height give 8. Just the
    // leftmost column is searched.
    const int r0 = static_cast<int>(std::trunc((c.position.y + c.height - 1) / CELL - cells(c.height)));
    if (r0 <= 0 || column < 0 || column >= w.tilesX || r0 >= w.tilesY) return false;
    for (int r = r0; r >= std::max(r0 - c.maxJumpHeight(), 0); --r) {
        const Block* block = w.blockAt(column, r);
        if (!block) continue;
        // A hard block below the ladder would stop the jump, so the search ends there.
        if (block->hard) return false;
        if (dynamic_cast<const LadderBlock*>(block)) return true;
    }
    return false;
}

// With a jump height of 3 and row 11 below the feet, rows 11 to 14 must be open in as many columns
// as the body covers. A floor at row 14, a drop of 3, is therefore walked down, and a deeper one
// is jumped.
bool TerrestrialAi::deepGapAhead() const {
    if (!world) return false;
    const World& w = *world;
    const CreatureEntity& c = _creature;
    const double x = c.position.x;
    const int cols = cells(c.width);
    int first, past, step;
    if (c.direction == LEFT_DIRECTION) {
        // Facing left the trailing edge is the right side, so the distance is taken from the
        // column's left border; facing right it is the mirror of this.
        if (std::fmod(x + c.width, CELL) > GAP_LOOK_AHEAD) return false;
        first = static_cast<int>(std::floor((x + c.width) / CELL - 1));
        step = -1;
    } else {
        if (std::fmod(x, CELL) < CELL - GAP_LOOK_AHEAD) return false;
        first = static_cast<int>(std::floor(x / CELL + 1));
        step = 1;
    }
    past = first + cols * step;
    // past is never scanned, but it must lie in the grid too, so no gap jump starts close to the
    // side borders.
    if (first < 0 || first >= w.tilesX || past < 0 || past >= w.tilesX) return false;
    const int rowTop = cellOf(c.position.y + c.height);
    const int maxJump = c.maxJumpHeight();
    if (rowTop < 0 || rowTop + maxJump + 1 > w.tilesY) return false;
    for (int k = first; k != past; k += step)
        for (int r = rowTop; r <= rowTop + maxJump; ++r) {
            const Block* block = w.blockAt(k, r);
            if (!block) continue;
            // A plate counts as footing like a hard block, and a ladder does for a creature able
            // to climb.
            if (block->hard || dynamic_cast<const PlateBlock*>(block)) return false;
            if (c.canUseLadders && dynamic_cast<const LadderBlock*>(block)) return false;
        }
    return true;
}

bool TerrestrialAi::sideBlocked(int side) const {
    // Scratch copies: the trial move leaves the creature's place and speed alone.
    const Point place = _creature.position;
    Point trial{side * SIDE_PROBE, 0};
    // The result arrives in Collision's shared flags, so they are read before another test can
    // overwrite them.
    Collision::tileCollision(place, trial, _creature.width, _creature.height);
    return side < 0 ? Collision::left : Collision::right;
}

}  // namespace tessaly
