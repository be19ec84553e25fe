/*
 * A plain pair of double coordinates, starting at (0, 0).
 */
#pragma once

namespace tessaly {

struct Point {
    double x = 0;
    double y = 0;
};

}  // namespace tessaly
