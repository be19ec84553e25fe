/*
 * Turns the data byte of furniture tiles into a sheet cell, mostly through one shared template.
 * The item that places an object gives each tile its part number, initBlockData in the base
 * returns that byte unchanged, and setTexturePosition later decodes it, so writer and decoder must
 * agree on the bits. The classes fall into three groups: those that inherit the part grid, those
 * that override the decoding, and those on plain KeptDataBlock whose data picks no cell here. The
 * block objects hold no state per tile; whatever differs between two tiles of a kind has to be in
 * their data.
 */
#pragma once
// Furniture and other objects over several tiles: every tile holds the object's block id and
// says in its data which part it is, which way the object faces or how it is mounted. The block
// items write that data; these classes keep it and turn it into the tile's cell of the sheet.
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// Part grid: bits 0-1 the part's column, bits 2 and up its row; the cell is that column and row.
// A facing is folded into the column (a right-facing copy beside the left-facing one) or into
// the row (below it), which the data already holds.
template <int ROW_MASK>
class PartGridBlock : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    // Both coordinates are written, so nothing of the caller's earlier cell survives. Data 6
    // (binary 00110) gives column 2, row 1 under either mask. Data 22 (binary 10110) has row bits
    // 5: WideRowGridBlock draws row 5, while SmallGridBlock keeps 5 & 3 and draws row 1.
    void setTexturePosition(int data, TextureCell& cell) const override {
        // Two bits allow columns 0 to 3, which the parts and a copy folded in beside them must
        // share. An object two tiles wide with both facings fills them: 0-1 for one side, 2-3 for
        // the other.
        cell.x = data & 3;
        // Bits above the mask are dropped without notice: mask 3 ignores bits 4-7 and mask 7
        // ignores bits 5-7. A row past the limit therefore wraps to the top of the sheet instead
        // of failing.
        cell.y = (data >> 2) & ROW_MASK;
    }
};
using SmallGridBlock = PartGridBlock<3>;
// Objects of more than four rows of data (facing folded into the row, or tall sheets).
using WideRowGridBlock = PartGridBlock<7>;

