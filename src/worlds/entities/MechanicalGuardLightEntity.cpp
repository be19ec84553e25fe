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
    const int shown = static_cast<int>(std::lround(_texture->height * std::clamp(progress, 0.0, 1.0)));
    if (shown <= 0) return;
    const int hidden = _texture->height - shown;
    // Centred on the post's middle column, from the top of its chest down.
    batch.draw(*_texture, float(position.x + OFFSET_X - _texture->width / 2.0 - screen->x),
               float(position.y + OFFSET_Y + hidden - screen->y), 0, hidden, _texture->width, shown);
}

}  // namespace tessaly
