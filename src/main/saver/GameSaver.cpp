/*
 * Orders the saves of a game: foreground saves wait in a queue and run one at a time, while a
 * single background save may run beside them. Each request takes a rising generation number, which
 * tells whose data is newer when a foreground save is stored during a background one. Savers
 * report their end through onEnded, which moves the queue on or lets the background saver go.
 */
#include "main/saver/GameSaver.h"

#include "Context.h"

namespace tessaly {

GameSaver::~GameSaver() { cancelAll(); }

void GameSaver::cacheSnapshot(const nlohmann::json& player) { Context::cachedPlayerData = player; }

void GameSaver::hardSavePlanet(nlohmann::json player, std::vector<uint8_t> worldFile, CompleteHandler onComplete,
                               ErrorHandler onError) {
    // The record is cached when the save is requested, not when it is stored, and before it is
    // moved away.
    cacheSnapshot(player);
    auto saver = std::make_shared<PlanetSaver>(_frames);
    saver->save(std::move(player), std::move(worldFile));
    saver->addHandlers(std::move(onComplete), std::move(onError));
    enqueue(std::move(saver));
}

void GameSaver::hardSavePlayer(nlohmann::json player, CompleteHandler onComplete, ErrorHandler onError) {
    cacheSnapshot(player);
    auto saver = std::make_shared<PlanetSaver>(_frames);
    saver->savePlayer(std::move(player));
    saver->addHandlers(std::move(onComplete), std::move(onError));
    enqueue(std::move(saver));
}

void GameSaver::enqueue(std::shared_ptr<PlanetSaver> saver) {
    saver->generation = ++_generations;
    saver->onEnded = [this](PlanetSaverBase& ended) { foregroundEnded(ended); };
    _foreground.push_back(saver);
    // Queued before it starts, so a saver that ends at once finds itself at the front. Any other
    // waits for foregroundEnded.
    if (_foreground.size() == 1) saver->start();
}

bool GameSaver::backgroundSavePlanet(nlohmann::json player, const WorldPartialData& world, CompleteHandler onComplete,
                                     ErrorHandler onError) {
    // A refused request leaves the cached player as it was, and its handlers are dropped without a
    // call.
    if (busy()) return false;
    cacheSnapshot(player);
    _background = std::make_shared<BackgroundPlanetSaver>(_frames);
    _background->generation = ++_generations;
    _background->addHandlers(std::move(onComplete), std::move(onError));
    _background->onEnded = [this](PlanetSaverBase& ended) { backgroundEnded(ended); };
    _background->save(std::move(player), world);
    return true;
}

void GameSaver::foregroundEnded(PlanetSaverBase& ended) {
    auto* saver = static_cast<PlanetSaver*>(&ended);
    // The saver lives on in its own change of state until that returns.
    if (!_foreground.empty() && _foreground.front().get() == saver) _foreground.pop_front();
    // If the background save is number 3 and number 4 is stored first, a player-only 4 lends it
    // the newer player, while a whole planet makes its world outdated. A foreground save with a
    // lower number changes nothing.
    if (ended.state() == State::STORED && _background && _background->generation < saver->generation) {
        if (saver->playerOnly())
            _background->player = saver->player;
        else
            _background->supersede();
    }
    // The next one starts however this one ended, so a failed save does not block the queue.
    if (!_foreground.empty()) _foreground.front()->start();
}

void GameSaver::backgroundEnded(PlanetSaverBase& ended) {
    // The identity check keeps a late report from an earlier saver from dropping its successor.
    if (_background.get() == &ended) _background.reset();
}

void GameSaver::cancelAll() {
    // Cancelling lets each go from the lists: work on copies.
    auto foreground = _foreground;
    _foreground.clear();
    for (auto& saver : foreground) {
        // onEnded holds a plain pointer to this object, which may be in its destructor; clearing
        // it first also keeps the cancelling from starting a queued save.
        saver->onEnded = nullptr;
        saver->cancel();
    }
    if (auto background = std::move(_background)) {
        background->onEnded = nullptr;
        background->cancel();
    }
}

}  // namespace tessaly
