#pragma once
#include <cstdint>
#include <memory>

#include "utils/Signal.h"
#include "worlds/TileEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class FireTrapEntity;
class ProjectileEntity;
class TrapEntity;

// A trap block's timetable, ticked once a second with the world's running tick: it fires in the
// ticks where tick + offset is a multiple of the period. The player sets period and offset in
// the trap dialog; the facing is the one chosen when the trap was placed.
class TrapTileEntity : public TileEntity {
public:
    static constexpr int DEFAULT_TIME = 1;

    // The firing rule. A period of 0 never fires; a negative period or offset (a damaged file)
    // counts by its size and its positive remainder; the sum never overflows.
    static bool fires(int64_t tick, int offset, int period);

    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void setDirection(int direction) { _direction = direction; }
    int direction() const { return _direction; }
    // This tick is one where the trap fires, every `periods` periods.
    bool firesAt(int tick, int periods = 1) const;

    // The period and the offset in seconds.
    int time = DEFAULT_TIME;
    int offsetTime = 0;

protected:
    TrapTileEntity(int typeId, bool watchesRegion) : TileEntity(typeId, true, true, watchesRegion) {}
    // Writes new block data into the trap's tile, if it still holds the block, and tells the
    // world that a block changed.
    void rewriteTile(int data);
    int tileData() const;

    int _direction = 0;
};

// A trap with a moving part in the world, built while its tile is near the view: it does not
// fire while the part is missing, though the tick runs on, so the part comes back in phase.
class ColliderTrapTileEntity : public TrapTileEntity {
public:
    void regionEnter() override;
    void regionExit() override;
    void remove() override;
    // A fresh part for new settings; nothing for a trap without one.
    void reset() override;
    TrapEntity* trap() const { return _trap.get(); }

protected:
    explicit ColliderTrapTileEntity(int typeId) : TrapTileEntity(typeId, true) {}
    virtual std::unique_ptr<TrapEntity> createTrap(int direction) = 0;
    virtual void initTrap(TrapEntity& trap, int direction) = 0;
    void addTrap();
    virtual void removeTrap();

    Handle<TrapEntity> _trap;
};

class SpikesTrapTileEntity final : public ColliderTrapTileEntity {
public:
    static constexpr int TYPE = SPIKES_TRAP_TYPE;
    SpikesTrapTileEntity() : ColliderTrapTileEntity(TYPE) {}
    void update(int tick) override;

protected:
    std::unique_ptr<TrapEntity> createTrap(int direction) override;
    void initTrap(TrapEntity& trap, int direction) override;
};

// Three trap blocks in a row across the facing, the entity at the first: its blade's outward
// strokes fall on the double-period ticks, the return strokes between them.
class SawTrapTileEntity final : public ColliderTrapTileEntity {
public:
    static constexpr int TYPE = SAW_TRAP_TYPE;
    SawTrapTileEntity() : ColliderTrapTileEntity(TYPE) {}
    void update(int tick) override;

protected:
    std::unique_ptr<TrapEntity> createTrap(int direction) override;
    void initTrap(TrapEntity& trap, int direction) override;

private:
    bool _neededInitActivation = false;
};

// Its tile shows fire from the start of each jet to its end.
class FireTrapTileEntity final : public ColliderTrapTileEntity {
public:
    static constexpr int TYPE = FIRE_TRAP_TYPE;
    static constexpr int DEFAULT_TIME = 2;
    static constexpr int DEFAULT_DURATION = 1000;
    FireTrapTileEntity() : ColliderTrapTileEntity(TYPE) { time = DEFAULT_TIME; }
    void load(platform::ByteBuffer& input, RecordRepairs* repairs) override;
    void save(platform::ByteBuffer& output) const override;
    void update(int tick) override;

    // One jet, in milliseconds; stored unsigned, so the dialog's whole minute fits.
    int duration = DEFAULT_DURATION;

protected:
    std::unique_ptr<TrapEntity> createTrap(int direction) override;
    void initTrap(TrapEntity& trap, int direction) override;
    void removeTrap() override;

private:
    void onEndFire();
    void setFire(bool on);
    Connection _endFire;
};

// Shoots wherever it is; its tile shows fire for the second after each shot.
class FireballTrapTileEntity final : public TrapTileEntity {
public:
    static constexpr int TYPE = FIREBALL_TRAP_TYPE;
    FireballTrapTileEntity() : TrapTileEntity(TYPE, false) {}
    void update(int tick) override;

private:
    bool _fireOn = false;
};

class ArrowTrapTileEntity final : public TrapTileEntity {
public:
    static constexpr int TYPE = ARROW_TRAP_TYPE;
    ArrowTrapTileEntity() : TrapTileEntity(TYPE, false) {}
    void update(int tick) override;
};

// Swaps its tile between the closed plate and the open gap, each for one period; the plate's
// facing lies in the block data, which the swap keeps.
class SlidingPlateTrapTileEntity final : public TrapTileEntity {
public:
    static constexpr int TYPE = SLIDING_PLATE_TRAP_TYPE;
    SlidingPlateTrapTileEntity() : TrapTileEntity(TYPE, false) {}
    void update(int tick) override;
};

// Where a trap's shot starts and flies: the middle of the trap's edge in its facing.
void shootFromTrap(std::unique_ptr<ProjectileEntity> shot, int tx, int ty, int direction);

}  // namespace tessaly
