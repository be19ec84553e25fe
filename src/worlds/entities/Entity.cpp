#include "worlds/entities/Entity.h"

#include "standin/Managers.h"
#include "worlds/Tile.h"

namespace tessaly {

Entity::Entity(double x, double y, int boxWidth, int boxHeight) : width(boxWidth), height(boxHeight) {
    setPosition(x, y);
}

void Entity::setPosition(double x, double y) {
    position = {x, y};
    center = {x + width / 2.0, y + height / 2.0};
}

void Entity::update(int) {}
void Entity::preRender(SpriteBatch&) {
    if (lighting) color = lighting->getLight(int(center.x) / Tile::SIZE, int(center.y) / Tile::SIZE);
}

void Entity::render(SpriteBatch&) {}

void Entity::postRender(SpriteBatch&) {}
void Entity::destroy() {}

}  // namespace tessaly
