#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "GameComponent.h"
#include "utils/Signal.h"
#include "worlds/World.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// The one creature a home or a guard post keeps in the world. The world owns it; the keeper holds
// a handle and listens to the world's removal notice, which tells it that the creature went,
// killed or dropped far from the view. The subscription is made with the first creature and ends
// with the keeper, never during a notice, so that no other listener misses one.
template <class Creature>
class KeptCreature final {
public:
    // `gone` hears the keeper's creature as the world takes it out, before it is forgotten.
    template <class Gone>
    explicit KeptCreature(Gone gone) : _gone(std::move(gone)) {}
    // Its subscription is bound to where it lives.
    KeptCreature(const KeptCreature&) = delete;
    KeptCreature& operator=(const KeptCreature&) = delete;

    Creature* get() const { return _held.get(); }
    explicit operator bool() const { return static_cast<bool>(_held); }

    // Puts the creature into the current world and keeps it.
    Creature* keep(std::unique_ptr<Creature> creature) {
        World& world = *GameComponent::world;
        if (!_removed.connected() || _world != &world) {
            _world = &world;
            _removed = world.creatureRemovedSignal.connect(this, &KeptCreature::onRemoved);
        }
        Creature* kept = world.addCreature(std::move(creature));
        _held = Handle<Creature>(kept);
        return kept;
    }
    // Forgets the creature; it goes on without its keeper.
    Creature* release() { return std::exchange(_held, Handle<Creature>{}).get(); }
    // The keeper is going: it hears of no removal any more.
    void stopListening() { _removed.disconnect(); }

private:
    void onRemoved(CreatureEntity* creature) {
        Creature* held = _held.get();
        if (!held || static_cast<CreatureEntity*>(held) != creature) return;
        _held = Handle<Creature>{};
        _gone(*held);
    }

    Handle<Creature> _held;
    Connection _removed;
    World* _world = nullptr;
    std::function<void(Creature&)> _gone;
};

}  // namespace tessaly
