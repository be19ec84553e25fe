/*
 * Pins the contract of Signal: which arguments dispatch accepts, what makes two listeners the
 * same, and what happens when the list changes during a pass. The fixture's probes write their
 * names to a shared log and may then run an action that adds, removes, throws or dispatches again.
 * Passes walk the live list by position, and listeners registered for one call are swept after the
 * pass. The last tests cover connections, which end one particular subscription rather than a
 * listener.
 */
#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>
#include <string>
#include <vector>

#include "utils/Signal.h"

namespace tessaly {
namespace {

// Turns "this call compiles" into a constant, so that rejected argument lists can be asserted as
// well as accepted ones.
template <class S, class... Given>
concept Dispatchable = requires(S& signal, Given&&... given) { signal.dispatch(std::forward<Given>(given)...); };

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

static_assert(Dispatchable<Signal<>>);
static_assert(!Dispatchable<Signal<>, int>);
static_assert(Dispatchable<Signal<int, std::string>, int, const char*>);
static_assert(!Dispatchable<Signal<int, std::string>, int>);
static_assert(!Dispatchable<Signal<int>, std::string>);
// A double would lose its fraction on the way to int, so the call is refused at compile time.
static_assert(!Dispatchable<Signal<int>, double>);
static_assert(Dispatchable<Signal<Base*>, std::nullptr_t>);
static_assert(Dispatchable<Signal<Base*>, Derived*>);

using Log = std::vector<std::string>;

// A listener object whose behaviour on each call is set by the test.
struct Probe {
    Probe(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void onSignal() {
        // Logged before the action runs, so a listener that throws or removes itself still shows
        // up as called.
        log.push_back(name);
        if (action) action();
    }
    // A second method on the same object, used to show that the method is part of a listener's
    // identity.
    void other() {}

    Log& log;
    std::string name;
    std::function<void()> action;
};

struct SignalTest : ::testing::Test {
    Signal<> signal;
    // Must stay ahead of the probes, which are initialised with a reference to it.
    Log log;
    Probe a{log, "A"};
    Probe b{log, "B"};
    Probe c{log, "C"};

    void addEach(std::initializer_list<Probe*> probes) {
        for (Probe* probe : probes) signal.add(probe, &Probe::onSignal);
    }

