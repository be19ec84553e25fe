#pragma once
#include <memory>
#include <vector>

#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

class BlockItem;
class Wall;

// The gnome houses dug into the stone of the underground, one per call: small (the first storey
// alone), medium (and the second below it) or big (all three), each storey tested with its
// checker (the body all stone, nothing built on its border) before any is stamped. The members
// give their storeys and bind the shared callbacks into their legends.
class GnomeHouseGenerator : public StructureGenerator {
public:
    static constexpr int BEG_Y = 150;
    static constexpr int END_Y = 380;
    // Sites tried for one house before the pass gives up and the planet is built again.
    static constexpr int MAX_TRIES = 40000;

    struct Storey {
        explicit Storey(const std::vector<std::string>& checker, const std::vector<std::string>& cleaner,
                        const std::vector<std::string>& walls, const std::vector<std::string>& blocks,
                        const std::vector<std::string>& top)
            : checkerTemplate(checker), cleanerTemplate(cleaner), wallsTemplate(walls), blocksTemplate(blocks),
              topBlocksTemplate(top) {}
        LayoutLayer checkerTemplate;
        LayoutLayer cleanerTemplate;
        LayoutLayer wallsTemplate;
        LayoutLayer blocksTemplate;
        LayoutLayer topBlocksTemplate;
    };

    void reset() override { _smallHouseCount = _mediumHouseCount = _bigHouseCount = 0; }
    // Builds one house; throws once every total is reached.
    void generate() override;

    // The house of the next kind at (x, y), or nothing and false when a checker refuses it.
    bool addHouse(int x, int y, bool mirrored);
    bool onCanPlaceTile(int x, int y, char symbol) const;

    int smallHouseCount() const { return _smallHouseCount; }
    int mediumHouseCount() const { return _mediumHouseCount; }
    int bigHouseCount() const { return _bigHouseCount; }

protected:
    GnomeHouseGenerator(World& world, int smallTotal, int mediumTotal, int bigTotal, int secondOffset, int thirdOffset);

    // The storeys of the next house, top first; empty when every total is reached.
    virtual std::vector<const Storey*> storeysOfNextHouse() const = 0;
    virtual bool drawsMirror() const = 0;
    // By the kind of the next house: the first storey alone, with the second, or with both.
    std::vector<const Storey*> storeysByKind(const Storey& first, const Storey& second, const Storey& third) const;
    void bindChecker(Storey& storey);

    // The low hall and the big spider's hall under it that the spider-boss house and the
    // underground houses share, bound to this pass. The second storey's top row lies on the
    // first storey's lowest open row and its hatch opens the floor under it at column 8, the one
    // column bare in all three first storeys (mirrored too), so nothing standing there falls;
    // the third's top row lies on the second's floor.
    Storey stoneSecondStorey();
    Storey stoneThirdStorey();

    // The callbacks the legends bind.
    void addChest(int x, int y, bool supported);
    void addDoorAndChannel(int x, int y);
    // Two tiles high with its lower row at y, sideways from the door; `plug` sets three bricks
    // short of a construction tile it meets, else it clears the block over the open tile it
    // reaches.
    void addChannel(int x, int y, int direction, bool plug, const Wall& wall1, const Wall& wall2);
    void addWebOrPeresvet(int x, int y);
    void addUniqueMob(int x, int y);
    void addCivilianWarriorMob(int x, int y);

    bool isSmallNext() const { return _smallHouseCount < _smallHouseTotal; }
    bool isMediumNext() const { return !isSmallNext() && _mediumHouseCount < _mediumHouseTotal; }
    bool isBigNext() const { return !isSmallNext() && !isMediumNext() && _bigHouseCount < _bigHouseTotal; }

    const int _smallHouseTotal, _mediumHouseTotal, _bigHouseTotal;
    int _smallHouseCount = 0, _mediumHouseCount = 0, _bigHouseCount = 0;

private:
    const int _offsets[3];
};

// A house whose first storey is its own, over the stone storeys the underground houses share.
class StoneStoreysHouseGenerator : public GnomeHouseGenerator {
public:
    Storey first;
    Storey second;
    Storey third;

protected:
    StoneStoreysHouseGenerator(World& world, int smallTotal, int mediumTotal, int bigTotal, int secondOffset,
                               int thirdOffset, Storey firstStorey);

    std::vector<const Storey*> storeysOfNextHouse() const override { return storeysByKind(first, second, third); }
};

}  // namespace tessaly
