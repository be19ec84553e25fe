#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessaly::platform {

enum class WorkerState { NEW, RUNNING, TERMINATED };

// A fixed-size block of bytes seen by both threads. It has no lock of its own: the two sides
// agree through messages on who touches it when.
class SharedBuffer {
public:
    explicit SharedBuffer(size_t size) : _bytes(size, 0) {}
    size_t size() const { return _bytes.size(); }
    uint8_t* data() { return _bytes.data(); }
    const uint8_t* data() const { return _bytes.data(); }

private:
    std::vector<uint8_t> _bytes;
};

using Message = std::vector<uint8_t>;

// A thread-safe queue of byte messages, one direction. Once closed it takes nothing more, and
// receivers get what is left and then nothing.
class MessageChannel {
public:
    // False when the channel is closed and the message was dropped.
    bool send(Message message);
    std::optional<Message> tryReceive();
    // Waits until a message arrives, the channel closes or the timeout passes.
    std::optional<Message> receive(std::chrono::milliseconds timeout);
    void close();
    bool closed() const;
    size_t size() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<Message> _queue;
    bool _closed = false;
};

class Worker;

// What the worker's program sees of its worker.
class WorkerScope {
public:
    // Set by terminate(); a long-running program checks it between pieces of work and returns.
    bool stopRequested() const;
    // Null if no buffer was shared under that name.
    std::shared_ptr<SharedBuffer> sharedBuffer(const std::string& name) const;
    MessageChannel& toMain();
    MessageChannel& fromMain();

private:
    friend class Worker;
    explicit WorkerScope(Worker& worker) : _worker(worker) {}
    Worker& _worker;
};

// A background thread running a program. State notices are queued as the state changes and
// handed to the listener on the thread that calls poll() (the main loop), never on the worker's.
//
// The program's return ends the worker (TERMINATED). An exception that escapes it ends it too
// and is rethrown by the poll() that delivers that notice, so it reaches the main thread's
// error handling.
class Worker {
public:
    using Program = std::function<void(WorkerScope&)>;
    using StateListener = std::function<void(WorkerState)>;

    explicit Worker(Program program);
    ~Worker();  // terminates
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void setSharedBuffer(const std::string& name, std::shared_ptr<SharedBuffer> buffer);
    std::shared_ptr<SharedBuffer> sharedBuffer(const std::string& name) const;
    MessageChannel& toWorker() { return _toWorker; }
    MessageChannel& fromWorker() { return _fromWorker; }

    // One listener; a later call replaces it.
    void onStateChange(StateListener listener) { _listener = std::move(listener); }
    WorkerState state() const;

    // Throws std::logic_error unless the worker is NEW.
    void start();
    // Asks the program to stop, closes both channels and waits for the thread. From the
    // worker's own thread it only asks.
    void terminate();

    void poll();

private:
    friend class WorkerScope;
    void run();
    void setState(WorkerState state, std::exception_ptr error = nullptr);

    Program _program;
    WorkerScope _scope{*this};
    MessageChannel _toWorker;
    MessageChannel _fromWorker;
    std::atomic<bool> _stop{false};

    mutable std::mutex _mutex;  // guards the state, the notices and the shared buffers
    WorkerState _state = WorkerState::NEW;
    std::deque<std::pair<WorkerState, std::exception_ptr>> _notices;
    std::map<std::string, std::shared_ptr<SharedBuffer>> _buffers;

    std::thread _thread;
    StateListener _listener;
};

}  // namespace tessaly::platform
