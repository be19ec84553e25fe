/*
 * Turns drawings made of text rows into changes of the world. A layout is given a legend that
 * binds symbols to items or callbacks; generate then walks the cells and applies the matching
 * entries, while remove and removeWall use only the shape. The walks share eachCell, which handles
 * mirroring and skips untouched cells. TemplateLayers runs several layouts over one spot in a
 * fixed order.
 */
#include "worlds/generators/TilesTemplate.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/generators/Generator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/WallItem.h"

namespace tessaly {

namespace {
// Symbols stand at even positions with a separator between them, so a row of 17 characters is 17 /
// 2 + 1 = 9 cells wide and a lone symbol is 1.
int widthOf(const std::vector<std::string>& rows) {
    if (rows.empty() || rows.front().empty()) throw std::invalid_argument("a layout needs at least one symbol");
    for (const auto& row : rows)
        if (row.size() != rows.front().size()) throw std::invalid_argument("the rows of a layout differ in length");
    return static_cast<int>(rows.front().size() / 2 + 1);
}
}  // namespace

// Members are initialised in the order of their declaration, so width and height must be declared
// ahead of _rows, whose initialiser moves the rows away.
TilesTemplate::TilesTemplate(std::vector<std::string> rows)
    : width(widthOf(rows)), height(static_cast<int>(rows.size())), _rows(std::move(rows)) {}

// Without chances each item gets 1.0, which makes the first one win.
TilesTemplate& TilesTemplate::registerItems(const std::string& symbols, std::vector<Item*> items,
                                            std::vector<double> probabilities) {
    if (probabilities.empty()) probabilities.assign(items.size(), 1.0);
    if (probabilities.size() != items.size())
        throw std::invalid_argument("a legend entry needs one chance per item");
    _legend.push_back({symbols, std::move(items), std::move(probabilities), nullptr});
    return *this;
}

TilesTemplate& TilesTemplate::registerItem(const std::string& symbols, Item* item, double probability) {
    return registerItems(symbols, {item}, {probability});
}

TilesTemplate& TilesTemplate::registerFunc(const std::string& symbols, Callback callback) {
    _legend.push_back({symbols, {}, {}, std::move(callback)});
    return *this;
}

TilesTemplate& TilesTemplate::setCanPlaceTileCallback(CanPlaceCallback callback) {
    _canPlace = std::move(callback);
    return *this;
}

// In a mirrored layout 9 wide, cell 0 reads column 8, the character at index 16.
char TilesTemplate::symbolAt(int c, int r, bool mirrored) const {
    const int column = mirrored ? width - 1 - c : c;
    return _rows.at(static_cast<size_t>(r)).at(static_cast<size_t>(2 * column));
}

// A visitor that returns false ends the whole walk, not just the row.
template <class Visit>
void TilesTemplate::eachCell(int x, int y, bool mirrored, Visit visit) const {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char symbol = symbolAt(c, r, mirrored);
            if (symbol == UNTOUCHED) continue;
            if (!visit(x + c, y + r, symbol)) return;
        }
}

void TilesTemplate::checkInside(int x, int y, const World& world) const {
    if (!world.inside(x, y) || !world.inside(x + width - 1, y + height - 1))
        throw GenerationError("layout of " + std::to_string(width) + " x " + std::to_string(height) + " at (" +
                              std::to_string(x) + ", " + std::to_string(y) + ") leaves the grid");
}

// Every legend entry that holds the symbol is applied, in the order of registration, so one symbol
// can place a wall and then a block. A symbol without an entry changes nothing.
void TilesTemplate::generate(int x, int y, World& world, bool mirrored) const {
    checkInside(x, y, world);
    eachCell(x, y, mirrored, [&](int tx, int ty, char symbol) {
        for (const Command& command : _legend)
            if (command.symbols.find(symbol) != std::string::npos) apply(command, tx, ty, symbol, world, mirrored);
        return true;
    });
}

