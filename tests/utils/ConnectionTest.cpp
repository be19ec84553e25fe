/*
 * Checks how a Connection, the owner of one listener subscription, ends that subscription when it
 * is cleared, replaced or destroyed. The shared template checkEndingDuringDispatch runs the same
 * scenario on a display object and on a NoticeList, each supplying its own fire and connect
 * callables. Listeners write to a log, so the expected logs fix both who is called and in which
 * order. The remaining cases cover dispatchers that go before their connections.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/display/Sprite.h"
#include "utils/Connection.h"

namespace tessaly {
namespace {

using platform::NoticeList;
using platform::SimpleNotice;
using platform::display::Event;
using platform::display::Sprite;
using Log = std::vector<std::string>;

TEST(ConnectionTest, HolderEndsEachOnceInReverseAndMovesWhole) {
    // Declared before the connections, so it is still alive when c ends at the close of the test
    // and pushes "d".
    Log ended;
    auto marked = [&](std::string name) { return Connection([&ended, name] { ended.push_back(name); }); };
    {
        Connections all;
        all += marked("a");
        all += marked("b");
        all += Connection();  // an empty one is not kept
        EXPECT_EQ(all.size(), 2u);
        // The move hands over both entries, so the later destruction of all has nothing left to
        // end.
        Connections taken = std::move(all);
        EXPECT_TRUE(ended.empty()) << "moving ends nothing";
        taken.clear();
        EXPECT_EQ(ended, (Log{"b", "a"}));
        taken.clear();
    }
    EXPECT_EQ(ended, (Log{"b", "a"})) << "cleared ones do not end again when the holder goes";

    Connection c = marked("c");
    c = marked("d");
    EXPECT_EQ(ended.back(), "c") << "replacing a connection ends the old one";
    // Moving a connection onto itself must not run the release step that an ordinary replacement
    // does.
    c = std::move(c);
    EXPECT_TRUE(c.connected());
}

// A listener that ends the other listener's connection, or its own, in the middle of a dispatch:
// the other is not reached in that pass nor later, and the one running finishes safely.
template <class Source, class Fire, class Connect>
void checkEndingDuringDispatch(Source& source, Fire fire, Connect connect) {
    Log calls;
    // Held by pointer so that a listener can destroy a Connection from inside a running callback
    // with reset().
    auto first = std::make_unique<Connection>();
    auto second = std::make_unique<Connection>();
    auto self = std::make_unique<Connection>();
    *first = connect(source, [&] {
        calls.push_back("first");
        second.reset();  // the second listener's owner goes
    });
    *second = connect(source, [&] { calls.push_back("second"); });
    *self = connect(source, [&] {
        std::string name = "self";
        self.reset();  // ends its own subscription while it runs
        // The captured log is reached through the closure after its subscription has ended, so the
        // dispatcher has to keep the running closure alive until it returns.
        calls.push_back(name);
    });
    fire(source);
    // The first listener removed the second before its turn, and the third ended itself after
    // being entered; the next pass therefore reaches only the first.
    EXPECT_EQ(calls, (Log{"first", "self"}));
    calls.clear();
    fire(source);
    EXPECT_EQ(calls, (Log{"first"}));
    first.reset();
    fire(source);
    EXPECT_EQ(calls, (Log{"first"})) << "nothing is left once the last connection went";
}

TEST(ConnectionTest, DisplayListenersMayEndEachOtherDuringDispatch) {
    auto sprite = std::make_shared<Sprite>();
    checkEndingDuringDispatch(
        *sprite, [](Sprite& s) { Event e("ping"); s.dispatchEvent(e); },
        [](Sprite& s, std::function<void()> fn) { return s.connect("ping", [fn](Event&) { fn(); }); });
    EXPECT_FALSE(sprite->hasEventListener("ping"));
}

TEST(ConnectionTest, BroadcastFramesSkipAListenerEndedDuringThePass) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    Log calls;
    // Declared ahead of a's listener, which captures it by reference, and filled only once b
    // subscribes.
    Connection fromB;
    Connection fromA = a->connect(Event::ENTER_FRAME, [&](Event&) {
        calls.push_back("a");
        fromB.disconnect();
    });
    fromB = b->connect(Event::ENTER_FRAME, [&](Event&) { calls.push_back("b"); });
    Event frame(Event::ENTER_FRAME);
    Sprite::broadcast(frame);
    EXPECT_EQ(calls, (Log{"a"}));
    fromA.disconnect();
    // The dispatcher going first leaves the connection harmless.
    Connection late = b->connect(Event::ENTER_FRAME, [&](Event&) { calls.push_back("late"); });
    // Drops the test's only pointer to b while late still refers to its subscription.
    b.reset();
    Sprite::broadcast(frame);
    late.disconnect();
    EXPECT_EQ(calls, (Log{"a"}));
}

TEST(ConnectionTest, NoticeListenersMayEndEachOtherDuringDispatch) {
    NoticeList<SimpleNotice> list;
    checkEndingDuringDispatch(
        list, [](NoticeList<SimpleNotice>& l) { SimpleNotice n; l.dispatch(n); },
        [](NoticeList<SimpleNotice>& l, std::function<void()> fn) {
            return l.connect([fn](SimpleNotice&) { fn(); });
        });
    EXPECT_TRUE(list.empty());

    Connection outlives;
    {
        NoticeList<SimpleNotice> shortLived;
        outlives = shortLived.connect([](SimpleNotice&) {});
    }
    outlives.disconnect();  // the list is gone: nothing to reach
    EXPECT_FALSE(outlives.connected());
}

}  // namespace
}  // namespace tessaly
