/*
 * Keeps an entity's box, centre and light colour in step and draws its attached effects around its
 * own picture. In a frame preRender comes first, as it samples the colour that render may use and
 * draws the rear effects; postRender then draws the front ones over the picture.
 */
#include "worlds/entities/Entity.h"

#include <algorithm>

#include "KazruScreen.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "worlds/Tile.h"

namespace tessaly {

Entity::Entity(double x, double y, int boxWidth, int boxHeight) {
    // The size first: the centre is taken from it.
    width = boxWidth;
    height = boxHeight;
    // Inside the constructor this virtual call runs Entity's own version, not a subclass's
    // override.
    setPosition(x, y);
}

void Entity::disposeEffects() {
    _effectLists.endAll();
}

void Entity::setEffectAbsolute(double dx, double dy, Point& out) {
    out.x = position.x + dx;
    out.y = position.y + dy;
}

void Entity::setPosition(double x, double y) {
    position = {x, y};
    // Halved as a double, so a box 5 wide at x 10 has its centre at 12.5.
    center = {x + width / 2.0, y + height / 2.0};
}

void Entity::setSize(int boxWidth, int boxHeight) {
    width = boxWidth;
    height = boxHeight;
}

void Entity::update(int) {}

namespace {
// The tile of a pixel coordinate, clamped into [lo, hi] before any conversion.
int tileIn(double v, int lo, int hi) {
    const double t = v / Tile::SIZE;
    // Written as a negated test so that NaN also ends at lo. Values beyond the range never reach
    // the cast, which would be undefined for a number too large for int.
    if (!(t > lo)) return lo;
    if (t >= hi) return hi;
    return static_cast<int>(t);
}
}  // namespace

void Entity::preRender(SpriteBatch& batch) {
    if (lighting && screen) {
        // The end tile is exclusive, hence the - 1. The max keeps the upper bound from falling
        // below the lower one when the visible range is empty.
        const int column = tileIn(center.x, screen->tileX, std::max(screen->tileX, screen->endTileX - 1));
        const int row = tileIn(center.y, screen->tileY, std::max(screen->tileY, screen->endTileY - 1));
        color = lighting->getLight(column, row);
    }
    if (const EffectList& list = _effectLists.get(true); !list.empty() && effects) effects->renderEffects(batch, list);
}

void Entity::render(SpriteBatch&) {}

void Entity::postRender(SpriteBatch& batch) {
    if (const EffectList& list = _effectLists.get(false); !list.empty() && effects) effects->renderEffects(batch, list);
}

void Entity::destroy() { disposeEffects(); }

}  // namespace tessaly
