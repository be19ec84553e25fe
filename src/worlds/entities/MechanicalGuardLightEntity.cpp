#include "worlds/entities/MechanicalGuardLightEntity.h"

#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"

namespace tessaly {

MechanicalGuardLightEntity::MechanicalGuardLightEntity(double x, double y) : DecorEntity(x, y, SIZE, SIZE) {
    textureRect = TextureRect{0, 0, SIZE, SIZE};
    if (atlases) _texture = atlases->getAtlas("effects")->texture("mechanical_guard_light");
}

void MechanicalGuardLightEntity::render(SpriteBatch& batch) {
    if (!_texture || !screen) return;
    const double p = std::clamp(progress, 0.0, 1.0);
    // Each share is rounded on its own, halves up.
    const int hidden = static_cast<int>(std::floor(_texture->height * (1 - p) + 0.5));
    // An odd height at exactly half would reach one row past the picture.
    const int shown = std::min(static_cast<int>(std::floor(_texture->height * p + 0.5)), _texture->height - hidden);
    if (shown <= 0) return;
    // From the top of the post's chest down, filling from the bottom.
    batch.draw(*_texture, float(position.x + OFFSET_X - screen->x), float(position.y + OFFSET_Y + hidden - screen->y),
               0, hidden, _texture->width, shown);
}

}  // namespace tessaly
