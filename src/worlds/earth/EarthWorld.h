#pragma once
#include <memory>
#include <string>
#include <vector>

#include "animation/SimpleAnimation.h"
#include "graphics/AtlasManager.h"
#include "utils/Point.h"
#include "worlds/World.h"

namespace tessaly {

class AtlasDecoding;
class Background;
class Cloud;
class FireLightEffect;
class FlyShip;
class SmallFlyShip;
class SoundEffect;
class SoundVector;
class Stars;

// What the clock last set for the natural light, the frame's clear colour and the sky.
// Colours are 0xRRGGBB.
struct EarthSky {
    uint32_t naturalColor = 0xFFFFFF;
    double naturalLightness = 1;
    // Black until the first pre-sunrise after a game started.
    uint32_t clearColor = 0;
    uint32_t skyLeftTopColor = 0, skyRightTopColor = 0, skyLeftBottomColor = 0, skyRightBottomColor = 0;
    double skyLeftTopAlpha = 0, skyRightTopAlpha = 0, skyLeftBottomAlpha = 0, skyRightBottomAlpha = 0;
    double nightSkyAlpha = 0;
    double starsAlpha = 0;
    uint32_t sunColor = 0xFFFFFF;
    double sunScale = 1;
    uint32_t moonColor = 0xFFFFFF;
    double moonScale = 1;
    double planetDayAlpha = 0;
    double planetNightLeftTopAlpha = 0, planetNightRightTopAlpha = 0, planetNightLeftBottomAlpha = 0,
           planetNightRightBottomAlpha = 0;
    uint32_t planetMaskLeftTopColor = 0, planetMaskRightTopColor = 0, planetMaskLeftBottomColor = 0,
             planetMaskRightBottomColor = 0;
    // Where the mask's top and bottom lie in the sky gradient, 0 at the top, 1 at the bottom.
    double planetMaskTopProgress = 0, planetMaskBottomProgress = 0;
    // View pixels of the centres.
    Point sunPosition, moonPosition;
};

// The volume shares of the planet's ambience by depth and time, each 0 to 1.
struct AmbientShares {
    double day = 0, night = 0, cave = 0, deep = 0;
    double caveMusic() const { return (cave + deep) / 2; }
};

// The planet: the one concrete world. It adds the clock and calendar with the sky they colour,
// the ambient sound, the spawn table, the natural wall that a hammered-out wall leaves, the
// default spawn point and the glowing core along the bottom.
class EarthWorld final : public World {
public:
    static constexpr int SKY_BORDER_TILE_Y = 70;
    static constexpr int MINUTE_TO_GAME_TIME = 1000;
    static constexpr int HOURS_TO_GAME_TIME = 60000;
    static constexpr int MAX_TIME = 24 * HOURS_TO_GAME_TIME;
    // Pieces of the core strip across the view: ceil(view width / 128) + 1.
    static inline int CORE_TILES = 8;

    // Depths of the ambience, in world pixels.
    static constexpr double CAVE_SOUND_BORDER = (70 - 5) * 32;
    static constexpr double CAVE_SOUND_DISTANCE = 15 * 32;
    static constexpr double DEEP_CAVE_SOUND_BORDER = 400 * 32;
    static constexpr double DEEP_CAVE_SOUND_DISTANCE = 10 * 32;

    EarthWorld();
    ~EarthWorld() override;

    int skyBorderTileX() const override { return SKY_BORDER_TILE_Y; }
    int maxGameTime() const override { return MAX_TIME; }
    void UpdateResolution() override;
    // Does nothing for a world that was never initialised.
    void dispose() override;
    void init() override;
    // Starts decoding the planet's own pictures on threads of their own, so that init finds them
    // ready instead of decoding them in its frame.
    void decodeAtlasesAhead();
    bool readyToInit() const override;
    // A new planet starts at 08:00 on day 1 of month 1 of year 1.
    void create() override;
    void prepareToGame() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void renderBackground(SpriteBatch& batch) override;
    bool isDefaultSpawnPoint() const override;
    void setDefaultSpawnPlayer() override;
    void setWallBedrock(int x, int y) override;

    void resetClouds();
    // 08:00 up to 19:00.
    bool isDay() const;
    // After 22:00, or midnight up to and including 05:00.
    bool isNight() const;

