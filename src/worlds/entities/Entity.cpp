#include "worlds/entities/Entity.h"

namespace tessaly {

Entity::Entity(double x, double y, int boxWidth, int boxHeight) : width(boxWidth), height(boxHeight) {
    setPosition(x, y);
}

void Entity::setPosition(double x, double y) {
    position = {x, y};
    center = {x + width / 2.0, y + height / 2.0};
}

void Entity::update(int) {}
void Entity::render(SpriteBatch&) {}
void Entity::destroy() {}

}  // namespace tessaly
