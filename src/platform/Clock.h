#pragma once
#include <atomic>
#include <cstdint>

namespace tessaly::platform {

// A source of milliseconds. The game reads time only through Clock, so tests can swap in a
// ManualClock and step time by hand.
class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t milliseconds() const = 0;
};

// Monotonic milliseconds since the program started.
class SystemClock final : public IClock {
public:
    int64_t milliseconds() const override;
};

// Time that moves only when told to. Safe to read from another thread while the test moves it.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t start = 0) : _now(start) {}
    int64_t milliseconds() const override;
    void set(int64_t ms);
    void advance(int64_t ms);

private:
    std::atomic<int64_t> _now;
};

// Local wall-clock time. month is 1..12, weekday 0 (Sunday) .. 6.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
};

class Clock final {
public:
    Clock() = delete;

    // The clock in force for the whole process; the system clock unless a test replaced it.
    static const IClock& current();
    // Passing null goes back to the system clock. The caller keeps ownership and must keep the
    // clock alive while it is in use.
    static void use(const IClock* clock);
    static int64_t now() { return current().milliseconds(); }

    static Date date();
};

}  // namespace tessaly::platform
