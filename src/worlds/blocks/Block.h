#pragma once
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GameComponent.h"
#include "worlds/blocks/Material.h"

namespace tessaly {

class BlockItem;
class Item;
class LightEffect;
class SoundVector;
struct Texture2D;
struct Tile;

// The cell of a block's sheet that a tile draws, in cells (33 pixels: 32 and a gutter).
struct TextureCell {
    int x = 0;
    int y = 0;
};

// One kind of block and, through BLOCKS, the catalogue of every kind. Tiles hold only ids and
// eight bits of data; one object serves every tile of its kind, and a subclass gives a kind its
// behaviour through the virtual operations.
class Block : public GameComponent {
public:
    static constexpr double UNBREAKABLE = std::numeric_limits<double>::max();
    static constexpr int SLOTS = 256;

    // Registers itself in BLOCKS[id]; an id outside the table throws std::out_of_range.
    explicit Block(int id, int material = Material::NONE);
    // A block that goes takes its slot with it, so BLOCKS never points at a freed row.
    ~Block() override;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The data a tile keeps when this block is set: bits 0-5 as given, a random variant 0-3 in
    // bits 6-7. Kinds that use all eight bits return the data unchanged.
    virtual int initBlockData(int data) const;
    // Only called when usedSpecialTexture is set; the cell arrives as (0, 0).
    virtual void setTexturePosition(int data, TextureCell& cell) const;
    virtual void update(int x, int y, Tile& tile);
    virtual void updateAnimation(int x, int y, Tile& tile);
    // Drops are numbered from 1; the base yields its own item once.
    virtual Item* getDroppedItem(int data, int index = 0) const;
    virtual int getDroppedItemCount(int data) const;
    // One item may bind several blocks (a door binds its closed and opened block).
    virtual void setItem(BlockItem* value);
    virtual bool isUnbreakable() const;
    // Whether a block may be placed against a tile of this one with this data, though it is
    // neither hard nor a wall (a tree's trunk).
    virtual bool holdsPlacedBeside(int /*data*/) const { return false; }

    // The sheet cell a tile with this data draws: the kind's own rule, else the variant column.
    TextureCell textureCell(int data) const;

    const int id;
    const int material;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Texture2D> lightTexture;
    BlockItem* item = nullptr;
    double strength = 0;
    bool hard = false;
    bool solid = false;
    bool opaque = false;
    bool unstable = false;
    bool usedSpecialTexture = false;
    bool needUpdate = false;
    bool needUpdateAnimation = false;
    // The prototype every lit tile of this kind copies; never placed or animated itself.
    std::shared_ptr<const LightEffect> lightEffect;
    // Shared with every block of the same sound; null until the step sounds are assigned.
    const SoundVector* stepSounds = nullptr;

    // Indexed by id. Slot 0 and the ids without a row stay null, which every reader takes as
    // no block.
    static inline std::array<Block*, SLOTS> BLOCKS{};

    // The block of a tile's id, or null for 0, for an id without a row and for anything outside
    // the table (a damaged file may hold any id).
    static Block* byId(int id) { return id > 0 && id < SLOTS ? BLOCKS[static_cast<size_t>(id)] : nullptr; }

    // Builds the catalogue anew (the rows of a previous build go first), binds the block items,
    // once built, to the new rows, then assigns the step sounds.
    static void staticInit();

#include "worlds/blocks/BlockRows.inc"

protected:
    Block& setStrength(double value);
    Block& setBlockUnbreakable();
    Block& setLightEffect(std::shared_ptr<const LightEffect> light);

    // Keeps a catalogue row for the rest of the run (or until the next staticInit).
    template <class T, class... Args>
    static T& addRow(Args&&... args) {
        auto row = std::make_unique<T>(std::forward<Args>(args)...);
        T& kept = *row;
        _rows.push_back(std::move(row));
        return kept;
    }
    static void clearRows();
    static void staticInitStepSounds();

private:
    static inline std::vector<std::unique_ptr<Block>> _rows;
};

}  // namespace tessaly
