#pragma once

// The running services, declared once for the locator and the component base.
namespace tessaly {

class App;
class Input;
class AtlasManager;
class LightManager;
class SoundManager;
class EffectManager;
class KazruScreen;
class Camera;
class World;
class Game;
class WorldNotices;
namespace platform {
class GpuSurface;
class GpuContext;
}  // namespace platform

}  // namespace tessaly
