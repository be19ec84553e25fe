#pragma once
#include "worlds/entities/CombatMobEntity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

// A fighting mob that lives in a pack: it takes as commander the oldest visible mate of its
// kind within its relation radius (or the player, who binds gnomes to himself), keeps within its
// own following distance of it, and whenever it is attacked calls every mate within the same
// radius to take the attacker as an enemy.
class CommanderMobEntity : public CombatMobEntity {
public:
    static constexpr int FOLLOW_STATE = 4;

    CommanderMobEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // None clears the bond and stands the mob; a new creature binds it at a new distance; the
    // present reference again changes nothing, not even a lost bond.
    virtual void setCommander(CreatureEntity* commander);
    void attacking(CreatureEntity* attacker) override;

    // The commander, kept after the bond is lost; none once it left the world.
    CreatureEntity* commander() const { return _commander.get(); }
    bool hasCommander() const { return _hasCommander; }
    int distanceBetweenCommander() const { return _distanceBetweenCommander; }

    bool canBeInTeam = true;
    bool canHelpInAttack = true;

protected:
    void updateAI(int ms) override;

    // At the start of each decision that is not a chase or an attack.
    void updateCommanderState();
    void checkFollow();
    void updateFollowState();
    // The first team-capable mate ahead of this mob in the world's list within the radius.
    CreatureEntity* getCommander() const;
    void informAboutAttack(CreatureEntity* attacker);
    // Whether the two share a kind bit and the other may be in a team (or help, with `helping`).
    bool isMate(const CreatureEntity& other, bool helping) const;
    void setRelation(int radiusTiles, int minDistanceTiles, int maxDistanceTiles);

    Handle<CreatureEntity> _commander;
    bool _hasCommander = false;
    int _distanceBetweenCommander = 0;
    int _radiusRelation = 0;
    int _minDistanceBetweenCommander = 0;
    int _maxDistanceBetweenCommander = 0;

private:
    void drawDistance();
};

}  // namespace tessaly
