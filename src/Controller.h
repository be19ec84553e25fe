#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameComponent.h"
#include "worlds/ItemStack.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class ActiveItemInHand;
class ArrowEntity;
class ArrowItem;
class Block;
class BlockItem;
class CharacterInventory;
class CreatureEntity;
class GameItemsInteract;
class Item;
class IAiTarget;
class MobEntity;
class PlayerEntity;
class SpriteBatch;
class SoundChannelWrapper;
struct Texture2D;
struct Tile;
class Wall;
class WallItem;

// Turns the keyboard and mouse into the player's movement, the choice of the item in hand and
// the player's actions in the world, once per fixed step, before the world's own step. Every
// action on the held item waits for a free hand, so each swing, shot, placement and mining
// stroke lasts one hand animation. The left button's state machine is `_action`.
//
// The work is split by what a click does: this file's source holds the input, the hotbar, the
// reach, the cursor and the dispatch; ControllerBuild.cpp placing, mining, hammering and the
// preview; ControllerActions.cpp fighting, shooting, consuming and using.
class Controller : public GameComponent, public IDisposable {
public:
    static constexpr int MOUSE_AREA_RADIUS = 3;

    static constexpr int NONE_ACTION = 0;
    static constexpr int ATTACK_ACTION = 1;
    static constexpr int SHOOT_ACTION = 2;
    static constexpr int CONSUME_ACTION = 3;
    static constexpr int ACTIVATED_ACTION = 4;
    static constexpr int BUILD_ACTION = 5;
    static constexpr int DESTROY_WALL_ACTION = 6;
    static constexpr int END_DESTROY_WALL_ACTION = 7;
    static constexpr int DESTROY_BLOCK_ACTION = 8;
    static constexpr int END_DESTROY_BLOCK_ACTION = 9;
    static constexpr int BAGPIPES_ACTION = 10;
    static constexpr int FEED_PET_ACTION = 11;
    static constexpr int SPECIAL_TOOL_ACTION = 12;

    // What one finished mining stroke adds: power x factor x this.
    static constexpr double DESTROY_STEP = 0.35;
    static constexpr double DESTROY_WALL_STEP = 0.5;
    static constexpr double HAND_POWER_SOFT = 1;
    static constexpr double HAND_POWER_HARD = 0.6;

    // Takes the preview's marks and arrows from the "tiles" atlas when there is one.
    Controller();
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    void setInventory(CharacterInventory* value) { _inventory = value; }
    void setItemsInteract(GameItemsInteract* value) { _itemsInteract = value; }
    void setSelectedItemIndex(int index) { selectedItemIndex = index; }
    void reset();
    void update(int ms);
    // The placement preview, into the world's batch after the world is drawn.
    void render(SpriteBatch& batch);
    void resetCursor();
    void dispose() override;

    // --- the mining rule, plain numbers so the tables can be checked ---
    // The share of the power a stroke gets against a block of that strength.
    static double destroyFactor(double power, double strength);
    // The strokes a power needs to break a block of that strength; 0 when it never breaks.
    static int strokesToBreak(double power, double strength);
    static bool canMiningByHand(int material);
    static bool soundsSoft(int material);
    // The player's tile is its box's top-left corner; the reach is 3 tiles around it and one
    // row more below, for the tile under the feet.
    static bool inReach(double playerX, double playerY, int tileX, int tileY);

    bool canPlaceBlocks = true;
    bool canDestroyBlocks = true;
    bool mouseOnArea = false;
    Handle<CreatureEntity> creatureUnderCursor;
    Handle<CreatureEntity> selectedCreature;
    int selectedItemIndex = 0;

    // --- read by tests and the heads-up display ---
    int action() const { return _action; }
    double destroyCount() const { return _destroyCount; }
    double destroyPower() const { return _destroy; }
    const std::string& cursorInForce() const { return _prevCursor; }
    bool previewShown() const { return _hasExtendedItem; }
    bool previewPlaceable() const { return _canPlaceExtendedItem; }
    int previewDirection() const { return _blockItemDirection; }
    int previewX() const { return _extendedItemX; }
    int previewY() const { return _extendedItemY; }
    // The cell codes the preview draws for the item in hand at the chosen facing; empty for none.
    const std::vector<int>& previewMask() const;

private:
    // --- input, hotbar, dispatch (Controller.cpp) ---
    void checkMouseOnArea(int cx, int cy);
    void selectHotbarSlot();
    void findCreatureUnderCursor(double wx, double wy);
    void selectCursor(int cx, int cy, double wx, double wy);
    void putCursor(const std::string& name);
    void updateMovement();
    void setItemInHand();
    bool hasInteractWithWorld(int cx, int cy, double wx, double wy);
    void interactWithWorld(int cx, int cy, double wx, double wy);
    bool canUseItem(const ItemStack* stack);
    void updateItemInHand(int cx, int cy);
    bool sparesInvisibility() const;
    bool isLightItem(const Item* item) const;

