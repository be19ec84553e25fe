#pragma once
#include <memory>
#include <string>
#include <vector>

#include "assets/Sound.h"
#include "graphics/AtlasManager.h"
#include "worlds/entities/Entity.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class CreatureEntity;
class ParticleEntity;
struct Texture2D;

// Every shot in the world: a small box flying at a velocity, an optional owner it never hits
// and whose friends it passes, a rotated flight texture and the debris it breaks into. The
// world adds it (and sounds it), steps it, tests it against creatures and takes it out once
// inactive; shots are never saved.
class ProjectileEntity : public Entity {
public:
    static constexpr double GRAVITY = 0.15;
    static constexpr double LIQUID_FRICTION = 0.8;
    static constexpr const char* ATLAS = "projectiles";

    ProjectileEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // Whether the world tests the shot against creatures this step.
    virtual bool needCheckCollision() const { return true; }
    void update(int ms) override;
    void render(SpriteBatch& batch) override;
    virtual void setOwner(CreatureEntity* creature);
    // Aims from the first point towards the second at the shot's speed; equal points aim right.
    virtual void setVelocityFromPoints(double x0, double y0, double x1, double y1);
    // The same, turned by one uniform draw in [-spread, spread] radians.
    virtual void setVelocityFromPointsShootgun(double x0, double y0, double x1, double y1, double spread);
    virtual void setVelocityFromAngle(double angle);
    // One shoot sound at the centre; the world calls it once, when it takes the shot.
    virtual void shoot();
    // The world's report that the shot overlaps a creature.
    virtual void collided(CreatureEntity& creature);

    // Empty once the shooter left the world: a shot reads nothing freed.
    Handle<CreatureEntity> owner;
    Point velocity;

    double rotation() const { return _rotation; }
    double speed() const { return _speed; }

protected:
    void setTexture(std::shared_ptr<Texture2D> texture);
    // The break-up; the base sheds the debris.
    virtual void destruction(bool hitCreature, CreatureEntity* creature);
    virtual std::unique_ptr<ParticleEntity> createPart(double x, double y, int launchKind, int frameIndex);
    // The debris frame at the index; none outside the sequence.
    std::shared_ptr<Texture2D> partFrame(int frameIndex) const;
    void showDestructionEffect(bool hitCreature, CreatureEntity* creature);
    // The owner is set and does not count the creature as an enemy.
    bool passesFriend(const CreatureEntity& creature) const;
    // Any side of the last tile test was blocked.
    static bool anyContact();
    // The flight every kind shares, after its tile test: a contact ends the shot with its debris
    // (false), else it spins and moves by its velocity.
    bool fly();
    // The shot's own pictures, from the "projectiles" atlas; none without atlases.
    static std::shared_ptr<Texture2D> projectileTexture(const std::string& name);
    static std::shared_ptr<const FrameList> projectileFrames(const std::string& prefix);
    // The hit effect of the block in the cell the last tile test classified, when it holds one.
    void showContactBlockHit();
    // The submerged test after a move, with a soft splash where the state changed in a liquid;
    // answers whether it did.
    bool splashIfChanged(bool& underliquid);
    // The arrows' wading: splash, burn up on any magma under the box, slow while submerged.
    void wade(bool& underliquid);
    void playAtCenter(const Sound& sound) const;
    void playRandomAtCenter(const SoundVector& sounds) const;

    std::shared_ptr<Texture2D> _texture;
    double _speed = 0;
    double _rotation = 0;
    Point _origin;
    std::vector<int> _partsIndeces;
    std::shared_ptr<const FrameList> _partsFrames;
    const SoundVector* _shootSounds = nullptr;
    // The tile test's side flags, kept for the break-up's debris.
    bool _contactLeft = false, _contactRight = false, _contactTop = false, _contactBottom = false;
    // The cell the latest tile test classified, for the break-up's hit effect.
    int _contactTileX = -1, _contactTileY = -1;

    // Runs the swept test with plates and keeps its flags and contact cell.
    void tileTest(const Point& from, Point& step);
};

}  // namespace tessaly
