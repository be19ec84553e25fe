#pragma once
// The planet's ambient touches: three rare sounds, falling drops, stone dust, eyes in the dark,
// spiders on lit rock, and butterflies and glowworms over the grass. Each object is one slot
// that shows at most one instance at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/KeyframeAnimation.h"
#include "animation/SimpleAnimation.h"
#include "animation/SimpleTween.h"
#include "utils/Point.h"
#include "worlds/AtmoEffect.h"

namespace tessaly {

class EarthWorld;
struct EffectInfo;
struct Texture2D;
using AtmoFrames = std::vector<std::shared_ptr<Texture2D>>;

// The fifteen slots of the Earth, in the order the world offers them a chance.
std::vector<std::unique_ptr<AtmoEffect>> createEarthAtmoEffects();

// A distant cry over the surface, at most once a calendar month, in the night of its third day.
class MonsterAtmoEffect : public AtmoEffect {
public:
    MonsterAtmoEffect();
    void tryCreate() override;
};

// Something large under the ground, at most once on each even day.
class UnderMonsterAtmoEffect : public AtmoEffect {
public:
    UnderMonsterAtmoEffect();
    void tryCreate() override;
};

// Voices in turn, at most one per odd day, only where no magma and no glow but fire lights the
// view; the game dims every fire for a while after.
class CreepyVoiceAtmoEffect : public AtmoEffect {
public:
    static constexpr int VOICES = 3;
    CreepyVoiceAtmoEffect();
    void tryCreate() override;
};

// A drop forming under a cave ceiling, then falling until it lands or sinks into liquid.
class BlobAtmoEffect : public AtmoEffect {
public:
    static constexpr double FALL_SPEED = 5;
    static constexpr int RISE_FRAME_MS = 100;

    void tryCreate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    virtual void splash();

    bool rising() const { return _rising; }
    const Point& position() const { return _position; }

protected:
    BlobAtmoEffect(int liquidId, const std::string& texture, const std::string& riseFrames, const EffectInfo& splashEffect,
                   bool lit, const AtmoBand& band);

    int _liquidId;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<const AtmoFrames> _riseFrames;
    const EffectInfo& _splashEffectInfo;
    bool _lit;
    bool _rising = false;
    SimpleAnimation _riseAnimation;
    Point _position;
    Point _risePosition;
    Point _velocity;
};

class WaterBlobAtmoEffect final : public BlobAtmoEffect {
public:
    WaterBlobAtmoEffect();
};

class MagmaBlobAtmoEffect final : public BlobAtmoEffect {
public:
    MagmaBlobAtmoEffect();
};

// A puff of dust from a stone ceiling over two empty, dry tiles.
class CrumbleAtmoEffect final : public AtmoEffect {
public:
    CrumbleAtmoEffect();
    void tryCreate() override;
};

// A pair of eyes that opens where no light at all reaches, blinks now and then, and closes
// when its time is up or light finds it.
class EyeAtmoEffect final : public AtmoEffect {
public:
    static constexpr int NONE_STATE = 0;
    static constexpr int OPEN_STATE = 1;
    static constexpr int CLOSE_STATE = 2;
    static constexpr int CLOSE_OPEN_STATE = 3;
    static constexpr int KEYFRAME_MS = 70;
    static constexpr double CHANCE_BLINK = 0.01;

    EyeAtmoEffect();
    void tryCreate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    int state() const { return _state; }
    int timerLife() const { return _timerLife; }

private:
    void setState(int state, const char* keyframes);

    int _tileX = 0;
    int _tileY = 0;
    int _state = NONE_STATE;
    int _timerLife = 0;
    Point _position;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<const AtmoFrames> _closeTextures;
    KeyframeAnimation _animation;
};

// A crawler on the face of lit solid rock that shows its frames once.
class BeetleAtmoEffect : public AtmoEffect {
public:
    static constexpr int FRAME_MS = 50;

    void tryCreate() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    int spriteEffect() const { return _spriteEffect; }

protected:
    BeetleAtmoEffect(const std::string& frames, uint32_t minLight, bool glowing, const AtmoBand& band);

    std::shared_ptr<const AtmoFrames> _frames;
    uint32_t _minLight;
    bool _glowing;
    int _tileX = 0;
    int _tileY = 0;
    Point _position;
    int _spriteEffect = 0;
    SimpleAnimation _animation;
};

class SpiderAtmoEffect final : public BeetleAtmoEffect {
public:
    SpiderAtmoEffect();
};

class FireSpiderAtmoEffect final : public BeetleAtmoEffect {
public:
    FireSpiderAtmoEffect();
};

// A small flier roaming above the grassland within half a view of where it appeared, turning
// away from hard blocks, plates and liquid.
class FlyBeetleAtmoEffect : public AtmoEffect {
public:
    static constexpr double SPEED = 1;
    static constexpr double ROTATION_SPEED = 1.5;
    static constexpr double FORCED_TURN = 90;
    static constexpr double FORCED_TURN_STEP = 6;
    static constexpr double SCALE_STEP = 0.006;
    static constexpr double MIN_SCALE = 0.1;
    static constexpr double CHANCE_NEW_TURN = 0.01;
    static constexpr int OUTSIDE_VIEW = 200;

    void tryCreate() override;
    void update(int ms) override;
    // Starts an instance at tile (c, r); a subclass tests its own condition first.
    virtual void create(int c, int r);

    const Point& position() const { return _position; }
    double scale() const { return _scale; }
    double rotation() const { return _rotation; }
    int timerLife() const { return _timerLife; }

protected:
    FlyBeetleAtmoEffect();

    int _tileX = 0;
    int _tileY = 0;
    double _scale = MIN_SCALE;
    double _maxScale = 1;
    int _timerLife = 0;
    double _rotation = 0;
    double _rotationInterrupt = 0;
    double _rotationVelocity = ROTATION_SPEED;
    Point _position;
    Point _nextPosition;
    Point _minPosition;
    Point _maxPosition;
    Point _origin;
};

// By day only.
class ButterflyAtmoEffect final : public FlyBeetleAtmoEffect {
public:
    ButterflyAtmoEffect();
    void create(int c, int r) override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

private:
    std::shared_ptr<const AtmoFrames> _frames;
    KeyframeAnimation _animation;
};

// By night, where it is dark enough; it fades away once light reaches where it appeared.
class GlowwormAtmoEffect final : public FlyBeetleAtmoEffect {
public:
    static constexpr uint32_t MAX_LIGHT = 0xFF333333;

    GlowwormAtmoEffect();
    void create(int c, int r) override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;

    double glow() const { return _glowTween.value; }

private:
    std::shared_ptr<Texture2D> _texture;
    SimpleTween _glowTween;
};

}  // namespace tessaly
