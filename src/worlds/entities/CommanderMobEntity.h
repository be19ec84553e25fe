#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// A fighting mob that lives in a pack and may be led. STAND-IN: only the team flags and the
// commander the player binds gnomes to; finding a commander, following it and calling for
// help come with the pack mobs.
class CommanderMobEntity : public CombatMobEntity {
public:
    using CombatMobEntity::CombatMobEntity;
    virtual bool canBeInTeam() const { return true; }
    virtual bool canHelpInAttack() const { return true; }
    // None clears the commander; the present one again changes nothing.
    virtual void setCommander(CreatureEntity* value) { commander = Handle<CreatureEntity>(value); }

    Handle<CreatureEntity> commander;
};

}  // namespace tessaly
