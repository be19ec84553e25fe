#pragma once
#include "utils/Point.h"
#include "worlds/entities/Emergence.h"
#include "worlds/entities/mobs/base/BaseBigDogEntity.h"

namespace tessaly {

// The hound a guard post keeps: it takes the player's side wholly, hunting what the player
// counts as enemies and whatever attacked the player or itself, and walks back to fold up and
// mend at its post when nothing is left to fight.
class BigDogGuardEntity final : public BaseBigDogEntity {
public:
    // The steps from the start of an attack to its blow.
    static constexpr int WIND_UP = 20;
    // It stands at its post within this many px of the post's x.
    static constexpr int AT_POST = 10;

    BigDogGuardEntity(double x = 0, double y = 0);

    // The post point, in pixels, it returns to.
    void setDislocationPoint(double x, double y) { _dislocationPoint = Point{x, y}; }
    const Point& dislocationPoint() const { return _dislocationPoint; }
    void activateShowEffect();
    void activateHideEffect();
    const Emergence& emergence() const { return _emergence; }

    // Nothing happens while there is no player to side with (the lobby, a world being let go).
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    bool isEnemy(const CreatureEntity& other) const override;

protected:
    const SoundVector* getStepSounds(const Block& block) override;
    void updateAI(int ms) override;
    void updateState() override;
    bool isAttaker(const CreatureEntity& creature) const override;

private:
    bool atPost() const;
    const Texture2D* bodyFrame(int& index, const Frames*& lights) const;

    Emergence _emergence;
    Point _dislocationPoint;
    Frames _idleLights, _moveLights, _attackLights, _packLights;
};

}  // namespace tessaly
