#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/SimpleTween.h"
#include "graphics/AtlasManager.h"
#include "utils/Point.h"

namespace tessaly {

class SpriteBatch;

struct Star {
    const Texture2D* texture = nullptr;
    int x = 0;
    int y = 0;
    uint32_t color = 0xFFFFFF;
    double twinkle = 1;
    // Change of twinkle per step; the sign is the direction.
    double twinkleSpeed = 0;
    bool mixing = false;
    int mixingColorId = 0;
    double mixingProgress = 0;
};

// The night sky's stars: fixed stars that twinkle (one cycles its colour), two constellations,
// a meteor now and then and three stars that sparkle at random places. Positions are base pixels
// of an 800 x 640 view, except the meteor's and the sparkling stars', which are view pixels.
class Stars {
public:
    static constexpr uint32_t MIXING_COLOR = 0;
    static constexpr uint32_t WHITE_COLOR = 0xFFFFFF;
    static constexpr uint32_t RED_COLOR = 0x9F351D;
    static constexpr uint32_t YELOW_COLOR = 0xD78839;
    static constexpr uint32_t GREEN_COLOR = 0x277F2E;
    static constexpr double CHANCE_METEOR = 0.005;
    static constexpr int METEOR_SPEED = 16;

    explicit Stars(std::shared_ptr<const FrameList> textures);

    void createEarthStars();
    void update(int ms);
    void render(SpriteBatch& batch, double alpha) const;
    void addStar(const Texture2D* texture, int x, int y, uint32_t color, double twinkleStep, int constellation = -1);
    // Starts a fall from one view point to another.
    void launchMeteor(Point from, Point to);

    const std::vector<Star>& stars() const { return _stars; }
    const Star& meteor() const { return _meteor; }
    bool meteorFalling() const { return _meteorFalling; }
    const std::array<Star, 3>& sparkling() const { return _starsFlash; }

private:
    const Texture2D* frame(size_t index) const;
    void moveMeteor();
    static void placeSparkle(Star& star);

    Star _meteor;
    bool _meteorFalling = false;
    std::array<Star, 3> _starsFlash{};
    std::array<SimpleTween, 3> _starsFlashTweens{};
    std::vector<Star> _stars;
    std::vector<Point> _constellations;
    Point _meteorDestination;
    std::shared_ptr<const FrameList> _textures;
};

}  // namespace tessaly
