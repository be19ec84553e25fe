#pragma once
#include <memory>

#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/active_items/ActiveItemInHand.h"

namespace tessaly {

class Effect;
class FireLightEffect;
class SoundEffect;
struct Texture2D;

// The hammer Gromon charges while held (the charge lives in the stack's item data, so it is
// saved and kept in the inventory) and, once full, the right button releases a holy blast that
// throws and hurts the holder's enemies around it.
class GromonActiveItem final : public ActiveItemInHand {
public:
    static constexpr int RECHARGE_COUNT = 20;
    static constexpr int ONE_RECHARGE_TIME = 100;
    static constexpr int HOLY_POWER = 6;
    static constexpr int HOLY_POWER_TIME = 1000;
    static constexpr int POWER_HAND_FRAME = 16;

    GromonActiveItem(CharacterEntity& character, ItemStackPtr stack);
    void added() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;
    bool canActivateSpecialAction() override;
    void activateSpecialAction() override;

    int charge() const;
    bool powerActive() const { return _holyPowerActive; }
    // The glow drawn over the hammer now: the bright one while the power acts, the plain one
    // once fully charged, else none.
    const Texture2D* glow() const;

private:
    void setCharge(int value);
    // Pushes and hurts the holder's enemies within power tiles of the tile's centre.
    void holyBlast(int tx, int ty, int power);

    int _rechargeTimer = 0;
    int _holyPowerTimer = 0;
    bool _holyPowerActive = false;
    std::shared_ptr<Texture2D> _lightTexture;
    std::shared_ptr<Texture2D> _superLightTexture;
};

// The axe Luminary: for as long as the right button is held it shines a holy light before its
// holder and, every half second, sets the zombies near it burning.
class LuminaryActiveItem final : public ActiveItemInHand {
public:
    static constexpr int HOLY_LIGHT_RADIUS = 6;
    static constexpr int PULSE_PERIOD = 500;
    static constexpr int POWER_HAND_FRAME = 17;
    static const FireLightEffect& LUMINARY_LIGHT_EFFECT();

    LuminaryActiveItem(CharacterEntity& character, ItemStackPtr stack);
    ~LuminaryActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;
    void activateSpecialAction() override;
    void endActivateSpecialAction() override;

    bool powerActive() const { return _holyPowerActive; }
    // The glow drawn over the axe now: the bright one while it shines.
    const Texture2D* glow() const;
    const FireLightEffect* light() const { return _holyLightEffect.get(); }
    const SoundEffect* sound() const { return _holySoundEffect.get(); }

private:
    void lightTile(int& x, int& y) const;
    void holyPulse(int x, int y);
    void clearEffects();

    int _holyPowerTimer = 0;
    bool _holyPowerActive = false;
    EffectHandle _holyEffect;
    LightRegistration<FireLightEffect> _holyLightEffect;
    std::shared_ptr<SoundEffect> _holySoundEffect;
    std::shared_ptr<Texture2D> _lightTexture;
    std::shared_ptr<Texture2D> _superLightTexture;
};

}  // namespace tessaly
