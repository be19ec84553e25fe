#include "Camera.h"

#include "KazruScreen.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

void Camera::update() {
    int nx = screen->x;
    int ny = screen->y;
    if (free) {
        if (upControl) ny -= speed;
        if (downControl) ny += speed;
        if (leftControl) nx -= speed;
        if (rightControl) nx += speed;
        if (!saveControl) upControl = downControl = leftControl = rightControl = false;
    } else {
        nx = static_cast<int>(game->player->position.x - KazruScreen::HALF_WIDTH);
        ny = static_cast<int>(game->player->position.y - KazruScreen::HALF_HEIGHT);
    }
    screen->setPosition(nx, ny);
}

}  // namespace tessaly
