#pragma once
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "ServicesFwd.h"

namespace tessaly {

class Console;
class ILogger;

// Where games are stored; the lobby switches it to LOCAL before it touches a record.
enum class SavingType { NONE = 0, ONLINE = 1, LOCAL = 2 };

// The service locator. Services are borrowed pointers: their owners (the application and the
// game process) outlive every reader. Setters of the services that game objects use also write
// the mirror in GameComponent, so the two never disagree.
class Context final {
public:
    Context() = delete;

    static inline App* app = nullptr;
    static inline Console* console = nullptr;
    static inline ILogger* logger = nullptr;
    static inline platform::GpuSurface* gpuSurface = nullptr;
    static inline platform::GpuContext* gpuContext = nullptr;
    static inline Input* input = nullptr;
    static inline AtlasManager* atlases = nullptr;
    static inline LightManager* lighting = nullptr;
    static inline SoundManager* sounds = nullptr;
    static inline EffectManager* effects = nullptr;
    static inline KazruScreen* screen = nullptr;
    static inline Camera* camera = nullptr;
    static inline World* world = nullptr;
    static inline Game* game = nullptr;

    static inline SavingType savingType = SavingType::NONE;
    static inline std::optional<nlohmann::json> startingPlayerData;
    static inline std::optional<nlohmann::json> cachedPlayerData;
    static inline std::optional<nlohmann::json> savedCustomize;
    static inline bool gameWasLoaded = false;

    static void provideApp(App* value);
    static void provideConsole(Console* value);
    static void provideLogger(ILogger* value);
    static void provideGpuSurface(platform::GpuSurface* value);
    static void provideGpuContext(platform::GpuContext* value);
    static void provideInput(Input* value);
    static void provideAtlases(AtlasManager* value);
    static void provideLighting(LightManager* value);
    static void provideSounds(SoundManager* value);
    static void provideEffects(EffectManager* value);
    static void provideScreen(KazruScreen* value);
    static void provideCamera(Camera* value);
    static void provideWorld(World* value);
    static void provideGame(Game* value);
};

}  // namespace tessaly
