#pragma once
#include "GameComponent.h"
#include "utils/Point.h"

namespace tessaly {

class Entity;
struct Tile;

// Where every moving box meets the tile grid of the current world. Boxes are a top-left corner
// and an integer size; velocities are clipped in place. The answers of the last query stay in
// the shared fields below: a caller reads them straight after its own call, before any other
// query runs. Nothing here allocates; only the simulation thread calls it.
class Collision final : public GameComponent {
public:
    Collision() = delete;

    // The sides the last swept query found blocked, by a cell or by the world's edge.
    static inline bool top = false;
    static inline bool bottom = false;
    static inline bool left = false;
    static inline bool right = false;
    // The cell the last swept query classified last.
    static inline Tile* tileCollided = nullptr;
    // The cell the box stands on (or hangs from), from the last probe or plate walker.
    static inline Tile* bottomTileCollided = nullptr;
    // The liquid the last liquidCollision saw: -1 none, else the liquid's id.
    static inline int liquidId = 0;

    // Clips the velocity so the moved box enters no hard cell and stays inside the world.
    static void tileCollision(const Point& position, Point& velocity, int width, int height);
    // The same with plates as half-height solids.
    static void tileCollisionEx(const Point& position, Point& velocity, int width, int height);
    // A hard cell, or the world's bottom edge, lies directly under the box.
    static bool bottomCollision(const Point& position, int width, int height);
    // A hard cell lies directly above the box, or its top lies within 33 px of the world's top.
    static bool topCollision(const Point& position, int width, int height);
    // Stands on, lands on or steps up onto a plate; may set the position's y and the velocity's y.
    static bool plateCollision(Point& position, Point& velocity, int width, int height, bool submerged = false);
    // The mirror of plateCollision for a box whose gravity is reversed.
    static bool plateReverseCollision(Point& position, Point& velocity, int width, int height);

    // Every cell the box covers holds liquid of level 2 or more; sets liquidId.
    static bool liquidCollision(const Point& position, int width, int height);
    static bool magmaCollision(const Point& position, int width, int height);
    // The box lies within a ladder's column widened by 8 px on each side.
    static bool ladderCollision(const Point& position, int width, int height);
    // A hard cell blocks the line of sight; cells outside the grid never do.
    static bool lineCollision(double x1, double y1, double x2, double y2);
    // The same with plates blocking too.
    static bool lineAndPlateCollision(double x1, double y1, double x2, double y2);

    // Strict overlaps: shapes that only touch do not collide.
    static bool entityWithEntityCollision(const Entity& a, const Entity& b);
    static bool entityWithRectangleCollision(const Entity& e, double x, double y, int w, int h);
    static bool entityWithPointCollision(const Entity& e, double x, double y);
    // A corner of the box lies within the radius of the centre.
    static bool entityWithEllipticCollision(const Entity& e, double cx, double cy, double radius);
    static bool rectWithRectCollision(double x1, double y1, int w1, int h1, double x2, double y2, int w2, int h2);

private:
    template <bool WITH_PLATES>
    static void sweep(const Point& position, Point& velocity, int width, int height);
    template <bool REVERSED>
    static bool stepUp(const Point& position, Point& velocity, int width, int height, Tile* ahead, double kick);
    template <bool REVERSED>
    static bool plate(Point& position, Point& velocity, int width, int height, double kick);
    template <bool WITH_PLATES>
    static bool line(double x1, double y1, double x2, double y2);

    // The probe velocity of the step-up test, reused so that no query allocates.
    static inline Point _plateVelocity;
};

}  // namespace tessaly