    // --- placing, mining, hammering, preview (ControllerBuild.cpp) ---
    void trySetWall(int x, int y);
    void trySetBlock(int x, int y);
    // What every placement does after the world took the object.
    void placed(const Item& item);
    void tryDestroyWall(int x, int y);
    void tryDestroyBlock(int x, int y);
    // Digging or knocking at the tile begins from nothing.
    void startDestruction(int action, int x, int y);
    void updateDestroyWall(int x, int y);
    void updateDestroyBlock(int x, int y);
    bool canDestroyWall(int x, int y, const Wall& wall) const;
    bool canDestroyBlock(int x, int y, const Block& block, int blockData) const;
    void checkExtendedItem(bool rightReleaseUsed);
    void playPlaceSound();
    void playHitSound(int material);
    void playHitDestroySound(int material);
    void damageHeldItem();

    // --- fighting, shooting, consuming, using (ControllerActions.cpp) ---
    void tryAttack();
    void resolveAttackPhase(int phase);
    void throwFirework(int cx, int cy);
    void playBagpipes();
    void stopBagpipes();
    void tryShoot(int cx, int cy);
    void tryConsume();
    void useSpecialTool(int cx, int cy);
    void tryActivate();
    bool burnWeb();
    void startSpecialAction();
    void endSpecialAction();
    void feedPet(CreatureEntity& pet);
    bool isPet(const CreatureEntity* creature) const;
    // A stuck arrow the inventory can take, near the cursor's point; taken when asked.
    bool stuckArrowAt(double wx, double wy, bool take);
    // One sweep band of the current swing, by the hand animation's phase.
    void attack(int phase);
    bool inSight(const CreatureEntity& creature) const;
    // The player stands within the mob's own melee reach.
    bool canCreatureAttackPlayer(const CreatureEntity& mob, const IAiTarget& target) const;
    bool shootProjectile(std::unique_ptr<ArrowEntity> (*make)(double, double, double, ArrowItem*), int ammunition);

    double cursorWorldX() const;
    double cursorWorldY() const;

    CharacterInventory* _inventory = nullptr;
    GameItemsInteract* _itemsInteract = nullptr;
    std::string _prevCursor = "DEFAULT_CURSOR";
    int _action = NONE_ACTION;
    // Read empty once the world let the player go or its owner freed it, so that no teardown
    // order makes the controller reach a freed player.
    Handle<PlayerEntity> _player;
    const Item* _itemInHand = nullptr;
    ActiveItemInHand* _activeItemInHand = nullptr;
    bool _activeItemOn = false;
    const Item* _prevItemInHand = nullptr;
    ItemStackPtr _itemStackInHand;
    bool _someoneAttacked = false;
    const Item* _placedItem = nullptr;
    std::shared_ptr<SoundChannelWrapper> _bagpipesSoundChannel;

    double _destroy = 0;
    int _destroySpeed = 0;
    int _destroyAnimType = 0;
    Tile* _destructionTile = nullptr;
    const Wall* _destructionWall = nullptr;
    const WallItem* _destructionWallItem = nullptr;
    const Block* _destructionBlock = nullptr;
    BlockItem* _destructionBlockItem = nullptr;
    int _destructionPositionX = 0;
    int _destructionPositionY = 0;
    double _destroyCount = 0;

    int _prevAnimPosition = 0;
    // The current swing: its blow, its reach and band height in pixels, and whom it touched.
    int _damage = 0;
    double _crit = 0;
    int _knockback = 0;
    double _damageSize = 0;
    double _damageHeight = 0;
    Handle<CreatureEntity> _hurtCreature;
    Handle<CreatureEntity> _killedCreature;
    std::vector<Handle<CreatureEntity>> _attackedMobs;

    BlockItem* _extendedItem = nullptr;
    bool _hasExtendedItem = false;
    bool _canPlaceExtendedItem = false;
    int _blockItemDirection = 0;
    int _blockItemDirectionIndex = 0;
    std::vector<int> _blockAcceptedDirections;
    int _extendedItemX = 0;
    int _extendedItemY = 0;
    std::shared_ptr<Texture2D> _canPlaceTexture;
    std::shared_ptr<Texture2D> _canNotPlaceTexture;
    std::shared_ptr<Texture2D> _mouseSelectRightTexture;
    std::array<std::shared_ptr<Texture2D>, 4> _arrowsTextures;

    // The action of the dispatch before this one, for the invisibility rule.
    int _prevAction = NONE_ACTION;
    // A right release that an earlier stage of this step already used.
    bool _rightReleaseHandled = false;
};

}  // namespace tessaly
