#pragma once
#include <array>
#include <memory>
#include <vector>

#include "animation/SimpleTween.h"
#include "graphics/AtlasManager.h"
#include "utils/Point.h"
#include "worlds/ItemStack.h"
#include "worlds/active_items/ActiveItemInHand.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

class CharacterInventory;
class LightEffect;
class PulsedLightEffect;

// Where the drawing puts the hand sprite within the character frame; the drawing's own record.
struct RenderBodyInfo final {
    Point originHand;
    Point positionHand;
};

// The human body the player steers: a 28 x 60 creature with a gender and looks, driven by a
// character inventory (not owned) whose hand slot, armour and modifiers decide what it holds,
// how fast it moves, what protects it and which equipment lights shine. It owns the behaviour of
// the held item. Every picture is a 50 x 80 frame whose top-left lies 11 px left of and 20 px
// above the body box.
class CharacterEntity : public CreatureEntity {
public:
    static constexpr int BODY_WIDTH = 28;
    static constexpr int BODY_HEIGHT = 60;
    static constexpr int FRAME_WIDTH = 50;
    static constexpr int FRAME_HEIGHT = 80;
    static constexpr int FRAME_OFFSET_X = -11;
    static constexpr int FRAME_OFFSET_Y = -20;

    static constexpr int HAND_SPEED = 10;
    static constexpr int HAND_DAMAGE = 1;
    static constexpr int HAND_KNOCKBACK = 1;
    static constexpr double HAND_DAMAGE_RADIUS = 0.3;
    static constexpr double HAND_CRIT = 0.01;
    static constexpr double LAND_DISTANCE = 96;

    static constexpr int BEGIN_ANIM_POSITION = 0;
    static constexpr int MIDDLE_ANIM_POSITION = 1;
    static constexpr int END_ANIM_POSITION = 2;

    static constexpr int IDLE_FRAME = 0;
    static constexpr int BEGIN_WALK_FRAME = 1;
    static constexpr int END_WALK_FRAME = 14;
    static constexpr int BEGIN_ITEM_FRAME = 15;
    static constexpr int DROP_ITEM_FRAME = 17;
    static constexpr int FLY_FRAME = 19;
    static constexpr int END_ITEM_CAGE_FRAME = 19;

    static constexpr int BASE_HEALTH = 100;
    static constexpr int HEALTH_PER_LEVEL = 20;
    static constexpr int MAX_HEALTH_LIMIT = 250;
    static constexpr double BASE_MOVE_SPEED = 1.4;
    static constexpr int MAX_JUMP_HEIGHT = 4;

    // True while the bagpipes music plays; the drawing shakes the hand.
    static inline bool guitarIsPlaying = false;

    static const PulsedLightEffect& FIRE_IRON_LIGHT_EFFECT();
    static const PulsedLightEffect& ANAPTANIUM_LIGHT_EFFECT();
    static const PulsedLightEffect& POTION_LIGHT_EFFECT();

    CharacterEntity();
    ~CharacterEntity() override;

    // --- statistics, read afresh from level, buffs and equipment ---
    // Reading it also lowers health to it.
    int maxHealth() const override;
    double moveSpeed() const override;
    double jumpPower() const override;

    std::shared_ptr<void> getIcon() override;
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    void death() override;
    void destroy() override;
    // A web never holds a character whose equipment gives the fire-iron light: it burns.
    bool addBuff(Buff& buff, int seconds) override;
    // Nothing at all while the equipment protects from explosions.
    void explosionDamage(int damage) override;

    // Must come before the first step, drawing or read of a statistic.
    void setInventory(CharacterInventory* value) { inventory = value; }
    // Picks the six own frame sequences for the current gender and looks.
    void initHairAndHeadTextures();
    // Alive again at full health, facing right, the hand to be looked at anew.
    void reset();
    void burnWeb();
    // The next step makes the held item's behaviour again.
    void resetItemInHand();
    void setHandDirection(int side) { handDirection = side; }

    // --- hand animation starts ---
    void handAnimation(int animationType = 0, int lengthSteps = 0);
    void handShootAnimation(double targetX, double targetY);
    void dropItemAnimation();
    void feedPetAnimation();

    bool gender = true;  // true for male
    int hairIndex = 0;
    int headIndex = 0;
    int hairColorIndex = 0;
    CharacterInventory* inventory = nullptr;
    const Item* itemInHand = nullptr;
    // The stack object in the hand slot when last looked at; compared by identity.
    ItemStackPtr currentItemStack;
    std::unique_ptr<ActiveItemInHand> activeItemInHand;
    double flameLenght = 0;
    // Angles of the last drawn frame.
    double headDegrees = 0;
    double armDegrees = 0;
    double recoil = 0;
    bool handBusy = false;
    int handDirection = 0;
    int animPosition = 0;
    int bodyFrame = 0;
    int handFrame = 0;

    const int headDegreesMax = 28;
    const int headDegreesMin = -28;
    const int maleLenghtArm = 15;
    const int femaleLenghtArm = 14;
    const Point maleCenterHandRotation{18, 55};
    const Point femaleCenterHandRotation{20, 53};

protected:
    void causeDamage(int damage) override;
    Effect* createHitEffect() override;
    std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int frameIndex, bool special) override;
    virtual void updateCharacter(int ms);
    // Drops the behaviour and puts the equipment lights out.
    void clearItemsEffects();

    // --- animation state, advanced by the animation step ---
    int _handAnimType = 0;
    int _frameRateBodyAnim = 0;
    int _timerBodyAnim = 0;
    int _frameRateHandAnim = 0;
    int _timerHandAnim = 0;
    int _handAnimHalfDuration = 0;
    int _timerHandAnimDuration = 0;
    int _begHandFrame = 0;
    int _endHandFrame = 0;
    double _itemInHandRotation = 0;
    double _itemRotationSpeed = 0;

    std::shared_ptr<const FrameList> _hairFrames;
    std::shared_ptr<const FrameList> _headFrames;
    std::shared_ptr<const FrameList> _bodyFrames;
    std::shared_ptr<const FrameList> _handFrames;
    std::shared_ptr<const FrameList> _legsFrames;
    std::shared_ptr<const FrameList> _partsFrames;

    SimpleTween _zartaneHelmetTween;
    SimpleTween _obsidianHelmetTween;
    SimpleTween _techoItemsTween;
    SimpleTween _goldItemsTween;
    SimpleTween _anaptaniumItemsTween;

    RenderItemInfo _renderItemInfo;
    RenderBodyInfo _renderBodyInfo;

private:
    void swapItemInHand();
    // The hand and walk animation of one step.
    void updateAnimation(int ms);
    void updateBubbles();
    void updateEquipmentLights();
    void updateGlowTweens(int ms);
    void playLandSound();
    // Wanted by the equipment alone while no cosmetic piece is worn, else by the cosmetic pieces
    // when the equipment does not grant it.
    bool wantsEquipmentLight(int ability) const;
    void setLight(LightEffect*& light, bool wanted, const PulsedLightEffect& templateLight);
    void removeLight(LightEffect*& light);
    bool hasModifierAnywhere(int ability) const;

    LightEffect* _fireIronLightEffect = nullptr;
    LightEffect* _anaptaniumLightEffect = nullptr;
    LightEffect* _potionLightEffect = nullptr;
    bool _prevOnGround = false;
    double _prevFallDistance = 0;
    int _delayPlayHitSound = 0;
};

}  // namespace tessaly
