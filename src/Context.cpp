#include "Context.h"

#include "GameComponent.h"

namespace tessaly {

GameComponent::GameComponent() : app(Context::app) {}

void Context::provideApp(App* value) { app = value; }
void Context::provideConsole(Console* value) { console = value; }
void Context::provideLogger(ILogger* value) { logger = value; }

#define TESSALY_MIRRORED_SETTER(Name, field, Type) \
    void Context::provide##Name(Type* value) {     \
        field = value;                             \
        GameComponent::field = value;              \
    }

TESSALY_MIRRORED_SETTER(GpuSurface, gpuSurface, platform::GpuSurface)
TESSALY_MIRRORED_SETTER(GpuContext, gpuContext, platform::GpuContext)
TESSALY_MIRRORED_SETTER(Input, input, Input)
TESSALY_MIRRORED_SETTER(Atlases, atlases, AtlasManager)
TESSALY_MIRRORED_SETTER(Lighting, lighting, LightManager)
TESSALY_MIRRORED_SETTER(Sounds, sounds, SoundManager)
TESSALY_MIRRORED_SETTER(Effects, effects, EffectManager)
TESSALY_MIRRORED_SETTER(Screen, screen, KazruScreen)
TESSALY_MIRRORED_SETTER(Camera, camera, Camera)
TESSALY_MIRRORED_SETTER(World, world, World)
TESSALY_MIRRORED_SETTER(Game, game, Game)

#undef TESSALY_MIRRORED_SETTER

}  // namespace tessaly