void TilesTemplate::apply(const Command& command, int tx, int ty, char symbol, World& world, bool mirrored) const {
    if (command.callback) {
        command.callback(tx, ty, mirrored);
        return;
    }
    Item* chosen = nullptr;
    // Each item gets its own draw and the first success wins. Chances {0.5, 0.5} therefore give
    // 50% the first, 25% the second and 25% nothing.
    for (size_t i = 0; i < command.items.size(); ++i)
        if (Random::probability() < command.probabilities[i]) {
            chosen = command.items[i];
            break;
        }
    if (!chosen) return;
    if (auto* wallItem = dynamic_cast<WallItem*>(chosen)) {
        if (wallItem->wall) world.setWall(tx, ty, *wallItem->wall);
    } else if (auto* blockItem = dynamic_cast<BlockItem*>(chosen)) {
        // A symbol marks the object's left tile in the drawing, which becomes its right tile when
        // mirrored. An object 2 wide at tx = 20 is then set from column 19.
        const int ox = mirrored ? tx - (blockItem->width - 1) : tx;
        // A wide or tall object must fit in the grid as a whole: its item writes every tile.
        if (!world.inside(ox, ty) || !world.inside(ox + blockItem->width - 1, ty + blockItem->height - 1))
            throw GenerationError("an object of a layout at (" + std::to_string(ox) + ", " + std::to_string(ty) +
                                  ") leaves the grid");
        blockItem->setItem(ox, ty);
        // This has to follow setItem, since it changes the block data of the plate that was just
        // placed.
        if (std::strchr(UPPER_PLATE_SYMBOLS, symbol)) {
            Tile& t = world.tileAt(tx, ty);
            t.setBlockData(PlateBlock::setTop(t.blockData()));
        }
    } else if (chosen == Item::BUCKET_WITH_WATER) {
        world.setLiquid(tx, ty, Liquids::WATER_ID);
    } else if (chosen == Item::BUCKET_WITH_MAGMA) {
        world.setLiquid(tx, ty, Liquids::MAGMA_ID);
    }
}

// Ends at the first cell the callback refuses. A layout without a callback, or with no cell to
// visit, can be placed. The cells are not tested against the grid here.
bool TilesTemplate::canPlace(int x, int y, World& /*world*/, bool mirrored) const {
    if (!_canPlace) return true;
    bool result = true;
    eachCell(x, y, mirrored, [&](int tx, int ty, char symbol) {
        result = _canPlace(tx, ty, symbol);
        return result;
    });
    return result;
}

void TilesTemplate::remove(int x, int y, World& world, bool mirrored) const {
    checkInside(x, y, world);
    eachCell(x, y, mirrored, [&](int tx, int ty, char) {
        Tile& t = world.tileAt(tx, ty);
        // A block with an item is taken away through that item, which is handed the tile's block
        // data; others go through the world directly.
        if (t.blockId() != 0) {
            if (const Block* block = Block::byId(t.blockId()); block && block->item)
                block->item->removeItem(tx, ty, t.blockData(), false);
            else
                world.removeBlock(tx, ty, block);
        }
        // The tile is fetched again after the removal. Its liquid is cleared even where there was
        // no block, while the background wall stays.
        Tile& after = world.tileAt(tx, ty);
        after.setLiquidId(0);
        after.setLiquidState(0);
        after.setLiquidTimeCounter(0);
        return true;
    });
}

void TilesTemplate::removeWall(int x, int y, World& world, bool mirrored) const {
    checkInside(x, y, world);
    eachCell(x, y, mirrored, [&](int tx, int ty, char) {
        if (const Wall* wall = world.wallAt(tx, ty)) world.removeWall(tx, ty, wall);
        return true;
    });
}

// Only the checker can make this return false, and it runs before the first change. Clearing comes
// before building, or it would take the new blocks away, and walls, blocks and top follow in that
// order so that later layers go over earlier ones. A null layer is skipped.
bool TemplateLayers::stamp(int x, int y, World& world, bool mirrored) const {
    if (checker && !checker->canPlace(x, y, world, mirrored)) return false;
    if (cleaner) cleaner->remove(x, y, world, mirrored);
    if (cleanerWalls) cleanerWalls->removeWall(x, y, world, mirrored);
    for (const TilesTemplate* layer : {walls, blocks, top})
        if (layer) layer->generate(x, y, world, mirrored);
    return true;
}

}  // namespace tessaly
