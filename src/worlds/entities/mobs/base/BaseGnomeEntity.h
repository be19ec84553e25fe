#pragma once
#include "worlds/entities/CommanderMobEntity.h"

namespace tessaly {

// The gnomes: pack fighters of the caves that climb ladders, open the doors they bump into
// (never the gnomes' own doors), greet the player once, and follow a gnome leader or the player
// who wears the crown or plays the bagpipes.
class BaseGnomeEntity : public CommanderMobEntity {
public:
    // The row's numbers, the gnomes' prey and pack, and a speed of 1 to 1.2 unless the row
    // gives one.
    BaseGnomeEntity(int boxWidth, int boxHeight, const FighterStats& row);

    void render(SpriteBatch& batch) override;
    bool hasGreeted() const { return _sayHeyToHero; }

protected:
    Effect* createHitEffect() override;
    void updateState() override;
    void updateAI(int ms) override;

    // Blocked at a side, now and then it tries the tile there as a door.
    void updateSideCollision();
    void openDoor(int tx, int ty);
    // The body drawn by state, the attack by the given strip, and the eye layer over it.
    void renderBody(SpriteBatch& batch, const Frames& attackFrames, const Animation& attackAnim);

    Frames _idleEyeFrames, _moveEyeFrames, _attackEyeFrames;
    bool _eyesLight = false;
    bool _sayHeyToHero = false;

private:
    void greet();
};

}  // namespace tessaly
