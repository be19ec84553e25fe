#pragma once
#include <array>
#include <memory>

#include "animation/SimpleAnimation.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "worlds/active_items/ActiveItemInHand.h"

namespace tessaly {

class FireLightEffect;
class LightEffect;
class PulsedLightEffect;
struct Texture2D;

// The torch and the small torch: the light of their block follows the holder, and an animated
// flame is drawn in the hand; both go out and vanish under liquid.
class TorchActiveItem final : public ActiveItemInHand {
public:
    static constexpr int TORCH_IN_HAND_FRAME = 17;
    static constexpr int FRAME_TIME = 100;
    static constexpr std::array<double, 20> TORCH_ROTATIONS = {0, 30, 35, 40, 50, 55, 65, 80, 90, 85,
                                                                80, 65, 55, 50, 40, 0, 0, 10, 0, 90};

    using ActiveItemInHand::ActiveItemInHand;
    ~TorchActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    bool lit() const { return _torchOn; }
    int frame() const { return _torchAnim.currentFrame(); }
    const LightEffect* light() const { return _torchLightEffect.get(); }

private:
    void lightUp();
    void putOut();

    bool _torchOn = false;
    std::shared_ptr<const FrameList> _torchFrames;
    LightRegistration<LightEffect> _torchLightEffect;
    SimpleAnimation _torchAnim{FRAME_TIME};
};

// The lamp hangs from the hand, burns under water too, and swings to rest when its holder stops
// in the open.
class LampActiveItem final : public ActiveItemInHand {
public:
    static constexpr int LAMP_IN_HAND_FRAME = 17;
    static constexpr double SWING_END = 30;
    static constexpr double SWING_STEP = 0.1;
    static constexpr double SWING_AMPLITUDE = 0.4;
    static constexpr std::array<double, 20> LAMP_ROTATIONS = {0,  0,  3,  6,  9, 12, 15, 18, 21, 18,
                                                               15, 12, 9, 6, 3, 0,  0,  0,  0,  21};

    using ActiveItemInHand::ActiveItemInHand;
    ~LampActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    double swing() const { return _lampRotation; }
    const LightEffect* light() const { return _lampLightEffect.get(); }

private:
    double _lampRotation = 0;
    // Starts at its end: a lamp newly taken up hangs still until its holder first stops.
    double _lampRotationTime = SWING_END;
    LightRegistration<LightEffect> _lampLightEffect;
    std::shared_ptr<Texture2D> _lampTexture;
};

// The sword of the depths: a pulsing violet light and a glowing blade.
class SwordDepthsActiveItem final : public ActiveItemInHand {
public:
    static const PulsedLightEffect& FRIENDLY_LIGHT_EFFECT();

    using ActiveItemInHand::ActiveItemInHand;
    ~SwordDepthsActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    const PulsedLightEffect* light() const { return _friendlyLightEffect.get(); }
    const Texture2D* glow() const { return _swordLightTexture.get(); }

private:
    std::shared_ptr<Texture2D> _swordLightTexture;
    LightRegistration<PulsedLightEffect> _friendlyLightEffect;
};

// Registers in the slot a copy of the light's prototype that follows the point; answers it, or
// null without lighting.
template <class Kind, class Prototype>
Kind* followingCopy(LightRegistration<Kind>& slot, const Prototype& prototype, const Point& point) {
    if (!GameComponent::lighting) return nullptr;
    auto copy = std::static_pointer_cast<Kind>(prototype.clone());
    copy->setTarget(&point);
    return slot.attach(std::move(copy));
}

}  // namespace tessaly
