/*
 * Works out the screen's next position starting from its current one, so an update with nothing to
 * apply sets it unchanged.
 */
#include "Camera.h"

#include "KazruScreen.h"

namespace tessaly {

void Camera::update(const Point* followed) {
    int nx = screen->x;
    int ny = screen->y;
    if (free) {
        if (upControl) ny -= speed;
        if (downControl) ny += speed;
        if (leftControl) nx -= speed;
        if (rightControl) nx += speed;
        // Without saveControl a flag moves the view for one update, then must be set again.
        if (!saveControl) upControl = downControl = leftControl = rightControl = false;
    } else if (followed) {
        nx = static_cast<int>(followed->x - KazruScreen::HALF_WIDTH);
        ny = static_cast<int>(followed->y - KazruScreen::HALF_HEIGHT);
    }
    screen->setPosition(nx, ny);
}

}  // namespace tessaly
