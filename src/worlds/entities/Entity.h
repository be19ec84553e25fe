#pragma once
#include <memory>

#include "GameComponent.h"
#include "utils/Point.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class SpriteBatch;

// STAND-IN: the least of the entity base that the world's lists need until entities land.
// Everything at a free position: its box (position is the top-left corner), its centre, and the
// `active` flag by which it asks its owner to take it out.
class Entity : public GameComponent {
public:
    Entity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);
    ~Entity() override = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    void setPosition(double x, double y);
    virtual void update(int ms);
    virtual void render(SpriteBatch& batch);
    // Releases what the entity registered (lights, emitters, loops); its owner calls it once,
    // when the entity leaves.
    virtual void destroy();

    // What handles to this entity watch; the world ends it when it lets the entity go.
    LifeToken& lifeToken() { return _life; }

    bool active = true;
    int width;
    int height;
    Point position;
    Point center;

private:
    LifeToken _life;
};

// The world's lists own their entries. The player alone is lent: the running game keeps it
// through death and respawn, so its entry lets go of it without deleting it.
struct EntityDeleter {
    bool lent = false;
    void operator()(Entity* entity) const {
        if (!lent) delete entity;
    }
};
template <class T>
using Owned = std::unique_ptr<T, EntityDeleter>;

}  // namespace tessaly
