#pragma once
#include <cstdint>
#include <memory>
#include <optional>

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
    // Before drawing, whether or not the entity is in view: samples the light at its centre into
    // `color` (and, once effects exist, draws its rear emitters).
    virtual void preRender(SpriteBatch& batch);
    virtual void render(SpriteBatch& batch);
    // After drawing, in view or not (its front emitters, once effects exist).
    virtual void postRender(SpriteBatch& batch);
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
    // The drawn box, relative to `position`; a collider that draws nothing has none.
    struct TextureRect {
        double x = 0, y = 0;
        int width = 0, height = 0;
    };
    std::optional<TextureRect> textureRect;
    // The light at the entity, 0xFFRRGGBB, as last sampled.
    uint32_t color = 0xFFFFFFFF;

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
