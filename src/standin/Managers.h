#pragma once
// STAND-IN: replaced by the lighting and visual effects subsystem (lighting/LightManager.h,
// lighting/Lighting.h, effects/EffectManager.h, effects/Effect.h).

namespace tessaly {
namespace platform {
class Worker;
}

class Lighting {  // STAND-IN
public:
    virtual ~Lighting() = default;
    virtual void updateVariables(int /*width*/, int /*height*/) {}
};

class LightManager {  // STAND-IN
public:
    virtual ~LightManager() = default;
    virtual void initWorker(platform::Worker& /*worker*/) {}
    virtual void update(int /*ms*/) {}
    virtual void clear() {}
    virtual void updateVariables(int /*width*/, int /*height*/) {}
    Lighting* _lighting = nullptr;
};

class EffectManager {  // STAND-IN
public:
    virtual ~EffectManager() = default;
    virtual void update(double /*seconds*/) {}
    virtual void clear() {}
};

}  // namespace tessaly
