#pragma once
// The objects that only adorn the world: pictures, posters and a television on walls; garlands;
// banners, a throne, a statue, arms racks and a techno television; Christmas trees, bouquets, a
// candlestick, a lighthouse lamp and an aquarium that may also stand on tables; and three that
// only generation places: stalactites, the crystal of life and the crashed ship. Each keeps its
// tile's column and row in its data, so any tile leads back to the whole object.
#include "worlds/items/blocks/base/FootprintItem.h"

namespace tessaly {

// --- on walls ---

// Every wall picture: one to a stack, hung on walls behind all its tiles.
class PictureItem : public FootprintItem<OnWallsBlockItem> {
protected:
    PictureItem(int n, Block* itemBlock, int w, int h) : FootprintItem(n, itemBlock, w, h, 1) {}
};
class SmallPictureItem final : public PictureItem {
public:
    SmallPictureItem(int n, Block* itemBlock) : PictureItem(n, itemBlock, 1, 1) {}
};
class MediumPictureItem final : public PictureItem {
public:
    MediumPictureItem(int n, Block* itemBlock) : PictureItem(n, itemBlock, 2, 2) {}
};
// The three big kinds draw from one list of pictures.
class BigPictureItem : public PictureItem {
protected:
    using PictureItem::PictureItem;
};
class BigHorPictureItem final : public BigPictureItem {
public:
    BigHorPictureItem(int n, Block* itemBlock) : BigPictureItem(n, itemBlock, 3, 2) {}
};
class BigVerPictureItem final : public BigPictureItem {
public:
    BigVerPictureItem(int n, Block* itemBlock) : BigPictureItem(n, itemBlock, 2, 3) {}
};
class VeryBigPictureItem final : public BigPictureItem {
public:
    VeryBigPictureItem(int n, Block* itemBlock) : BigPictureItem(n, itemBlock, 4, 3) {}
};
class TvForWallItem final : public FootprintItem<OnWallsBlockItem> {
public:
    TvForWallItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 2, 1) {}
};
class PosterItem final : public FootprintItem<OnWallsBlockItem> {
public:
    PosterItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 1, 2, 1) {}
};

// Coloured lights on a wall. Using one moves it to its next light program from the first frame.
class GarlandsItem final : public OnWallBlockItem {
public:
    static constexpr int PROGRAMS = 4;
    static constexpr int PROGRAM_SHIFT = 5;

    GarlandsItem(int n, Block* itemBlock);
    void interact(int x, int y, int data, CreatureEntity* creature) override;
    static int program(int data) { return (data >> PROGRAM_SHIFT) & 3; }
};

// --- on a row of support blocks ---

class ThroneItem final : public FootprintItem<OnHardsBlockItem> {
public:
    ThroneItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 3, 1) {}
};
class HeroStatueItem final : public FootprintItem<OnHardsBlockItem> {
public:
    HeroStatueItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 4, 1) {}
};
// A weapon rack two or three tiles high.
class ArmsRacksItem final : public FootprintItem<OnHardsBlockItem> {
public:
    ArmsRacksItem(int n, Block* itemBlock, int height) : FootprintItem(n, itemBlock, 2, height, 1), rackHeight(height) {}

    const int rackHeight;
};

// Faces left or right: its tiles keep column + 2 x facing in bits 0-1, so the right-facing
// columns read 2 and 3.
class TechnoTVItem final : public FootprintItem<OnHardsBlockItem> {
public:
    TechnoTVItem(int n, Block* itemBlock);
    void setItem(int x, int y) override { setItemDir(x, y, Direction::LEFT); }
    void setItemDir(int x, int y, int direction) override;

protected:
    int getX(int data) const override {
        const int column = data & 3;
        return column >= 2 ? column - 2 : column;
    }
};

// The crashed ship beside the first spawn point: placed only by generation, and nothing ever
// takes it out through its item.
class SpaceShipItem final : public FootprintItem<OnHardsBlockItem, PartOffsets::Wide> {
public:
    SpaceShipItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 6, 5, 50) {}
    bool canPlace(int, int) override { return true; }
    // Leaves the six corner cells the hull does not cover as they are.
    void setItem(int x, int y) override;
    void removeItem(int, int, int, bool = true) override {}
    // Whether the hull covers cell (column, row).
    static bool covers(int column, int row);
};

// --- on support blocks or tables ---

class ChristmasTreeItem final : public FootprintItem<OnHardsOrTableItem> {
public:
    ChristmasTreeItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 3, 1) {}
};
class BigChristmasTreeItem final : public FootprintItem<OnHardsOrTableItem, PartOffsets::Tall> {
public:
    BigChristmasTreeItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 2, 3, 1) {}
};
class BigBouquetItem final : public FootprintItem<OnHardsOrTableItem> {
public:
    BigBouquetItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 1, 2, 10) {}
};
class LighthouseLampItem final : public FootprintItem<OnHardsOrTableItem, PartOffsets::Tall> {
public:
    LighthouseLampItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 3, 3, 1) {}
};
class BigCandlestickItem final : public FootprintItem<OnHardsOrTableItem> {
public:
    BigCandlestickItem(int n, Block* itemBlock) : FootprintItem(n, itemBlock, 1, 2, 1) {}
};
class BouquetItem final : public OnHardOrTableItem {
public:
    BouquetItem(int n, Block* itemBlock) : OnHardOrTableItem(n, itemBlock) { maxStackSize = 10; }
};
// The block animates its fish in bits 4-7.
class AquariumItem final : public OnHardOrTableItem {
public:
    AquariumItem(int n, Block* itemBlock) : OnHardOrTableItem(n, itemBlock) {
        maxStackSize = 1;
        setMask({1});
    }
};

// --- rules of their own ---

// 1 x 3, hanging from the wall behind its top tile or from a hanging support above it; its lower
// tiles need nothing. Each tile keeps its row in bits 0-1.
class BannerItem final : public BlockItem {
public:
    static constexpr int HEIGHT = 3;

    BannerItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    // The whole banner, one banner at its top tile with drop.
    void removeItem(int x, int y, int data, bool drop = true) override;

private:
    static bool hung(int x, int top);
};

// 1 x 2 under a hard ceiling: bit 0 the part (0 top, 1 tip), bits 6-7 one of four looks. It
// vanishes with its ceiling and never drops anything.
class StalactiteItem final : public BlockItem {
public:
    StalactiteItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
};

// The crystal over its foundation, both bound to this item. Only the structure templates place
// it and neither block is ever mined, so placing it from the hand is refused and removal is a
// no-op.
class CrystalLifeItem final : public BlockItem {
public:
    CrystalLifeItem(int n, Block* itemBlock);
    bool canPlace(int, int) override { return false; }
    void checkPlaced(int, int, int) override {}
    void setItem(int x, int y) override;
    void removeItem(int, int, int, bool = true) override {}
};

}  // namespace tessaly