    const EarthSky& sky() const { return _sky; }
    const KeptBand& keptSky() const { return _keptSky; }
    // The tint of clouds, landscape and hulls: the natural light scaled by its lightness.
    uint32_t skyTint() const;
    // The shares at a depth (world pixels of the player's centre) and game time.
    static AmbientShares ambientShares(double y, int gameTime);
    // The seven loops, in the order they were registered; empty before init.
    std::vector<const SoundEffect*> ambientLoops() const;
    bool morningCallPending() const { return _cockSoundNeedPlay; }
    bool nightCallPending() const { return _wolfSoundNeedPlay; }
    double coreLightness() const;
    const Stars* stars() const { return _stars.get(); }
    const std::vector<std::unique_ptr<Background>>& backgrounds() const { return _backgrounds; }
    const std::vector<std::unique_ptr<Cloud>>& backClouds() const { return _backClouds; }
    const std::vector<std::unique_ptr<Cloud>>& clouds() const { return _clouds; }
    int coreFrame() const { return _coreAnimation.currentFrame(); }
    MobsSpawner* mobsSpawner() const { return _mobsSpawner.get(); }

    std::unique_ptr<FlyShip> flyShip;
    std::unique_ptr<SmallFlyShip> smallFlyShip;

    // The stored block of the file; the atmospheric effects keep them.
    int creepyVoiceDay = 0;
    int creepyVoiceIndex = 0;
    int monsterMonth = 0;
    int underMonsterDay = 0;

protected:
    void createSpawnList() override;
    void saveAdditional_v1(platform::ByteBuffer& output) const override;
    void loadAdditional_v1(platform::ByteBuffer& input) override;

private:
    static constexpr int WORLD_VERSION = 1;
    static constexpr int CORE_SIZE = 128;

    void updateGameTime(int ms);
    void updateSunPosition(int t);
    void updateMoon(int t);
    void updatePlanetMask();
    void pushNaturalLight();
    void setClearColor(uint32_t color);
    void updateCalls();
    void updateAmbientSound();
    void playGeneralSurfaceSound(const SoundVector& list, double volume = 1);
    void playSpecialSurfaceSound(const SoundVector& list, double volume = 1);
    void playGeneralCaveSound(const SoundVector& list, double volume = 1);
    void playSpecialCaveSound(const SoundVector& list, double volume = 1);
    void playAt(const SoundVector& list, int leftFrom, int leftTo, int rightFrom, int rightTo, int yFrom, int yTo,
                double volume);
    bool coreInView() const;
    void loadSkyPictures();
    void disposeSounds();

    bool _initialised = false;
    std::vector<std::string> _createdAtlases;
    std::unique_ptr<AtlasDecoding> _decodingAtlases;
    EarthSky _sky;
    // The opaque gradient above the rows the strips and the ground cover.
    KeptBand _keptSky;
    bool _cockSoundNeedPlay = false;
    bool _wolfSoundNeedPlay = false;
    int _prevScreenX = 0;
    SimpleAnimation _coreAnimation;
    std::unique_ptr<FireLightEffect> _coreLightEffect;
    std::unique_ptr<Stars> _stars;
    std::shared_ptr<Texture2D> _skyTexture, _nightSkyTexture, _sunTexture, _moonTexture, _planetDayTexture,
        _planetNightTexture, _planetMaskTexture;
    // Whether the gradient and the night sky are opaque wherever they are drawn.
    bool _skyOpaque = false, _nightSkyOpaque = false;
    std::shared_ptr<const FrameList> _coreTextures;
    std::shared_ptr<const FrameList> _backgroundTextures;
    std::shared_ptr<SoundEffect> _daySoundEffect, _nightSoundEffect, _caveSoundEffect, _deepCaveSoundEffect,
        _dayMusicSoundEffect, _nightMusicSoundEffect, _caveMusicSoundEffect;
    Point _sunOrigin, _moonOrigin;
    Point _planetPosition{500, 50};
    std::vector<std::unique_ptr<Background>> _backgrounds;
    std::vector<std::unique_ptr<Cloud>> _backClouds;
    std::vector<std::unique_ptr<Cloud>> _clouds;
};

}  // namespace tessaly
