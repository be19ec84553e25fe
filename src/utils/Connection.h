#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace tessaly {

// A subscription that ends when this object goes: the listener keeps it as a member, so that it
// never has to be removed by hand and a dispatch never reaches a listener that is gone. It may
// outlive what it listens to; it then does nothing. Moving it moves the subscription.
class Connection final {
public:
    Connection() = default;
    // `end` runs once, when the connection is dropped; it must itself find out whether the
    // source is still there.
    explicit Connection(std::function<void()> end) : _end(std::move(end)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto end = std::exchange(_end, nullptr)) end();
    }
    bool connected() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

// The connections of one owner, all ended together (in the reverse of the order kept) when it
// clears them or goes.
class Connections final {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    Connections(Connections&&) noexcept = default;
    Connections& operator=(Connections&& other) noexcept {
        if (this != &other) {
            clear();
            _all = std::move(other._all);
        }
        return *this;
    }
    ~Connections() { clear(); }

    void add(Connection connection) {
        if (connection.connected()) _all.push_back(std::move(connection));
    }
    Connections& operator+=(Connection connection) {
        add(std::move(connection));
        return *this;
    }
    void clear() {
        // Taken out first: ending one may run code that keeps another here.
        auto all = std::move(_all);
        _all.clear();
        while (!all.empty()) all.pop_back();
    }
    bool empty() const { return _all.empty(); }
    std::size_t size() const { return _all.size(); }

private:
    std::vector<Connection> _all;
};

}  // namespace tessaly
