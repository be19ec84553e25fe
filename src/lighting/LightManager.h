#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "GameComponent.h"
#include "lighting/Lighting.h"
#include "lighting/effect/LightEffect.h"

namespace tessaly {

namespace platform {
class Worker;
}
struct Tile;

// The game's lighting service. Once per displayed frame it steps the registered lights, places
// the lights rectangle and the light window around the screen, packs the sky, magma and core
// parameters, one flag byte per tile and every light that can reach the window, runs the light
// field and makes the result current. Readers take `result` with the offsets, or getLight.
//
// Ownership: a registered light is shared with whoever registered it (the manager only keeps it
// while registered, so nothing it holds dangles after clear); a tile's cached light is the
// manager's, and the tile's reference is cleared whenever the manager drops it.
class LightManager : public GameComponent {
public:
    static constexpr int MIN_LIGHT_RADIUS = Lighting::MIN_LIGHT_RADIUS;
    static constexpr int MAX_LIGHT_RADIUS = Lighting::MAX_LIGHT_RADIUS;
    static constexpr int LIGHT_TILES_RADIUS = Lighting::LIGHT_TILES_RADIUS;
    static constexpr int NATURAL_SPECIAL_LIGHT_TYPE = Lighting::NATURAL_SPECIAL_LIGHT_TYPE;
    static constexpr int MAGMA_SPECIAL_LIGHT_TYPE = Lighting::MAGMA_SPECIAL_LIGHT_TYPE;
    static constexpr int CORE_SPECIAL_LIGHT_TYPE = Lighting::CORE_SPECIAL_LIGHT_TYPE;
    static constexpr int TIME_LIVE_TILES_EFFECTS = 10000;
    // The step a cached tile light takes per pass: one fixed step.
    static constexpr int TILE_EFFECT_STEP = 16;

    // The window and rectangle sizes, in cells, for the current view; readers of `result` index
    // it with them.
    static inline int LIGHT_TILES_WIDTH = 29;
    static inline int LIGHT_TILES_HEIGHT = 24;
    static inline int LIGHTS_RECT_WIDTH = 59;
    static inline int LIGHTS_RECT_HEIGHT = 54;

    LightManager();
    ~LightManager() override;
    LightManager(const LightManager&) = delete;
    LightManager& operator=(const LightManager&) = delete;

    // The view's new size in pixels: new buffers and a new computation of that size; the lights
    // and the special parameters carry over.
    virtual void updateVariables(int width, int height);
    // The light pass runs on the main thread, so the worker gets nothing.
    virtual void initWorker(platform::Worker& /*worker*/) {}
    // Drops every registered and cached light (clearing the current world's tile references to
    // the cached ones) and resets the fire factor.
    virtual void clear();
    // Once per displayed frame, after the fixed steps.
    virtual void update(int ms);

    // Registers a light; there is no duplicate test, a light added twice shines twice.
    void addEffect(std::shared_ptr<LightEffect> effect);
    // Forgets the first registration of this very light; nothing when there is none.
    void removeEffect(const LightEffect* effect);
    // The light of a world tile, 0xFFRRGGBB; a tile outside the window reads the nearest cell.
    virtual uint32_t getLight(int tileX, int tileY) const;
    // The tile's cached clone of its block's light, made on demand; none (logged once) for a
    // block without a light or a tile outside the world.
    virtual LightEffect* getTileLightEffect(int tileX, int tileY);
    // Forgets the tile's cached light.
    void removeTileLightEffect(Tile& tile);

    // The pass into result buffer 1 or 2, and its completion.
    void onCalculateChannel(int number);
    void onCompletedCalculate();

    // The result of the last completed pass: LIGHT_TILES_WIDTH x LIGHT_TILES_HEIGHT big-endian
    // 0xFFRRGGBB values, row-major; the screen's top-left tile is cell (offsetLightX, offsetLightY).
    const std::vector<uint8_t>& result() const { return *_result; }
    // For tests that lay a light field by hand.
    std::vector<uint8_t>& mutableResult() { return *_result; }
    int resultNumber() const { return _result == &_lightsResult1 ? 1 : 2; }
    int offsetLightX = LIGHT_TILES_RADIUS;
    int offsetLightY = LIGHT_TILES_RADIUS;

