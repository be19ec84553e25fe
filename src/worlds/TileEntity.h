#pragma once
#include <memory>

#include "GameComponent.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class RecordRepairs;
namespace platform {
class ByteBuffer;
}

// The state of a placed object that does not fit in its tiles' block data, bound to one tile.
// A record in the world file is a 6-byte header (type, x, y as big-endian 16-bit integers) and
// then the kind's payload, with no length: a kind reads back exactly what it wrote.
class TileEntity : public GameComponent {
public:
    static constexpr int OVER_REGION_STATE = 1;
    static constexpr int OUT_REGION_STATE = 2;

    // Stored in the world file; never renumbered.
    static constexpr int CHEST_TYPE = 0;
    static constexpr int FURNACE_TYPE = 1;
    static constexpr int SPIDER_NEST_TYPE = 2;
    static constexpr int BURNER_TYPE = 3;
    static constexpr int STONE_GOLEM_TYPE = 4;
    static constexpr int BIG_SPIDER_TYPE = 5;
    static constexpr int ZOMBIE_TYPE = 6;
    static constexpr int GNOME_TYPE = 7;
    static constexpr int GARGOYLE_TYPE = 8;
    static constexpr int MARKER_TYPE = 9;
    static constexpr int NPC_DWARF_TYPE = 10;
    static constexpr int PET_SURINOT_TYPE = 11;
    static constexpr int PET_BLUETAIL_TYPE = 12;
    static constexpr int NPC_TRADER_TYPE = 13;
    static constexpr int SPIKES_TRAP_TYPE = 14;
    static constexpr int SAW_TRAP_TYPE = 15;
    static constexpr int FIRE_TRAP_TYPE = 16;
    static constexpr int FIREBALL_TRAP_TYPE = 17;
    static constexpr int ARROW_TRAP_TYPE = 18;
    static constexpr int ENERGY_BEAM_TYPE = 19;
    static constexpr int MECHANICAL_GUARD_TYPE = 20;
    static constexpr int NPC_MECHANIC_TYPE = 21;
    static constexpr int SLIDING_PLATE_TRAP_TYPE = 22;
    static constexpr int TREASURE_CHEST_TYPE = 23;
    static constexpr int NPC_CHICKEN_TYPE = 24;
    static constexpr int NPC_CHICKEN_WHITE_TYPE = 25;
    static constexpr int NPC_ROBOT_TYPE = 26;
    static constexpr int NPC_ROBOT_WHITE_TYPE = 27;
    static constexpr int ROBOT_PANEL_TYPE = 28;
    static constexpr int GNOME_ALCHEMIST_TYPE = 29;
    static constexpr int GNOME_MINER_TYPE = 30;
    static constexpr int GNOME_WARRIOR_TYPE = 31;
    static constexpr int PET_PURPLE_TYPE = 32;
    static constexpr int TYPES_COUNT = 33;

    ~TileEntity() override = default;
    TileEntity(const TileEntity&) = delete;
    TileEntity& operator=(const TileEntity&) = delete;

    // The payload after the header, which the registry has read. A value no road of play makes
    // is brought within its range and noted in `repairs` (when there is one).
    virtual void load(platform::ByteBuffer& input, RecordRepairs* repairs);
    // The header; every kind calls this first and then writes its payload.
    virtual void save(platform::ByteBuffer& output) const;
    virtual void regionEnter();
    virtual void regionExit();
    // One tile tick; `tick` is the world's running tick counter.
    virtual void update(int tick);
    virtual void reset();
    // The object leaves the world with its block.
    virtual void remove();

    // A new object of the kind registered for `type`; any other id throws std::out_of_range
    // "not undefined TileEntity".
    static std::unique_ptr<TileEntity> createTileEntity(int type);
    // Reads a header, makes its kind at its tile and reads its payload. A type no kind has is a
    // damaged world file: World::WorldFileError.
    static std::unique_ptr<TileEntity> loadAndCreateTileEntity(platform::ByteBuffer& input,
                                                               RecordRepairs* repairs = nullptr);

    const int type;
    int x = 0;
    int y = 0;
    // Set once by each kind's constructor.
    const bool needUpdate;
    const bool hasBinding;
    const bool needCheckRegion;
    int regionState = OUT_REGION_STATE;
    // Set by the world when the object leaves: its remove() has run, every walk skips it, and the
    // end of the world's step takes it out of the list.
    bool leaving = false;

    // What handles to this object watch; the world ends it when it lets the object go.
    LifeToken& lifeToken() { return _life; }

protected:
    TileEntity(int typeId, bool updates, bool bound, bool watchesRegion);

private:
    LifeToken _life;
};

// Whatever outside the world refers to a tile entity (a panel, a home, a spawner) holds one of
// these: it reads empty once the world let the object go.
template <class Kind = TileEntity>
using TileEntityHandle = Handle<Kind>;

}  // namespace tessaly
