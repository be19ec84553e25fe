#pragma once
#include <memory>

#include "animation/SimpleAnimation.h"
#include "assets/Sound.h"
#include "graphics/AtlasManager.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/active_items/ActiveItemInHand.h"

namespace tessaly {

class Effect;
class PulsedLightEffect;
class SoundEffect;
struct Texture2D;

// The saw and the drill: an animated blade or bit with a glowing overlay held along the aiming
// arm, and a motor loop that runs for exactly as long as the behaviour lives.
class PoweredToolActiveItem : public ActiveItemInHand {
public:
    static constexpr int FRAME_TIME = 50;

    ~PoweredToolActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    const SoundEffect* motor() const { return _chainsowSound.get(); }
    // The frames of the item's two lists showing now; none once a list has run out of frames.
    const Texture2D* bladeFrame() const;
    const Texture2D* lightFrame() const;

protected:
    PoweredToolActiveItem(CharacterEntity& character, ItemStackPtr stack, const Sound& motor);

private:
    bool _torchOn = false;
    std::shared_ptr<const FrameList> _torchFrames;
    std::shared_ptr<const FrameList> _torchFramesLight;
    std::shared_ptr<SoundEffect> _chainsowSound;
    SimpleAnimation _torchAnim{FRAME_TIME};
    SimpleAnimation _torchAnimLight{FRAME_TIME};
};

class SawActiveItem final : public PoweredToolActiveItem {
public:
    SawActiveItem(CharacterEntity& character, ItemStackPtr stack);
};

class DrillActiveItem final : public PoweredToolActiveItem {
public:
    DrillActiveItem(CharacterEntity& character, ItemStackPtr stack);
};

// After each shot the flame thrower shows a jet of fire from the muzzle toward the pointer, with
// a pulsing light and a burst sound, for 15 steps; only the player's does.
class FlameThrowerActiveItem final : public ActiveItemInHand {
public:
    static constexpr int JET_STEPS = 15;
    static constexpr int SOUND_DELAY = 5;
    // The jet's pulsing light.
    static const PulsedLightEffect& JET_LIGHT_EFFECT();

    using ActiveItemInHand::ActiveItemInHand;
    ~FlameThrowerActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;
    // Told by the controller of every flame shot.
    void activateSpecialAction() override { shot = JET_STEPS; }

    int shot = 0;
    bool burning() const { return _hornOn; }
    const Effect* jet() const { return _hornEffect.get(); }
    const PulsedLightEffect* light() const { return _hornLightEffect.get(); }
    int soundDelay() const { return _hornSoundDelay; }

private:
    void putOut();

    bool _enabled = true;
    bool _hornOn = false;
    EffectHandle _hornEffect;
    bool _torchOn = false;
    LightRegistration<PulsedLightEffect> _hornLightEffect;
    int _hornSoundDelay = 0;
};

// The bagpipes hold the hand in the playing pose and tilt the bag with the head.
class BagpipesActiveItem final : public ActiveItemInHand {
public:
    static constexpr int BAGPIPES_IN_HAND_FRAME = 19;
    static constexpr double HEAD_TILT = 0.05;
    static constexpr double FEMALE_TILT = -12;

    using ActiveItemInHand::ActiveItemInHand;
    void added() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    double bagRotation() const;
    const Texture2D* bag() const { return _bagTexture.get(); }

private:
    std::shared_ptr<Texture2D> _bagTexture;
};

}  // namespace tessaly