    int naturalRadius = 0;
    uint32_t naturalColor = 0xFFFFFF;
    double naturalLightness = 0;
    int magmaRadius = 0;
    uint32_t magmaColor = 0;
    double magmaLightness = 0;
    int coreRadius = 0;
    uint32_t coreColor = 0;
    double coreLightness = 0;
    // Weighs every fire light as it is packed; the running game's creepy effect lowers it.
    double fireLigthnessFactor = 1;

    std::unique_ptr<Lighting> _lighting;
    std::vector<std::shared_ptr<LightEffect>> effects;

    struct TilePos {
        int x = 0, y = 0;
    };
    // Of the last completed pass: the world tile at the rectangle's top-left cell and the
    // window's top-left cell inside the rectangle.
    TilePos lightsRectPos() const { return _lightsRectPos; }
    TilePos lightTilesPos() const { return _lightTilesPos; }
    const std::vector<std::shared_ptr<LightEffect>>& tilesEffects() const { return _tilesEffects; }
    // The light records of the last pass, 17 bytes each, and its flag bytes.
    const std::vector<uint8_t>& lightsInfo() const { return _lightsInfo; }
    const std::vector<uint8_t>& specialLightsInfo() const { return _specialLightsInfo; }

private:
    void createBuffers(int width, int height);
    void ageTileEffects(int ms);
    void stepEffects(int ms);
    void placeNextWindow();
    void setOffsetLight();
    void fillLightsInfo();
    bool reachesWindow(int x, int y, int radius) const;
    void writeLightEffect(const LightEffect& light, int x, int y);
    void forgetTileReference(const LightEffect& light);

    std::vector<uint8_t> _mainLightsInfo;
    std::vector<uint8_t> _specialLightsInfo;
    std::vector<uint8_t> _lightsInfo;
    std::vector<uint8_t> _lightsResult1;
    std::vector<uint8_t> _lightsResult2;
    std::vector<uint8_t>* _result = &_lightsResult1;
    bool _needCalculateLight = true;
    int _lightResultNumberForWorker = 2;
    int _timerLiveTilesEffects = 0;
    TilePos _lightsRectPos, _lightTilesPos, _nextLightsRectPos, _nextLightTilesPos;
    std::vector<std::shared_ptr<LightEffect>> _tilesEffects;
    bool _refusedTileLightLogged = false;

    // What the last computed pass read and wrote, so that a pass with the same inputs is a copy.
    struct LastPass {
        const Lighting* lighting = nullptr;
        std::array<int, 4> sizes{};  // the window's and the rectangle's
        std::vector<uint8_t> main, special, lights, result;
    };
    // Also makes the main info's key, in memory reused pass after pass.
    bool sameInputsAsLastPass();
    LastPass _lastPass;
    std::vector<uint8_t> _mainKey;
};

// A light its holder owns and keeps registered with the running light service. Releasing it, or
// the holder going, unregisters it, so the manager never steps a light whose target is gone.
// Without a light service it holds nothing.
template <class Kind>
class LightRegistration {
public:
    LightRegistration() = default;
    LightRegistration(const LightRegistration&) = delete;
    LightRegistration& operator=(const LightRegistration&) = delete;
    ~LightRegistration() { release(); }

    // Registers the light in place of the one held before; answers it, or null without lighting.
    Kind* attach(std::shared_ptr<Kind> light) {
        release();
        if (!light || !GameComponent::lighting) return nullptr;
        _light = std::move(light);
        _registered = _light.get();
        GameComponent::lighting->addEffect(_light);
        return _light.get();
    }
    void release() {
        if (!_light) return;
        if (GameComponent::lighting) GameComponent::lighting->removeEffect(_registered);
        _light.reset();
        _registered = nullptr;
    }
    Kind* get() const { return _light.get(); }
    Kind* operator->() const { return _light.get(); }
    explicit operator bool() const { return bool(_light); }

private:
    std::shared_ptr<Kind> _light;
    // The same light seen as its base, so that releasing needs no complete Kind.
    const LightEffect* _registered = nullptr;
};

}  // namespace tessaly
