/*
 * Animates an arrow and an icon that point at a place in the world. update() grows them to full
 * size and then keeps them bobbing through a looping tween, while render() turns the world
 * position into a screen position. Missing textures leave null pointers, and then nothing is
 * drawn.
 */
#include "tutorial/TutorialArrow.h"

#include <algorithm>

#include "KazruScreen.h"
#include "animation/Easing.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"

namespace tessaly {

namespace {

std::shared_ptr<Texture2D> effectsTexture(const char* name) {
    if (!GameComponent::atlases) return nullptr;
    const auto& textures = GameComponent::atlases->getAtlas(TutorialArrow::ATLAS)->textures;
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace

TutorialArrow::TutorialArrow(int iconType)
    : _iconTexture(effectsTexture(iconType == MOUSE_RIGHT_ICON_TYPE ? RIGHT_ICON_TEXTURE : LEFT_ICON_TEXTURE)),
      _arrowTexture(effectsTexture(ARROW_TEXTURE)) {
    _tween.setLoop(true)
        .setYoyo(true)
        .setDuration(BOB_SECONDS)
        .setValueRange(0, MAX_OFFSET)
        .setEasyCallback(Sine::easeInOut);
}

int TutorialArrow::arrowHeight() const { return _arrowTexture ? _arrowTexture->height : 0; }

void TutorialArrow::update(int ms) {
    if (!active) return;
    // The counter rises before the division, so the last growing step gives a scale of exactly 1.
    if (_growSteps < GROW_STEPS) _scale = double(++_growSteps) / GROW_STEPS;
    _tween.update(ms);
}

void TutorialArrow::render(SpriteBatch& batch) const {
    if (!active || !_arrowTexture || !_iconTexture) return;
    const double sx = screen ? screen->x : 0, sy = screen ? screen->y : 0;
    const double s = _scale, b = _tween.value;
    const double aw = _arrowTexture->width, iw = _iconTexture->width;
    const auto scale = float(s);
    // The arrow is centred on the position and the icon's right edge lies one arrow width right of
    // it: at full scale, widths of 32 and 20 span -16 to 16 and 12 to 32.
    batch.drawEx(*_iconTexture, float(_position.x - sx + aw * s - iw * s), float(_position.y - sy + b), scale, scale);
    batch.drawEx(*_arrowTexture, float(_position.x - sx - aw * s * 0.5), float(_position.y - sy + b), scale, scale);
}

void TutorialTileArrow::setTileTarget(int column, int row) {
    // Repeating the same target must not restart the bobbing.
    if (_hasTarget && column == _targetX && row == _targetY) return;
    _hasTarget = true;
    _targetX = column;
    _targetY = row;
    // Column 3 gives x = 112, the tile's middle. Subtracting MAX_OFFSET lets the full-size arrow
    // just reach the tile's top edge at its lowest point.
    _position = {column * 32.0 + 16, row * 32.0 - arrowHeight() - MAX_OFFSET};
    _tween.reset();
}

}  // namespace tessaly
