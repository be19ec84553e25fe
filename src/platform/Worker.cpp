/*
 * Runs a program on a background thread and carries byte messages and state notices between it and
 * its owner. Messages travel through two queues, each with its own lock, while the state, notices
 * and shared buffers are under the worker's lock. start() launches run(), which queues the final
 * notice when the program ends, and poll() delivers the notices on the caller's thread.
 */
#include "platform/Worker.h"

#include <stdexcept>

namespace tessaly::platform {

bool MessageChannel::send(Message message) {
    {
        std::lock_guard lock(_mutex);
        if (_closed) return false;
        _queue.push_back(std::move(message));
    }
    // Notified after the lock is released, so the woken receiver does not have to wait for it.
    _arrived.notify_one();
    return true;
}

std::optional<Message> MessageChannel::tryReceive() {
    std::lock_guard lock(_mutex);
    if (_queue.empty()) return std::nullopt;
    Message m = std::move(_queue.front());
    _queue.pop_front();
    return m;
}

std::optional<Message> MessageChannel::receive(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    // The condition is checked before and after each wait, so a message already queued returns at
    // once and a spurious wake-up does not end the wait. A closed channel with two messages left
    // gives both, then nothing, without waiting.
    _arrived.wait_for(lock, timeout, [this] { return !_queue.empty() || _closed; });
    if (_queue.empty()) return std::nullopt;
    Message m = std::move(_queue.front());
    _queue.pop_front();
    return m;
}

void MessageChannel::close() {
    {
        std::lock_guard lock(_mutex);
        _closed = true;
    }
    // Every waiting receiver has to learn of the close; waking one would leave the others until
    // their timeouts.
    _arrived.notify_all();
}

bool MessageChannel::closed() const {
    std::lock_guard lock(_mutex);
    return _closed;
}

size_t MessageChannel::size() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

bool WorkerScope::stopRequested() const { return _worker._stop.load(std::memory_order_acquire); }

std::shared_ptr<SharedBuffer> WorkerScope::sharedBuffer(const std::string& name) const {
    return _worker.sharedBuffer(name);
}

MessageChannel& WorkerScope::toMain() { return _worker._fromWorker; }
MessageChannel& WorkerScope::fromMain() { return _worker._toWorker; }

Worker::Worker(Program program) : _program(std::move(program)) {}

Worker::~Worker() { terminate(); }

void Worker::setSharedBuffer(const std::string& name, std::shared_ptr<SharedBuffer> buffer) {
    std::lock_guard lock(_mutex);
    _buffers[name] = std::move(buffer);
}

std::shared_ptr<SharedBuffer> Worker::sharedBuffer(const std::string& name) const {
    std::lock_guard lock(_mutex);
    auto it = _buffers.find(name);
    return it == _buffers.end() ? nullptr : it->second;
}

WorkerState Worker::state() const {
    std::lock_guard lock(_mutex);
    return _state;
}

void Worker::setState(WorkerState state, std::exception_ptr error) {
    std::lock_guard lock(_mutex);
    // TERMINATED is final and is reported once, though run() and terminate() both set it. As
    // terminate() joins first, the notice that carries the program's exception is the one queued.
    if (_state == state || _state == WorkerState::TERMINATED) return;
    _state = state;
    _notices.emplace_back(state, std::move(error));
}

void Worker::start() {
    // Held until RUNNING is queued, so that it always comes before the thread's TERMINATED.
    std::lock_guard lock(_mutex);
    if (_state != WorkerState::NEW) throw std::logic_error("Worker was already started.");
    _thread = std::thread([this] { run(); });
    _state = WorkerState::RUNNING;
    _notices.emplace_back(_state, nullptr);
}

void Worker::run() {
    { std::lock_guard lock(_mutex); }  // until start() has stored _thread
    std::exception_ptr error;
    try {
        if (_program) _program(_scope);
    } catch (...) {
        // An exception leaving the thread's function would end the whole process, so it is kept
        // for poll().
        error = std::current_exception();
    }
    setState(WorkerState::TERMINATED, error);
}

void Worker::terminate() {
    // Raised before the channels close, so a program woken from receive() by the close already
    // finds the stop request.
    _stop.store(true, std::memory_order_release);
    _toWorker.close();
    _fromWorker.close();
    // A thread cannot join itself; run() reports TERMINATED once the program returns.
    if (_thread.joinable() && _thread.get_id() == std::this_thread::get_id()) return;
    if (_thread.joinable()) _thread.join();
    setState(WorkerState::TERMINATED);
}

void Worker::poll() {
    for (;;) {
        std::pair<WorkerState, std::exception_ptr> notice;
        {
            std::lock_guard lock(_mutex);
            if (_notices.empty()) return;
            notice = std::move(_notices.front());
            _notices.pop_front();
        }
        // Called without the lock, so the listener may use state() or the shared buffers without
        // deadlock. An exception is rethrown after the listener has heard the notice, and later
        // notices stay queued for the next poll().
        if (_listener) _listener(notice.first);
        if (notice.second) std::rethrow_exception(notice.second);
    }
}

}  // namespace tessaly::platform
