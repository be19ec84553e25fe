#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LocalDataProvider.h"
#include "platform/display/EventDispatcher.h"

namespace tessaly {

// One requested save, from its snapshot to its end. Its work runs in the frame's saving phase;
// every save ends in exactly one of the end states and runs its handlers once, there.
class PlanetSaverBase : public std::enable_shared_from_this<PlanetSaverBase> {
public:
    enum class State {
        QUEUED,       // waits for the save before it to end
        WAITING,      // lets one frame pass so that the saving screen is drawn
        COPYING,      // turns the tile words into bytes, a slice per frame
        COMPRESSING,  // deflates, a step per frame
        STORING,      // the pair is written on a thread of its own; polled each frame
        // End states.
        STORED,      // the records are written: the complete handlers ran
        SUPERSEDED,  // a newer save stored everything this one held: the complete handlers ran
        FAILED,      // nothing of it was written: the error handlers ran
        CANCELLED,   // its owner went: stopped unstored, no handler ran
    };
    using CompleteHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string& reason)>;

    explicit PlanetSaverBase(platform::display::EventDispatcher& frames);
    virtual ~PlanetSaverBase();
    PlanetSaverBase(const PlanetSaverBase&) = delete;
    PlanetSaverBase& operator=(const PlanetSaverBase&) = delete;

    void addHandlers(CompleteHandler onComplete, ErrorHandler onError);
    State state() const { return _state; }
    bool ended() const { return _state >= State::STORED; }
    static const char* stateName(State state);

    // Runs once when the save has ended, before its handlers (the saver's owner lets it go there).
    std::function<void(PlanetSaverBase&)> onEnded;
    // The order in which the snapshots were taken.
    uint64_t generation = 0;
    nlohmann::json player;

    void supersede() { transition(State::SUPERSEDED); }
    // A write already running off the main thread still ends (the pair stays whole either way);
    // the saver waits for it when it goes.
    void cancel() { transition(State::CANCELLED); }
    // Whether a save's write runs off the main thread now: no other store may begin meanwhile.
    static bool storeInFlight() { return _storesInFlight > 0; }

protected:
    // The one way a save changes state: it subscribes to the frames in a working state, and at
    // an end state unsubscribes, tells its owner and runs its handlers once. Leaving an end state
    // is refused.
    void transition(State next, const std::string& reason = {});
    virtual void onFrame() = 0;
    // The compression failed: logged, and the save ends unstored.
    void handleCompressError(const std::exception& error);
    // Stores the pair or the player alone and ends the save by the outcome.
    void sendGameData(const nlohmann::json& record, const std::vector<uint8_t>& world);
    void sendGameDataPlayer(const nlohmann::json& record);
    // sendGameData with the file work on a thread of its own, so no frame waits for the disk;
    // the save ends on the first frame after the write.
    void sendGameDataInBackground(const nlohmann::json& record, std::vector<uint8_t> world);

private:
    void store(const std::function<void()>& write);
    void pollStore();
    void storeEnded(const std::string& failure);
    void awaitStore();

    static inline int _storesInFlight = 0;
    std::unique_ptr<LocalDataProvider::PairWrite> _pairWrite;
    std::future<std::string> _storeTask;

    platform::display::EventDispatcher& _frames;
    Connection _frameListener;
    State _state = State::QUEUED;
    std::vector<CompleteHandler> _completeHandlers;
    std::vector<ErrorHandler> _errorHandlers;
};

}  // namespace tessaly
