#pragma once
#include <memory>
#include <vector>

#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "worlds/active_items/ActiveItemInHand.h"
#include "utils/Signal.h"

namespace tessaly {

class CreatureEntity;
class Effect;
class PlayerEntity;
class PulsedLightEffect;
class World;
struct Texture2D;

// The boss pointers: while the player holds them they keep the tiles where living, active,
// aggressive boss spawners wait, stream particles from the hand toward the nearest one within
// range and beat a heartbeat that quickens as the player closes in. The list is rebuilt only
// when a boss enters or leaves the world or the player's level rises.
class BossPointerActiveItem : public ActiveItemInHand {
public:
    static constexpr int DISTANCE_FOR_HORN_FAST = 30;
    static constexpr int TORCH_IN_HAND_FRAME = 17;
    static constexpr int HEARTBEAT_BASE = 300;
    static constexpr int HEARTBEAT_SPAN = 2500;

    ~BossPointerActiveItem() override;
    void added() override;
    void removed() override;
    void update(int ms) override;
    void renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) override;

    struct TilePoint {
        int x, y;
    };
    const std::vector<TilePoint>& targets() const { return _uniqueMobsPoints; }
    bool pointerOn() const { return _hornOn; }
    int heartbeatDelay() const { return _hornSoundDelay; }
    const Effect* pointer() const { return _hornEffect.get(); }
    const PulsedLightEffect* light() const { return _hornLightEffect.get(); }
    const Texture2D* glow() const { return _hornLightTexture.get(); }

protected:
    struct Kind {
        int range;                      // tiles
        const EffectInfo* pointerEffect;
        double pointerRaise;            // pixels above the hand
        const PulsedLightEffect& (*light)();
        double rotationOffset;          // degrees added to the record's rotation
        bool candle;                    // the light is a candle, lit out of liquid, steady
    };
    BossPointerActiveItem(CharacterEntity& character, ItemStackPtr stack, const Kind& kind);

private:
    void findUniqueMobsPoints();
    void onCreature(CreatureEntity* creature);
    void onLevelUp(int level);
    void pointerOut();
    void candleOut();
    void lightCandle();
    void listen(bool on);
    // One step of the pointer and the heartbeat toward the nearest target.
    void point(int ms);

    const Kind _kind;
    bool _enabled = true;
    bool _hornOn = false;
    bool _torchOn = false;
    int _hornSoundDelay = 0;
    EffectHandle _hornEffect;
    LightRegistration<PulsedLightEffect> _hornLightEffect;
    std::shared_ptr<Texture2D> _hornLightTexture;
    std::vector<TilePoint> _uniqueMobsPoints;
    Connection _creatureAdded;
    Connection _creatureRemoved;
    Connection _levelUp;
};

// The gargoyle horn: range 160 tiles; its golden light pulses faster as the boss nears, and its
// tip glows in step.
class HornActiveItem final : public BossPointerActiveItem {
public:
    static constexpr int DISTANCE_FOR_HORN = 160;
    // The horn's golden pointer light.
    static const PulsedLightEffect& HORN_LIGHT_EFFECT();
    HornActiveItem(CharacterEntity& character, ItemStackPtr stack);
};

// The stick of shadow: a candle with a small steady light and a flame, out under liquid; its
// pointer reaches 660 tiles.
class StickActiveItem final : public BossPointerActiveItem {
public:
    static constexpr int DISTANCE_FOR_STICK = 660;
    // The candle's own small light.
    static const PulsedLightEffect& CANDLE_LIGHT_EFFECT();
    StickActiveItem(CharacterEntity& character, ItemStackPtr stack);
};

}  // namespace tessaly