    Log fire() {
        // Each pass is logged on its own. When a listener throws, nothing is returned, and the
        // test reads the member log instead.
        log.clear();
        signal.dispatch();
        return log;
    }
};

TEST_F(SignalTest, CallsListenersInOrderWithTheArguments) {
    Signal<int, std::string> typed;
    Log seen;
    // The pointer is only the key that identifies the callable; the callable itself does the work.
    typed.add(&seen, [&seen](int id, const std::string& text) { seen.push_back(std::to_string(id) + text); });
    auto second = [&seen](int id, std::string text) { seen.push_back(text + std::to_string(id)); };
    typed.add(&log, second);
    typed.dispatch(7, "x");
    EXPECT_EQ(seen, (Log{"7x", "x7"}));

    Signal<Base*> pointer;
    std::vector<Base*> got;
    pointer.add(&got, [&got](Base* value) { got.push_back(value); });
    Derived derived;
    pointer.dispatch(nullptr);
    pointer.dispatch(&derived);
    EXPECT_EQ(got, (std::vector<Base*>{nullptr, &derived}));
}

TEST_F(SignalTest, DuplicateRegistrationThrowsAndChangesNothing) {
    // Expects the exact exception type and message; returning normally counts as a failure.
    auto expectDuplicate = [](auto&& registerAgain) {
        try {
            registerAgain();
            FAIL() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Попытка добавить один и тот же обработчик сигнала.");
        }
    };
    signal.add(&a, &Probe::onSignal);
    signal.addOnce(&b, &Probe::onSignal);
    // A listener's identity ignores whether it was registered for one call or for many, so the two
    // kinds collide in both directions.
    expectDuplicate([&] { signal.addOnce(&a, &Probe::onSignal); });
    expectDuplicate([&] { signal.add(&b, &Probe::onSignal); });
    EXPECT_EQ(signal.numListeners(), 2u);

    // Other object, other method, free function and keyed callables are all distinct listeners.
    static Log freeLog;
    void (*freeFn)() = [] { freeLog.push_back("free"); };
    auto lambda = [this] { log.push_back("L"); };
    signal.add(&c, &Probe::onSignal);
    signal.add(&a, &Probe::other);
    signal.add(freeFn);
    signal.add(&a, lambda);
    signal.add(&b, lambda);
    // Same key as two lines above but another closure type, so it is a separate listener.
    signal.add(&a, [] {});
    expectDuplicate([&] { signal.add(freeFn); });
    expectDuplicate([&] { signal.add(&a, lambda); });
    EXPECT_EQ(signal.numListeners(), 8u);

    signal.remove(&a, lambda);
    signal.remove(freeFn);
    signal.remove(&a, &Probe::onSignal);
    EXPECT_EQ(signal.numListeners(), 5u);
    // Five listeners run, but Probe::other and the empty lambda write nothing.
    EXPECT_EQ(fire(), (Log{"B", "C", "L"}));
    EXPECT_TRUE(freeLog.empty());
}

TEST_F(SignalTest, OnceListenerIsDroppedAfterThePass) {
    signal.addOnce(&a, &Probe::onSignal);
    signal.add(&b, &Probe::onSignal);
    EXPECT_EQ(fire(), (Log{"A", "B"}));
    EXPECT_EQ(fire(), (Log{"B"}));
    // Re-registering after the sweep is allowed.
    signal.addOnce(&a, &Probe::onSignal);
    // A was registered anew and so stands behind B.
    EXPECT_EQ(fire(), (Log{"B", "A"}));
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST_F(SignalTest, SelfRemovalSkipsTheNextListenerForThatPass) {
    a.action = [&] { signal.remove(&a, &Probe::onSignal); };
    addEach({&a, &b, &c});
    // Removing A at position 0 shifts B into its place while the pass goes on to position 1, which
    // is now C. B is back in the next pass.
    EXPECT_EQ(fire(), (Log{"A", "C"}));
    EXPECT_EQ(fire(), (Log{"B", "C"}));
}

TEST_F(SignalTest, RemovalOfALaterListenerMeansItIsNotCalled) {
    a.action = [&] { signal.remove(&c, &Probe::onSignal); };
    addEach({&a, &b, &c});
    EXPECT_EQ(fire(), (Log{"A", "B"}));
}

TEST_F(SignalTest, ListenerAddedDuringThePassIsCalledInIt) {
    a.action = [&] {
        a.action = nullptr;
        signal.add(&c, &Probe::onSignal);
    };
    addEach({&a, &b});
    // The end of the list is looked up as the pass goes, so C, appended by A, is still reached.
    EXPECT_EQ(fire(), (Log{"A", "B", "C"}));
}

TEST_F(SignalTest, OnceListenerAddedDuringThePassIsCalledAndSwept) {
    a.action = [&] { signal.addOnce(&b, &Probe::onSignal); };
    signal.add(&a, &Probe::onSignal);
    EXPECT_EQ(fire(), (Log{"A", "B"}));
    // B was added as a one-call listener during the pass, and the sweep at its end takes it out
    // again.
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST_F(SignalTest, EmptyingTheListEndsThePass) {
    a.action = [&] { signal.removeAll(); };
    signal.add(&a, &Probe::onSignal);
    signal.addOnce(&b, &Probe::onSignal);
    // With the list emptied under it, the pass stops before B and the sweep finds nothing to drop.
    EXPECT_EQ(fire(), (Log{"A"}));
    EXPECT_EQ(signal.numListeners(), 0u);
    EXPECT_EQ(fire(), Log{});
}

TEST_F(SignalTest, RemoveOfUnknownListenerChangesNothing) {
    signal.remove(&a, &Probe::onSignal);
    signal.add(&a, &Probe::onSignal);
    signal.remove(&b, &Probe::onSignal);
    // The object matches but the method does not, so A stays registered.
    signal.remove(&a, &Probe::other);
    EXPECT_EQ(fire(), (Log{"A"}));
    signal.remove(&a, &Probe::onSignal);
    EXPECT_EQ(signal.numListeners(), 0u);
    EXPECT_EQ(fire(), Log{});
}

TEST_F(SignalTest, ThrowingListenerLeavesAtOnceWithoutSweep) {
    b.action = [] { throw std::runtime_error("boom"); };
    signal.addOnce(&a, &Probe::onSignal);
    signal.add(&b, &Probe::onSignal);
    signal.add(&c, &Probe::onSignal);
    EXPECT_THROW(fire(), std::runtime_error);
    EXPECT_EQ(log, (Log{"A", "B"}));
    // The exception skips the sweep, so A, although already called, remains and is called once
    // more in the next pass.
    EXPECT_EQ(signal.numListeners(), 3u);
    b.action = nullptr;
    EXPECT_EQ(fire(), (Log{"A", "B", "C"}));
    EXPECT_EQ(fire(), (Log{"B", "C"}));
}

TEST_F(SignalTest, InnerDispatchSweepsBeforeTheOuterPassGoesOn) {
    Probe once{log, "O"};
    int depth = 0;
    a.action = [&] {
        // The counter lets only the first call dispatch again; without it A would recurse without
        // end.
        if (depth++ == 0) signal.dispatch();
    };
    signal.add(&a, &Probe::onSignal);
    signal.addOnce(&once, &Probe::onSignal);
    signal.add(&b, &Probe::onSignal);
    // The inner sweep drops O, so B moves into the outer pass's next position.
    EXPECT_EQ(fire(), (Log{"A", "A", "O", "B", "B"}));
    EXPECT_EQ(signal.numListeners(), 2u);
}

TEST_F(SignalTest, AConnectionEndsItsSubscriptionWhenItGoes) {
    {
        Connection kept = signal.connect(&a, &Probe::onSignal);
        Connection moved = signal.connect(&b, &Probe::onSignal);
        // Ownership passes to taker, so B's subscription lives on although moved no longer refers
        // to it.
        Connection taker = std::move(moved);
        EXPECT_FALSE(moved.connected());
        EXPECT_EQ(fire(), (Log{"A", "B"}));
    }
    EXPECT_EQ(fire(), Log{}) << "both went with their connections";
    EXPECT_EQ(signal.numListeners(), 0u);

    // A signal that moves takes its connections along; one that goes leaves them harmless.
    auto owned = std::make_unique<Signal<>>();
    Connection c1 = owned->connect(&a, &Probe::onSignal);
    Signal<> moved = std::move(*owned);
    owned.reset();
    c1.disconnect();
    // The connection made on the old signal reached the one that took over its listeners.
    EXPECT_EQ(moved.numListeners(), 0u);
    {
        Signal<> shortLived;
        c1 = shortLived.connect(&a, &Probe::onSignal);
    }
    c1.disconnect();  // its signal is gone: nothing to do, nothing touched
}

TEST_F(SignalTest, AnEndedOnceConnectionNeverTakesALaterSubscriptionOfTheSameListener) {
    Connection first = signal.connectOnce(&a, &Probe::onSignal);
    EXPECT_EQ(fire(), (Log{"A"}));
    Connection second = signal.connectOnce(&a, &Probe::onSignal);
    // The sweep already ended this subscription. The listener is registered again with the same
    // object and method, so matching by those alone would remove the second one.
    first.disconnect();
    EXPECT_EQ(fire(), (Log{"A"})) << "the second subscription stands";
    EXPECT_FALSE(signal.numListeners());
}

}  // namespace
}  // namespace tessaly
