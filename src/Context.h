#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "GameComponent.h"
#include "SavingType.h"

namespace tessaly {

class AppServices;
class Console;
class ILogger;

// The service locator. Services are borrowed pointers; an owner that goes away withdraws what it
// provided (provides nullptr), so no reader ever finds a dead service. The services that game
// objects use are held once, in GameComponent: the members here are other names for them.
class Context final {
public:
    Context() = delete;

    static inline App* app = nullptr;
    // The same application as the interface sees it.
    static inline AppServices* services = nullptr;
    static inline Console* console = nullptr;
    static inline ILogger* logger = nullptr;
    static inline platform::GpuSurface*& gpuSurface = GameComponent::gpuSurface;
    static inline platform::GpuContext*& gpuContext = GameComponent::gpuContext;
    static inline Input*& input = GameComponent::input;
    static inline AtlasManager*& atlases = GameComponent::atlases;
    static inline LightManager*& lighting = GameComponent::lighting;
    static inline SoundManager*& sounds = GameComponent::sounds;
    static inline EffectManager*& effects = GameComponent::effects;
    static inline KazruScreen*& screen = GameComponent::screen;
    static inline Camera*& camera = GameComponent::camera;
    static inline World*& world = GameComponent::world;
    static inline Game*& game = GameComponent::game;
    static inline WorldNotices*& notices = GameComponent::notices;

    static inline SavingType savingType = SavingType::NONE;
    static inline std::optional<nlohmann::json> startingPlayerData;
    static inline std::optional<nlohmann::json> cachedPlayerData;
    static inline std::optional<nlohmann::json> savedCustomize;
    static inline bool gameWasLoaded = false;

    // Sets both app and services; defined beside the application, which alone knows it is both.
    static void provideApp(App* value);
    static void provideConsole(Console* value) { console = value; }
    static void provideLogger(ILogger* value) { logger = value; }
    static void provideGpuSurface(platform::GpuSurface* value) { gpuSurface = value; }
    static void provideGpuContext(platform::GpuContext* value) { gpuContext = value; }
    static void provideInput(Input* value) { input = value; }
    static void provideAtlases(AtlasManager* value) { atlases = value; }
    static void provideLighting(LightManager* value) { lighting = value; }
    static void provideSounds(SoundManager* value) { sounds = value; }
    static void provideEffects(EffectManager* value) { effects = value; }
    static void provideScreen(KazruScreen* value) { screen = value; }
    static void provideCamera(Camera* value) { camera = value; }
    static void provideWorld(World* value) { world = value; }
    // The game is the notices the world sends up as well; they come and go together, and the
    // game withdraws its notices when it goes.
    template <class G>
    static void provideGame(G* value) {
        game = value;
        notices = value;
    }
    static void provideGame(std::nullptr_t) {
        game = nullptr;
        notices = nullptr;
    }

    // An owner going away clears its entry, unless another has been provided since.
    template <typename T>
    static void withdraw(T*& entry, std::type_identity_t<const T*> owned) {
        if (owned && entry == owned) entry = nullptr;
    }
    // The run's values back to their start, for the end of the application's run.
    static void resetRunValues();
};

}  // namespace tessaly
