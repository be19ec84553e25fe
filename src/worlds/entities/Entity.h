#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameComponent.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "utils/Point.h"
#include "worlds/entities/Handle.h"

namespace tessaly {

class SpriteBatch;

// Everything at a free position: its box (position is the top-left corner), its centre, the
// light colour sampled for it each frame, the rectangle it draws into and the effects attached
// to it. It asks its owner to take it out by clearing `active`.
class Entity : public GameComponent, public IEntityEffectTarget {
public:
    // Placed while the box is still 0 x 0, so the centre stays (x, y) until the next placement.
    Entity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);
    ~Entity() override = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EffectList& getEffects(bool rear) override { return _effectLists.get(rear); }
    // Ends every attached effect; each leaves its list by itself once its particles are gone.
    void disposeEffects() override;
    void setEffectAbsolute(double dx, double dy, Point& out) override;
    virtual void setPosition(double x, double y);
    // Stores the box only; the centre follows at the next placement.
    virtual void setSize(int boxWidth, int boxHeight);
    virtual void update(int ms);
    // Samples the light at the centre tile, kept on screen, and draws the rear effects.
    virtual void preRender(SpriteBatch& batch);
    virtual void render(SpriteBatch& batch);
    virtual void postRender(SpriteBatch& batch);
    // Releases what the entity registered (lights, emitters, loops); its owner calls it once,
    // when the entity leaves.
    virtual void destroy();

    // What handles to this entity watch; the world ends it when it lets the entity go.
    LifeToken& lifeToken() { return _life; }

    bool active = true;
    // Set by the world when the entity leaves during a fixed step: its removal has run, it is
    // skipped for the rest of the step, and the step's end takes it out of its list.
    bool leaving = false;
    int width = 0;
    int height = 0;
    // The light at the entity's centre tile, 0xFFRRGGBB, as last sampled.
    uint32_t color = 0xFFFFFFFF;
    // The drawn box, relative to `position`, by which the world culls; none draws nothing.
    struct TextureRect {
        double x = 0, y = 0;
        int width = 0, height = 0;
    };
    std::optional<TextureRect> textureRect;
    Point position;
    Point center;

private:
    EffectLists _effectLists;
    LifeToken _life;
};

// Kept in the world's decoration lists, drawn behind or in front of every other entity.
class DecorEntity : public Entity {
public:
    using Entity::Entity;
    bool rear = false;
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
