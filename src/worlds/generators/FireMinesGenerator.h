#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

// Small metal halls sunk into the magma near the bottom of the world, each joined to the caves
// on both sides by a tunnel, holding slugs, slug eggs, a spawn point of the zombie boss and a
// chest; the first mine's chest is a treasure chest with the demonic sword.
class FireMinesGenerator final : public StructureGenerator {
public:
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;
    static constexpr int BEG_Y = 400;
    static constexpr int END_Y = 480;
    // Candidates drawn for one mine before the pass gives up and the planet is built again.
    static constexpr int MAX_DRAWS = 60000;

    explicit FireMinesGenerator(World& world);
    void reset() override { _demonicSwordAdded = false; }
    void generate() override;
    const char* name() const override { return "fire mines"; }

    // The mine for the drawn tile (its top-left corner is nine columns left of it), or nothing
    // and false when a test fails.
    bool addMine(int x, int y);

    // The walls layer clears the mine's rows as well.
    LayoutLayer wallsTemplate;
    LayoutLayer blocksTemplate;
    LayoutLayer topBlocksTemplate;

private:
    bool canAddHole(int x, int y) const;
    bool canAddBasis(int x0, int y0) const;
    bool canAddTunnel(int column, int y0, int direction) const;
    void addChest(int x0, int y0);
    void addTunnel(int column, int y0, int direction);
    void addSlug(int x, int y);
    void addUniqueMob(int x, int y);

    bool _demonicSwordAdded = false;
};

}  // namespace tessaly
