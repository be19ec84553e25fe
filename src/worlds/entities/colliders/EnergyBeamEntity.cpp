/*
 * Draws an energy beam and lights its two ends. The box is placed first, then setDirection derives
 * from it where the art, the glows and the lights go. activateEnergy registers the lights and,
 * when asked, starts the burst; update then advances the frames and takes one alpha from the
 * burst, the fade or the endless pulse, which render and both lights share. deactivateEnergy only
 * starts the fade, and the beam goes off and gives its lights back when update finishes it.
 */
#include "worlds/entities/colliders/EnergyBeamEntity.h"

#include <algorithm>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "worlds/Direction.h"
#include "worlds/EnergyBeamType.h"
#include "worlds/Tile.h"

namespace tessaly {

namespace {
constexpr int T = Tile::SIZE;
// The beam art is three tiles wide, centred across the beam's line.
constexpr int ART_SIDE = T;
constexpr int LEFT_ART_DROP = 2 * T;
constexpr double INIT_SECONDS = 0.5;
constexpr double PULSE_SECONDS = 0.8;
constexpr double PULSE_HIGH = 1.65;
constexpr double PULSE_LOW = 1.5;
constexpr double FADE_SECONDS = 0.5;
constexpr double FADE_FROM = 2;
constexpr double TURN_DEGREES = 270;
// Indexed by the beam type itself, so the order must follow the EnergyBeamType values from BLUE to
// PURPLE.
constexpr uint32_t COLORS[] = {0x08C9EA, 0x04D706, 0xF41818, 0xFF9600, 0xEA5DEA};
}  // namespace

EnergyBeamEntity::EnergyBeamEntity() : ColliderEntity(0, 0, 0, 0) {
    textureRect = TextureRect{0, 0, 0, 0};
    _initTween.setDuration(INIT_SECONDS).setValueRange(MAX_ALPHA, 0).setEasyCallback(&Elastic::easeOut);
    _alphaTween.setDuration(PULSE_SECONDS)
        .setValueRange(PULSE_HIGH, PULSE_LOW)
        .setEasyCallback(&Elastic::easeIn)
        .setYoyo(true)
        .setLoop(true);
    _deactivateTween.setDuration(FADE_SECONDS).setValueRange(FADE_FROM, 0).setEasyCallback(&Bounce::easeOut);
    // Made here, before the beam has a place or colour, because setDirection and setEnergyBeamType
    // write to them unchecked.
    _beginLightEffect = std::make_shared<LightEffect>(LIGHT_RADIUS, 0, 0);
    _endLightEffect = std::make_shared<LightEffect>(LIGHT_RADIUS, 0, 0);
    if (atlases) {
        _textures = atlases->getFrames("energy_beam", ATLAS);
        _lightTopTexture = atlases->getAtlas(ATLAS)->texture("energy_beam_light_top");
        _lightLeftTexture = atlases->getAtlas(ATLAS)->texture("energy_beam_light_left");
    }
}

// Takes the lights back even when destroy() was never called.
EnergyBeamEntity::~EnergyBeamEntity() { unregisterLights(); }

uint32_t EnergyBeamEntity::colorOf(int type) {
    return type >= EnergyBeamType::BLUE && type <= EnergyBeamType::PURPLE ? COLORS[type] : 0;
}

void EnergyBeamEntity::setSize(int boxWidth, int boxHeight) {
    ColliderEntity::setSize(boxWidth, boxHeight);
    if (textureRect) {
        textureRect->width = boxWidth + (_twoSources ? 2 * T : 0);
        textureRect->height = boxHeight + (_twoSources ? 2 * T : 0);
    }
}

const Texture2D* EnergyBeamEntity::glow() const {
    const bool upOrDown = _direction == Direction::UP || _direction == Direction::DOWN;
    return upOrDown ? _lightTopTexture.get() : _lightLeftTexture.get();
}

void EnergyBeamEntity::setDirection(int direction) {
    // The places below are worked out once, so the direction must be set again after the box moves
    // or changes size.
    _direction = direction;
    const double px = position.x, py = position.y;
    const Texture2D* t = glow();
    const int tw = t ? t->width : T, th = t ? t->height : 2 * T;
    switch (direction) {
        case Direction::UP:
            _beamPosition = {px - ART_SIDE, py};
            // The glow reaches one tile past the lower end: with art 2 * T high it covers the last
            // beam tile and the tile below the box.
            _lightPosition = {px, py + height + T - th};
            _secondLightPosition = {px, py + T - th};
            // Lights stand on tile indices, not pixels; taking T off before dividing gives the
            // last tile inside the box rather than the one after it.
            _beginLightEffect->setPosition(int(px) / T, (int(py) + height - T) / T);
            _endLightEffect->setPosition(int(px) / T, int(py) / T);
            break;
        case Direction::DOWN:
            _beamPosition = {px - ART_SIDE, py};
            _lightPosition = {px, py - T};
            _beginLightEffect->setPosition(int(px) / T, int(py) / T);
            _endLightEffect->setPosition(int(px) / T, (int(py) + height - T) / T);
            break;
        case Direction::LEFT:
            _beamPosition = {px, py + LEFT_ART_DROP};
            _lightPosition = {px + width + T - tw, py};
            _secondLightPosition = {px + T - tw, py};
            _beginLightEffect->setPosition(int(px) / T, int(py) / T);
            _endLightEffect->setPosition((int(px) + width - T) / T, int(py) / T);
            break;
        default:
            _beamPosition = {px, py + LEFT_ART_DROP};
            _lightPosition = {px - T, py};
            _beginLightEffect->setPosition(int(px) / T, int(py) / T);
            _endLightEffect->setPosition((int(px) + width - T) / T, int(py) / T);
            break;
    }
}

void EnergyBeamEntity::setEnergyBeamType(int type) {
    if (type < EnergyBeamType::BLUE || type > EnergyBeamType::PURPLE) return;
    _energyBeamType = type;
    _color = colorOf(type);
    _beginLightEffect->color = _color;
    _endLightEffect->color = _color;
}

void EnergyBeamEntity::setIsTwoSources(bool flag) {
    _twoSources = flag;
    // With two sources the drawn area starts one tile before the box and ends one tile after it,
    // so a width of 3 * T gives 5 * T.
    textureRect = flag ? TextureRect{-double(T), -double(T), width + 2 * T, height + 2 * T}
                       : TextureRect{0, 0, width, height};
}

void EnergyBeamEntity::registerLights() {
    if (_lightOnWorld) return;
    _lightOnWorld = true;
    _beginRegistration.attach(_beginLightEffect);
    _endRegistration.attach(_endLightEffect);
}

void EnergyBeamEntity::unregisterLights() {
    _lightOnWorld = false;
    _beginRegistration.release();
    _endRegistration.release();
}

void EnergyBeamEntity::activateEnergy(bool playActivation) {
    if (_on) return;
    _on = true;
    registerLights();
    _initTweenOn = playActivation;
    if (playActivation) _initTween.reset();
}

void EnergyBeamEntity::deactivateEnergy() {
    _deactivation = true;
    _deactivateTween.reset();
}

void EnergyBeamEntity::update(int ms) {
    if (!_on) return;
    if (_textures && !_textures->empty()) {
        _frameTimer += ms;
        // Time past a full frame is carried over: with 60 ms waiting and a step of 50, the beam
        // moves one frame on and keeps 20.
        _frame = (_frame + _frameTimer / FRAME_MS) % static_cast<int>(_textures->size());
        _frameTimer %= FRAME_MS;
    }
    // The burst comes first, so a deactivation asked for during it waits until it is over.
    if (_initTweenOn) {
        _initTween.update(ms);
        _alpha = _initTween.value;
        if (_initTween.done) _initTweenOn = false;
    } else if (_deactivation) {
        _deactivateTween.update(ms);
        _alpha = _deactivateTween.value;
        // The lights stay registered until the fade is done, so they dim with the beam.
        if (_deactivateTween.done) {
            _on = false;
            _deactivation = false;
            unregisterLights();
        }
    } else {
        _alphaTween.update(ms);
        _alpha = _alphaTween.value;
    }
    if (!_on) return;
    // The pulse's 1.65 gives about 0.92; the fade starts from 2, above MAX_ALPHA, and the clamp
    // holds that at 1.
    const double lightness = std::clamp(_alpha / MAX_ALPHA, 0.0, 1.0);
    _beginLightEffect->lightness = lightness;
    _endLightEffect->lightness = lightness;
}

void EnergyBeamEntity::render(SpriteBatch& batch) {
    if (!_on) return;
    const auto a = static_cast<float>(_alpha);
    const double sx = screen ? screen->x : 0, sy = screen ? screen->y : 0;
    if (_textures && !_textures->empty()) {
        const Texture2D& f = *(*_textures)[static_cast<size_t>(_frame)];
        const bool upOrDown = _direction == Direction::UP || _direction == Direction::DOWN;
        // Frames are laid along the beam by their height in both cases, as the sideways ones are
        // turned. A run of 160 with frames 64 high takes 2 whole ones and a piece of 32.
        const int run = upOrDown ? height : width;
        const int whole = f.height > 0 ? run / f.height : 0;
        const auto bx = static_cast<float>(_beamPosition.x - sx), by = static_cast<float>(_beamPosition.y - sy);
        for (int i = 0; i < whole; ++i) {
            if (upOrDown) batch.draw(f, bx, by + i * f.height, 0, 0, -1, -1, _color, a);
            else batch.drawEx_2(f, bx + i * f.height, by, 0, 0, -1, -1, 1, 1, TURN_DEGREES, 0, 0, _color, a);
        }
        const int rest = run - whole * f.height;
        if (rest > 0) {
            if (upOrDown) batch.draw(f, bx, by + whole * f.height, 0, 0, f.width, rest, _color, a);
            else batch.drawEx_2(f, bx + whole * f.height, by, 0, 0, f.width, rest, 1, 1, TURN_DEGREES, 0, 0, _color, a);
        }
    }
    const Texture2D* t = glow();
    if (!t) return;
    // The art is drawn unflipped for UP and LEFT; the opposite directions share the same texture,
    // mirrored.
    const int sourceFlip = _direction == Direction::DOWN    ? SpriteEffect::FLIP_VERTICAL
                           : _direction == Direction::RIGHT ? SpriteEffect::FLIP_HORIZONTAL
                                                            : SpriteEffect::NONE;
    batch.draw(*t, static_cast<float>(_lightPosition.x - sx), static_cast<float>(_lightPosition.y - sy), 0, 0, -1, -1,
               _color, a, sourceFlip);
    if (!_twoSources) return;
    const int farFlip = _direction == Direction::UP ? SpriteEffect::FLIP_VERTICAL : SpriteEffect::FLIP_HORIZONTAL;
    batch.draw(*t, static_cast<float>(_secondLightPosition.x - sx), static_cast<float>(_secondLightPosition.y - sy), 0, 0,
               -1, -1, _color, a, farFlip);
}

void EnergyBeamEntity::destroy() {
    // Done at once, so the lights leave the world with the beam even while something still holds
    // the object.
    unregisterLights();
    ColliderEntity::destroy();
}

}  // namespace tessaly