// It shares its decoding with the other small grids and adds only a default material, yet stays a
// type of its own, so a dynamic_cast can tell it from them.
class BurnerBlock final : public SmallGridBlock {
public:
    // Since material has a default, an id alone is enough to build the block; explicit stops a
    // bare int from turning into one by conversion.
    explicit BurnerBlock(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

// The inherited constructor has no default material, so the creating code must name one. The same
// holds for the other classes here that only pull in their base's constructors.
class ChandelierBlock final : public SmallGridBlock {
public:
    using SmallGridBlock::SmallGridBlock;
};

class WorkshopBlock final : public SmallGridBlock {
public:
    explicit WorkshopBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

class ArmsRacksBlock final : public SmallGridBlock {
public:
    explicit ArmsRacksBlock(int id, int material = Material::IRON) : SmallGridBlock(id, material) {}
};

class PosterBlock final : public SmallGridBlock {
public:
    explicit PosterBlock(int id, int material = Material::CLOTH) : SmallGridBlock(id, material) {}
};

class BookOfMemoriesBlock final : public SmallGridBlock {
public:
    explicit BookOfMemoriesBlock(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

// Uses the same bits as BookOfMemoriesBlock, so equal data gives equal cell coordinates in both;
// only the block's id and type tell the two halves apart.
class BookOfMemoriesPart2Block final : public SmallGridBlock {
public:
    explicit BookOfMemoriesPart2Block(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

class MechanicalGuardBlock final : public SmallGridBlock {
public:
    explicit MechanicalGuardBlock(int id, int material = Material::IRON) : SmallGridBlock(id, material) {}
};

class BigCandelstickBlock final : public SmallGridBlock {
public:
    explicit BigCandelstickBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

class PetHomeBlock final : public SmallGridBlock {
public:
    explicit PetHomeBlock(int id, int material = Material::CLOTH) : SmallGridBlock(id, material) {}
};

class BigBouquetBlock final : public SmallGridBlock {
public:
    explicit BigBouquetBlock(int id, int material = Material::PLANT) : SmallGridBlock(id, material) {}
};

class GargoyleBlock final : public SmallGridBlock {
public:
    explicit GargoyleBlock(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

class HeroStatueBlock final : public SmallGridBlock {
public:
    explicit HeroStatueBlock(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

class ThroneBlock final : public SmallGridBlock {
public:
    explicit ThroneBlock(int id, int material = Material::STONE) : SmallGridBlock(id, material) {}
};

class TechnoWorkbenchBlock final : public SmallGridBlock {
public:
    explicit TechnoWorkbenchBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

class ShopBlock final : public SmallGridBlock {
public:
    explicit ShopBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

// Limited to rows 0-3, unlike BigChristmasTreeBlock, which reads one more row bit. Data written
// for one is not interchangeable with the other once bit 4 is set.
class ChristmasTreeBlock final : public SmallGridBlock {
public:
    explicit ChristmasTreeBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

class BigWebBlock final : public SmallGridBlock {
public:
    explicit BigWebBlock(int id, int material = Material::CLOTH) : SmallGridBlock(id, material) {}
};

class TvForWallBlock final : public SmallGridBlock {
public:
    explicit TvForWallBlock(int id, int material = Material::GLASS) : SmallGridBlock(id, material) {}
};

class BookcaseBlock final : public SmallGridBlock {
public:
    explicit BookcaseBlock(int id, int material = Material::WOOD) : SmallGridBlock(id, material) {}
};

class ChickenHouseBlock final : public SmallGridBlock {
public:
    using SmallGridBlock::SmallGridBlock;
};

class TechnoTVBlock final : public SmallGridBlock {
public:
    using SmallGridBlock::SmallGridBlock;
};

class SofaBlock final : public SmallGridBlock {
public:
    using SmallGridBlock::SmallGridBlock;
};

// Needs the three row bits: data 16 is column 0, row 4 here, but would fall back to row 0 if the
// base were SmallGridBlock.
class LighthouseBlock final : public WideRowGridBlock {
public:
    explicit LighthouseBlock(int id, int material = Material::GLASS) : WideRowGridBlock(id, material) {}
};

class BigChristmasTreeBlock final : public WideRowGridBlock {
public:
    explicit BigChristmasTreeBlock(int id, int material = Material::WOOD) : WideRowGridBlock(id, material) {}
};

// Bit 4 belongs to the row here as well, so it is not free for another flag; bits 5-7 are stored
// but do not affect the cell.
class BedBigBlock final : public WideRowGridBlock {
public:
    using WideRowGridBlock::WideRowGridBlock;
};

// Pictures: the small ones always show their one cell, the others are part grids. The class
// sets its strength itself.
class PictureBlock final : public SmallGridBlock {
public:
    // The size flag comes third. PictureBlock(id, true) compiles, but true becomes material 1 and
    // small stays false, so a small picture has to be given its material explicitly.
    PictureBlock(int id, int material = Material::WOOD, bool small = false);
};

// Layouts of their own.
class BedBlock final : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    // Only the data comes in, with no tile position or world, so the cell has to follow from what
    // the placing code stored in this tile. That goes for the other overrides below too.
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class ChairBlock final : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Its data selects a cell, unlike that of TreasureChestBlock, which rests on plain KeptDataBlock.
class ChestBlock final : public SpecialTextureBlock {
public:
    explicit ChestBlock(int id, int material = Material::WOOD) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Does not take part in the shared grid as HeroStatueBlock does, so grid data must not be assumed
// for it.
class StatueBlock final : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class TableBlock final : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// WorkshopBlock and TechnoWorkbenchBlock read the part grid; this one has its own decoding, so the
// three layouts cannot be swapped.
class WorkbenchBlock final : public SpecialTextureBlock {
public:
    explicit WorkbenchBlock(int id, int material = Material::WOOD) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class BookShadowsBlock final : public SpecialTextureBlock {
public:
    explicit BookShadowsBlock(int id, int material = Material::STONE) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class BannerBlock final : public SpecialTextureBlock {
public:
    explicit BannerBlock(int id, int material = Material::CLOTH) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class SpaceShipBlock final : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class MarkerBlock final : public SpecialTextureBlock {
public:
    explicit MarkerBlock(int id, int material = Material::WOOD) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class LampBlock final : public SpecialTextureBlock {
public:
    explicit LampBlock(int id, int material = Material::IRON) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class SlugEggsBlock final : public SpecialTextureBlock {
public:
    explicit SlugEggsBlock(int id, int material = Material::ORGANIC) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class StalactiteBlock final : public SpecialTextureBlock {
public:
    explicit StalactiteBlock(int id, int material = Material::STONE) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

class SlugColumnBlock final : public SpecialTextureBlock {
public:
    explicit SlugColumnBlock(int id, int material = Material::ORGANIC) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// One fixed picture, always set with data 0: the data stays 0 and the variant rule draws cell
// (0, 0).
class CoreBlock final : public KeptDataBlock {
public:
    // The base leaves usedSpecialTexture alone and stores data as given. Placing code must
    // therefore really pass 0, since no step here would reset another value.
    explicit CoreBlock(int id, int material = Material::STONE) : KeptDataBlock(id, material) {}
};

class TotemBlock final : public KeptDataBlock {
public:
    explicit TotemBlock(int id, int material = Material::WOOD) : KeptDataBlock(id, material) {}
};

class AnvilBlock final : public KeptDataBlock {
public:
    explicit AnvilBlock(int id, int material = Material::BRONZE) : KeptDataBlock(id, material) {}
};

class PillarBlock final : public KeptDataBlock {
public:
    using KeptDataBlock::KeptDataBlock;
};

// One tile with one picture, where BigBouquetBlock spreads over a part grid; the two share only
// their default material.
class BouquetBlock final : public KeptDataBlock {
public:
    explicit BouquetBlock(int id, int material = Material::PLANT) : KeptDataBlock(id, material) {}
};

class CandelabrumBlock final : public KeptDataBlock {
public:
    explicit CandelabrumBlock(int id, int material = Material::BRONZE) : KeptDataBlock(id, material) {}
};

class TreasureChestBlock final : public KeptDataBlock {
public:
    explicit TreasureChestBlock(int id, int material = Material::DIAMOND) : KeptDataBlock(id, material) {}
};

class GargoylePedestalBlock final : public KeptDataBlock {
public:
    explicit GargoylePedestalBlock(int id, int material = Material::STONE) : KeptDataBlock(id, material) {}
};

}  // namespace tessaly
