#pragma once
#include <array>
#include <memory>
#include <vector>

#include "animation/SimpleTween.h"
#include "graphics/AtlasManager.h"
#include "lighting/LightManager.h"
#include "utils/Point.h"
#include "worlds/ItemStack.h"
#include "worlds/active_items/ActiveItemInHand.h"
#include "worlds/entities/CharacterAnimation.h"
#include "worlds/entities/CharacterLayers.h"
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
class CharacterEntity : public CreatureEntity, public CharacterAnimation {
public:
    static constexpr int BODY_WIDTH = 28;
    static constexpr int BODY_HEIGHT = 60;
    static constexpr int FRAME_WIDTH = 50;
    static constexpr int FRAME_HEIGHT = 80;
    static constexpr int FRAME_OFFSET_X = -11;
    static constexpr int FRAME_OFFSET_Y = -20;

    static constexpr int HAND_DAMAGE = Item::HAND_DAMAGE;
    static constexpr int HAND_KNOCKBACK = 1;
    static constexpr double HAND_DAMAGE_RADIUS = Item::HAND_DAMAGE_RADIUS;
    static constexpr double HAND_CRIT = Item::HAND_CRIT;
    static constexpr double LAND_DISTANCE = 96;

    static constexpr int BASE_HEALTH = 100;
    static constexpr int HEALTH_PER_LEVEL = 20;
    static constexpr int MAX_HEALTH_LIMIT = 250;
    static constexpr double BASE_MOVE_SPEED = 1.4;
    static constexpr int MAX_JUMP_HEIGHT = 4;

    // Per frame: where the near hand is (frame pixels), the held item's angle while the hand is
    // free, and how far the upper body sits above its lowest place (4 is lowest).
    static constexpr std::array<Point, FRAMES_COUNT> MALE_HAND_POSITIONS = {{
        {15, 69}, {28, 62}, {27, 64}, {25, 67}, {23, 66}, {18, 66}, {15, 65}, {13, 63}, {11, 65}, {13, 65},
        {16, 68}, {19, 67}, {22, 65}, {24, 64}, {26, 62}, {13, 40}, {31, 45}, {34, 57}, {29, 66}, {13, 65}}};
    static constexpr std::array<Point, FRAMES_COUNT> FEMALE_HAND_POSITIONS = {{
        {18, 69}, {29, 61}, {27, 63}, {24, 65}, {22, 65}, {20, 64}, {17, 62}, {14, 61}, {12, 62}, {15, 63},
        {18, 65}, {20, 64}, {23, 63}, {26, 61}, {28, 59}, {14, 40}, {31, 44}, {34, 56}, {30, 64}, {16, 65}}};
    static constexpr std::array<double, FRAMES_COUNT> ITEM_ROTATIONS = {
        50, 0, 5, 10, 20, 25, 35, 50, 60, 55, 50, 35, 25, 20, 10, 0, 0, 10, 0, 60};
    static constexpr std::array<int, FRAMES_COUNT> BODY_POSITIONS = {
        4, 2, 3, 4, 3, 2, 1, 0, 2, 3, 4, 3, 2, 1, 0, 4, 4, 4, 4, 4};

    // Firearms and powered tools: held out along the arm toward the pointer.
    static bool isGunPoseItem(const Item* item);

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
    // Head and arm angles toward the pointer, set by the step for the drawing.
    double headDegrees = 0;
    double armDegrees = 0;
    // Degrees the bare hand shakes by while the bagpipes play.
    double handShake = 0;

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
    // Where the head and arm look, the gun pose's facing and the bagpipes' shake, for the drawing.
    void updateAim();
    // Drops the behaviour and puts the equipment lights out.
    void clearItemsEffects();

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
    CharacterLayers _layers;

private:
    void swapItemInHand();
    // The hand and walk animation of one step, then where the head and arm look.
    void stepAnimation(int ms);
    Hindrance hindrance() const;
    // The glow alpha of a pulse, as its tween stands.
    double pulseAlpha(CharacterLayers::Pulse pulse) const;
    void updateBubbles();
    void updateEquipmentLights();
    void updateGlowTweens(int ms);
    void playLandSound();
    // Wanted by the equipment alone while no cosmetic piece is worn, else by the cosmetic pieces
    // when the equipment does not grant it.
    bool wantsEquipmentLight(int ability) const;
    void setLight(LightRegistration<LightEffect>& light, bool wanted, const PulsedLightEffect& templateLight);
    bool hasModifierAnywhere(int ability) const;

    LightRegistration<LightEffect> _fireIronLightEffect;
    LightRegistration<LightEffect> _anaptaniumLightEffect;
    LightRegistration<LightEffect> _potionLightEffect;
    bool _prevOnGround = false;
    double _prevFallDistance = 0;
    int _delayPlayHitSound = 0;
};

}  // namespace tessaly
