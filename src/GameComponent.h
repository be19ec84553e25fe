#pragma once
#include "ServicesFwd.h"

namespace tessaly {

// Base of engine and world objects: the statics are the running services, the one place they are
// held (Context's setters write them, Context's members name them too); `app` is captured once,
// the rest are read afresh at each use.
class GameComponent {
public:
    GameComponent();
    virtual ~GameComponent() = default;

    static inline platform::GpuSurface* gpuSurface = nullptr;
    static inline platform::GpuContext* gpuContext = nullptr;
    static inline AtlasManager* atlases = nullptr;
    static inline Input* input = nullptr;
    static inline LightManager* lighting = nullptr;
    static inline EffectManager* effects = nullptr;
    static inline SoundManager* sounds = nullptr;
    static inline Game* game = nullptr;
    // The running game as the world's kinds see it: the same object as `game`.
    static inline WorldNotices* notices = nullptr;
    static inline World* world = nullptr;
    static inline KazruScreen* screen = nullptr;
    static inline Camera* camera = nullptr;

    App* const app;
};

// Releases everything the object holds of the runtime and the GPU.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

// Re-creates GPU resources after the context was lost and a new one made current.
class IDependsContext {
public:
    virtual ~IDependsContext() = default;
    virtual void lossContext() = 0;
};

}  // namespace tessaly
