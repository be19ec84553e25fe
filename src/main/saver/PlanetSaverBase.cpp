/*
 * Drives one save from its first working state to its end. Derived savers work in onFrame and hand
 * over to a send method, which writes on the spot or on a second thread that pollStore checks each
 * frame. Both ways meet in storeEnded, and every later change of state goes through transition,
 * which connects the frame listener and runs the handlers. A saver must be owned by a shared_ptr,
 * since transition calls shared_from_this.
 */
#include "main/saver/PlanetSaverBase.h"

#include <chrono>

#include "Context.h"
#include "data/LocalDataProvider.h"
#include "platform/display/Event.h"
#include "quality/ILogger.h"
#include "utils/console/Console.h"

namespace tessaly {

using platform::display::Event;
using platform::display::EventDispatcher;

PlanetSaverBase::PlanetSaverBase(EventDispatcher& frames) : _frames(frames) {}

// The listener captures a bare this, so it goes first; the wait then keeps _pairWrite alive until
// the thread that uses it has finished.
PlanetSaverBase::~PlanetSaverBase() {
    _frameListener.disconnect();
    awaitStore();
}

// A valid task here means pollStore never collected it, as after a cancel during STORING. The
// count stays raised until this point, so storeInFlight reports the cancelled write until it is
// done.
void PlanetSaverBase::awaitStore() {
    if (!_storeTask.valid()) return;
    _storeTask.wait();
    _storeTask = {};
    --_storesInFlight;
}

const char* PlanetSaverBase::stateName(State state) {
    switch (state) {
        case State::QUEUED: return "queued";
        case State::WAITING: return "waiting";
        case State::COPYING: return "copying";
        case State::COMPRESSING: return "compressing";
        case State::STORING: return "storing";
        case State::STORED: return "stored";
        case State::SUPERSEDED: return "superseded";
        case State::FAILED: return "failed";
        case State::CANCELLED: return "cancelled";
    }
    return "?";
}

void PlanetSaverBase::addHandlers(CompleteHandler onComplete, ErrorHandler onError) {
    if (onComplete) _completeHandlers.push_back(std::move(onComplete));
    if (onError) _errorHandlers.push_back(std::move(onError));
}

void PlanetSaverBase::transition(State next, const std::string& reason) {
    // The first end state wins: a later call changes nothing and runs no handler again.
    if (ended()) return;
    // Handlers and the owner may let this saver go; it lives to the end of the change.
    auto self = shared_from_this();
    _state = next;
    const bool working = next == State::WAITING || next == State::COPYING || next == State::COMPRESSING ||
                         next == State::STORING;
    if (working && !_frameListener.connected())
        _frameListener = _frames.connect(Event::SAVE_FRAME, [this](Event&) {
            if (_state == State::STORING)
                pollStore();
            else
                onFrame();
        });
    if (working || next == State::QUEUED) return;

    _frameListener.disconnect();
    // Moved out before any callback runs, so one that calls back into this saver finds nothing
    // left to run twice.
    auto complete = std::move(_completeHandlers);
    auto errors = std::move(_errorHandlers);
    // The owner first, so that the handlers see the saves as they stand after this one.
    if (auto ended = std::move(onEnded)) ended(*this);
    switch (next) {
        case State::STORED:
        case State::SUPERSEDED:
            for (auto& handler : complete) handler();
            break;
        case State::FAILED:
            for (auto& handler : errors) handler(reason);
            break;
        default: break;
    }
}

void PlanetSaverBase::handleCompressError(const std::exception& error) {
    if (Context::logger) Context::logger->error("Compression error: {0}", std::string(error.what()));
    transition(State::FAILED, error.what());
}

void PlanetSaverBase::store(const std::function<void()>& write) {
    std::string failure;
    try {
        write();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    storeEnded(failure);
}

void PlanetSaverBase::storeEnded(const std::string& failure) {
    if (failure.empty()) {
        transition(State::STORED);
        return;
    }
    transition(State::FAILED, failure);
    if (Context::console) Context::console->writeError("Can't save game: " + failure);
}

void PlanetSaverBase::sendGameDataInBackground(const nlohmann::json& record, std::vector<uint8_t> world) {
    _pairWrite = std::make_unique<LocalDataProvider::PairWrite>(record, std::move(world));
    ++_storesInFlight;
    // The task gets only the raw pointer and returns its error as text; it never touches the
    // count, a plain int left to the calling thread.
    _storeTask = std::async(std::launch::async, [pair = _pairWrite.get()] {
        try {
            pair->write();
            return std::string();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    });
    transition(State::STORING);
}

void PlanetSaverBase::pollStore() {
    if (_storeTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto self = shared_from_this();
    const std::string failure = _storeTask.get();
    _storeTask = {};
    // Lowered before storeEnded, so a handler that starts the next save finds no write in flight.
    --_storesInFlight;
    // Runs on the polling thread, and only after a write that reported no error.
    if (failure.empty()) _pairWrite->committed();
    _pairWrite.reset();
    storeEnded(failure);
}

void PlanetSaverBase::sendGameData(const nlohmann::json& record, const std::vector<uint8_t>& world) {
    store([&] { LocalDataProvider::setGameData(record, world); });
}

void PlanetSaverBase::sendGameDataPlayer(const nlohmann::json& record) {
    store([&] { LocalDataProvider::setGameDataPlayer(record); });
}

}  // namespace tessaly
