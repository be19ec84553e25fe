/*
 * Draws a large hovering ship and a small one from the same atlas. FlyShip::update adds the
 * bobbing offset to the resting position and stores the sum in _actualPosition, which render and
 * the engine loop both read, so update has to run before the ship shows in its place. SmallFlyShip
 * has no update: activate sets its position and glow, and render uses them until the next
 * activate.
 */
#include "worlds/FlyShip.h"

#include <exception>

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"

namespace tessaly {

namespace {

constexpr const char* ATLAS = "fly_ship";

// A missing atlas or picture leaves the ship undrawn rather than stopping the game.
const Texture2D* shipTexture(const char* name) {
    if (!GameComponent::atlases) return nullptr;
    try {
        auto texture = GameComponent::atlases->getAtlas(ATLAS)->texture(name);
        // The raw pointer keeps nothing alive, so it is valid only while another owner holds the
        // texture.
        return texture.get();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

FlyShip::FlyShip() {
    _glowAlphaTween.setDuration(5).setValueRange(0.3, 1).setEasyCallback(Elastic::easeIn).setYoyo(true).setLoop(true);
    // The value is added to y, so the ship swings between its resting place and 40 pixels below
    // it.
    _floatInAirTween.setDuration(5).setValueRange(0, 40).setEasyCallback(Quadratic::easeInOut).setYoyo(true).setLoop(true);
    _texture = shipTexture("fly_ship");
    _glowTexture = shipTexture("fly_ship_glow");
    _engineGlowTexture = shipTexture("fly_ship_engine_glow");
    // Half the picture size makes position the ship's centre. The glow pictures are drawn from the
    // same corner, so they must line up with the ship's picture there.
    if (_texture) _origin = {_texture->width * 0.5, _texture->height * 0.5};
    if (sounds) {
        _engineSoundEffect = sounds->addEffect(Sounds::FLY_SHIP_LOOP);
        // The sound holds the address of this member, so the ship must not move in memory while
        // the loop exists.
        _engineSoundEffect->setTarget(&_actualPosition);
    }
}

FlyShip::~FlyShip() {
    // The loop reads the ship's centre every frame: it must not outlive the ship.
    if (_engineSoundEffect && sounds) sounds->removeEffect(_engineSoundEffect);
}

void FlyShip::update(int ms) {
    if (!active) return;
    // Starts again from rest on each update, so the offsets do not add up.
    _actualPosition = position;
    _glowAlphaTween.update(ms);
    _floatInAirTween.update(ms);
    _actualPosition.y += _floatInAirTween.value;
}

void FlyShip::render(SpriteBatch& batch, uint32_t tint) const {
    if (!_texture) return;
    const double viewX = screen ? screen->x : 0;
    const double viewY = screen ? screen->y : 0;
    const float x = float(_actualPosition.x - _origin.x - viewX);
    const float y = float(_actualPosition.y - _origin.y - viewY);
    batch.draw(*_texture, x, y, 0, 0, -1, -1, tint);
    // Neither glow takes the tint, so they keep their own colours when the hull is tinted.
    if (_glowTexture) batch.draw(*_glowTexture, x, y);
    if (_engineGlowTexture) batch.draw(*_engineGlowTexture, x, y, 0, 0, -1, -1, SpriteBatch::WHITE, float(glowAlpha()));
}

SmallFlyShip::SmallFlyShip() {
    _texture = shipTexture("small_fly_ship");
    _textureGlow = shipTexture("small_fly_ship_glow");
}

void SmallFlyShip::activate(double x, double y) {
    active = true;
    position = {x, y};
    // Lightness 1 gives no glow and 0.2 gives 0.8; without lighting it counts as full day. Read
    // once, so the glow does not follow a later change of light.
    _glowAlpha = 1 - (lighting ? lighting->naturalLightness : 1);
}

void SmallFlyShip::render(SpriteBatch& batch, uint32_t tint) const {
    if (!_texture) return;
    const double viewX = screen ? screen->x : 0;
    const double viewY = screen ? screen->y : 0;
    const float x = float(position.x - viewX);
    const float y = float(position.y - viewY);
    batch.draw(*_texture, x, y, 0, 0, -1, -1, tint);
    if (_textureGlow) batch.draw(*_textureGlow, x, y, 0, 0, -1, -1, SpriteBatch::WHITE, float(_glowAlpha));
}

}  // namespace tessaly
