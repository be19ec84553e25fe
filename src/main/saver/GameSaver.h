#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "main/saver/BackgroundPlanetSaver.h"
#include "main/saver/PlanetSaver.h"

namespace tessaly {

// The application's one saver. Every request takes its snapshot at once (and caches the player
// record), then runs as its own save: foreground saves one after another in the order asked,
// the autosave beside them. The rules that keep the stored pair from going back in time:
// - a foreground planet save that stores ends an autosave begun before it as superseded (its
//   handlers run as for a stored save): the newer pair is already written;
// - an autosave that stores after a player-only save begun later stores that newer player
//   record with its world, so the daily reward is not taken back;
// - a second autosave is refused while one runs, and so is one while a foreground save runs.
class GameSaver {
public:
    using CompleteHandler = PlanetSaverBase::CompleteHandler;
    using ErrorHandler = PlanetSaverBase::ErrorHandler;
    using State = PlanetSaverBase::State;

    explicit GameSaver(platform::display::EventDispatcher& frames) : _frames(frames) {}
    ~GameSaver();
    GameSaver(const GameSaver&) = delete;
    GameSaver& operator=(const GameSaver&) = delete;

    // The player record and the whole world file.
    void hardSavePlanet(nlohmann::json player, std::vector<uint8_t> worldFile, CompleteHandler onComplete,
                        ErrorHandler onError);
    // The player record alone; the "world" record stays as it was.
    void hardSavePlayer(nlohmann::json player, CompleteHandler onComplete, ErrorHandler onError);
    // False, and nothing done, while another autosave or a foreground save runs.
    bool backgroundSavePlanet(nlohmann::json player, const WorldPartialData& world, CompleteHandler onComplete,
                              ErrorHandler onError);

    bool backgroundSaving() const { return _background != nullptr; }
    bool foregroundSaving() const { return !_foreground.empty(); }
    bool busy() const { return backgroundSaving() || foregroundSaving(); }
    // The running game went: every save not yet ended stops unstored, and no handler of it runs.
    void cancelAll();

private:
    void enqueue(std::shared_ptr<PlanetSaver> saver);
    void foregroundEnded(PlanetSaverBase& saver);
    void backgroundEnded(PlanetSaverBase& saver);
    void cacheSnapshot(const nlohmann::json& player);

    platform::display::EventDispatcher& _frames;
    // The first runs; the others wait their turn.
    std::deque<std::shared_ptr<PlanetSaver>> _foreground;
    std::shared_ptr<BackgroundPlanetSaver> _background;
    uint64_t _generations = 0;
};

}  // namespace tessaly
