#pragma once
// STAND-IN: replaced by the lighting subsystem (lighting/LightManager.h, lighting/Lighting.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utils/Point.h"
#include "worlds/Tile.h"

namespace tessaly {
namespace platform {
class Worker;
}

// A steady light of a radius in tiles, a colour 0xRRGGBB and a lightness 0-1. The kinds that
// flicker, pulse, mix or fade come with lighting.
class LightEffect {  // STAND-IN
public:
    LightEffect(int lightRadius = 0, uint32_t lightColor = 0, double lightLightness = 0)
        : radius(lightRadius), color(lightColor), lightness(lightLightness) {}
    virtual ~LightEffect() = default;
    // A new light of the same kind and parameters at a tile, following nothing.
    virtual std::unique_ptr<LightEffect> clone(int tileX = 0, int tileY = 0) const {
        auto copy = std::make_unique<LightEffect>(*this);
        copy->x = tileX;
        copy->y = tileY;
        copy->target = nullptr;
        return copy;
    }
    // One light update, once per drawn frame.
    virtual void update() {}
    LightEffect& setPosition(int tileX, int tileY) {
        x = tileX;
        y = tileY;
        return *this;
    }
    // Follows the world point (pixels) from the next light update; the point must outlive the
    // registration.
    LightEffect& setTarget(const Point* point) {
        target = point;
        return *this;
    }

    int radius;
    uint32_t color;
    double lightness;
    int x = 0;
    int y = 0;
    const Point* target = nullptr;
    // A light that ended by itself is dropped at the next update.
    bool alive = true;
};

// Rises from 0 by `speed` per light update to its highest lightness, falls back to 0 and ends.
class FlashLightEffect : public LightEffect {  // STAND-IN
public:
    FlashLightEffect(int lightRadius, uint32_t lightColor, double maxLightness, double lightSpeed)
        : LightEffect(lightRadius, lightColor, 0), highest(maxLightness), speed(lightSpeed) {}
    void update() override;
    double highest;
    double speed;
    bool falling = false;
};

class Lighting {  // STAND-IN
public:
    virtual ~Lighting() = default;
    virtual void updateVariables(int /*width*/, int /*height*/) {}
};

class LightManager {  // STAND-IN
public:
    virtual ~LightManager() = default;
    virtual void initWorker(platform::Worker& /*worker*/) {}
    // Moves each light that follows a point to that point's tile, updates it, drops the ended.
    virtual void update(int ms);
    virtual void clear() { _lights.clear(); }
    // The light window follows the view: its size in tiles plus two on every side.
    virtual void updateVariables(int width, int height) {
        LIGHT_TILES_WIDTH = (width + 31) / 32 + 4;
        LIGHT_TILES_HEIGHT = (height + 31) / 32 + 4;
        result.assign(size_t(LIGHT_TILES_WIDTH) * size_t(LIGHT_TILES_HEIGHT) * 4, 0xFF);
    }
    // The tile's tint, 0xFFRRGGBB, clamped into the light window.
    virtual uint32_t getLight(int /*tileX*/, int /*tileY*/) const { return 0xFFFFFFFF; }
    // The tile's own copy of its block's light, made at the first request.
    virtual LightEffect* getTileLightEffect(int /*x*/, int /*y*/) { return nullptr; }
    // Forgets the light the tile's block had.
    virtual void removeTileLightEffect(Tile& tile) { tile.blockLightEffect = nullptr; }
    // Keeps the light until it ends or is removed; answers it.
    virtual LightEffect* addEffect(std::unique_ptr<LightEffect> light) {
        _lights.push_back(std::move(light));
        return _lights.back().get();
    }
    // Forgets a light it keeps; nothing for any other.
    virtual void removeEffect(const LightEffect* light) {
        for (auto it = _lights.begin(); it != _lights.end(); ++it) {
            if (it->get() != light) continue;
            _lights.erase(it);
            return;
        }
    }
    const std::vector<std::unique_ptr<LightEffect>>& lights() const { return _lights; }
    Lighting* _lighting = nullptr;

    // The light field: a window of colours 0xFFRRGGBB, big-endian, row after row; view tile
    // (tileX, tileY) is window cell (offsetLightX, offsetLightY). Until lighting exists it stays
    // full bright.
    static inline int LIGHT_TILES_WIDTH = 29;
    static inline int LIGHT_TILES_HEIGHT = 24;
    std::vector<uint8_t> result = std::vector<uint8_t>(size_t(LIGHT_TILES_WIDTH) * size_t(LIGHT_TILES_HEIGHT) * 4, 0xFF);
    int offsetLightX = 2;
    int offsetLightY = 2;
    // Every tile holding magma glows with these.
    uint32_t magmaColor = 0;
    int magmaRadius = 0;
    double magmaLightness = 0;
    // The sky light that open tiles spread (the planet's clock sets it) and the light of the
    // planet core's tiles.
    int naturalRadius = 0;
    uint32_t naturalColor = 0xFFFFFF;
    double naturalLightness = 1;
    int coreRadius = 0;
    uint32_t coreColor = 0;
    double coreLightness = 0;

private:
    std::vector<std::unique_ptr<LightEffect>> _lights;
};

}  // namespace tessaly
