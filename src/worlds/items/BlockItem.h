#pragma once
#include <map>
#include <memory>
#include <vector>

#include "worlds/Item.h"
#include "worlds/Direction.h"
#include "worlds/InteractData.h"

namespace tessaly {

class Block;
class CreatureEntity;
class TileEntity;

// The item that places, tests and removes a block object. It keeps no state of any placed
// object: every operation is told the tile and, where it needs it, the tile's block data.
// Tiles are inside the grid: callers (the controller's reach, generation) keep them there.
class BlockItem : public Item {
public:
    static constexpr int BEG_BLOCKS_ITEMS_ID = 256;
    static inline const std::vector<int> DEFAULT_ACCEPTED_DIRECTIONS = {Direction::UP, Direction::DOWN, Direction::LEFT,
                                                                         Direction::RIGHT};

    // Item id n + 256. Binds the block back to this item unless n is -1 (a placement template
    // of the generators) or there is no block.
    explicit BlockItem(int n, Block* block = nullptr);

    // Asks the objects on the four neighbours (left, right, above, below) to re-test their
    // support, reading each tile when its turn comes. A re-test that removes an object notifies
    // in turn; those tiles join one work list that the outermost call drains, so a collapse of
    // any height runs in a loop rather than down the call stack.
    static void notifyNearestBlocks(int x, int y);
    // Asks the object on one tile to re-test, through the same work list.
    static void notifyTile(int x, int y);

    int defaultDirection() const { return acceptedDirections.front(); }
    virtual bool canInteract(int x, int y, int data, CreatureEntity* creature);
    virtual InteractData getInteractData(int x, int y, int data, CreatureEntity* creature);
    virtual void interact(int x, int y, int data, CreatureEntity* creature);
    virtual void endInteract(int x, int y, int data, CreatureEntity* creature);
    // With (x, y) as the object's origin.
    virtual bool canPlace(int x, int y);
    // Re-tests the support and removes the object (with its drop) only when it is gone.
    virtual void checkPlaced(int x, int y, int data);
    virtual void setItem(int x, int y);
    // Takes the whole object out whichever of its tiles is named, dropping its yield when asked.
    // A tile that no longer holds this item's object is left alone: a second call drops nothing.
    virtual void removeItem(int x, int y, int data, bool drop = true);
    virtual bool canPlaceDir(int x, int y, int direction);
    virtual void setItemDir(int x, int y, int direction);
    virtual void showHitEffect(double px, double py);
    virtual void showDestroyEffect(double px, double py);
    BlockItem& setHitTexture(const std::string& name, bool glow = false);

    Block* block = nullptr;
    bool interactive = false;
    bool hasDirection = false;
    std::vector<int> mask;
    // One preview mask per facing; where a facing has one it replaces `mask`.
    std::map<int, std::vector<int>> directionMasks;
    int width = 1;
    int height = 1;
    std::vector<int> acceptedDirections = DEFAULT_ACCEPTED_DIRECTIONS;

    // The preview codes of the bounding rectangle for a facing: its own mask, else `mask`.
    const std::vector<int>& maskFor(int direction) const;

protected:
    // The tile lies in the grid and holds a block this item governs.
    bool holdsObject(int x, int y) const;
    // Clears the tiles of the width x height rectangle from (ox, oy) that hold this item's
    // blocks, columns outside and rows inside, and with drop leaves one of this item at the origin.
    void removeFootprint(int ox, int oy, bool drop);
    void dropBlockItem(int x, int y, const Block& droppedBlock, int data);
    // A neighbour inside the grid with a wall, a hard block or a tree trunk.
    bool hasBlockOnSide(int x, int y) const;
    void setMask(std::vector<int> values) { mask = std::move(values); }
    void setSize(int w, int h) {
        width = w;
        height = h;
    }

private:
    static void drainCascade();

    std::shared_ptr<Texture2D> _hitTexture;
    bool _hitTextureGlow = false;
};

}  // namespace tessaly
