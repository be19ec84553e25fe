/*
 * Runs small programs on worker threads and checks what the main thread sees of them: state
 * notices, messages, shared buffers and errors. The state itself changes at once, but notices and
 * program errors are delivered only when the main thread calls poll. Waits for another thread are
 * bounded, so a broken worker fails a test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Worker.h"
#include "support/WaitUntil.h"

namespace tessaly::platform {
namespace {

using namespace std::chrono_literals;

// Records each state notice together with the thread it arrived on. The callback holds a pointer
// to this object, so it must stay alive and in place while the worker can still send notices.
struct Notices {
    std::vector<WorkerState> states;
    std::vector<std::thread::id> threads;
    void attach(Worker& w) {
        w.onStateChange([this](WorkerState s) {
            states.push_back(s);
            threads.push_back(std::this_thread::get_id());
        });
    }
};

// Polls until the worker has ended by itself or a generous deadline passes.
void pollUntilTerminated(Worker& worker, Notices& notices) {
    test::waitUntil([&] { return !notices.states.empty() && notices.states.back() == WorkerState::TERMINATED; },
                    test::WAIT_BOUND, [&] {
                        // Polling is what fills the list the condition looks at; without it the
                        // wait would run to its bound.
                        worker.poll();
                        std::this_thread::sleep_for(1ms);
                    });
}

TEST(WorkerTest, NoticesArriveOnThePollingThreadRunningFirst) {
    Worker worker([](WorkerScope& scope) {
        while (!scope.stopRequested()) std::this_thread::sleep_for(1ms);
    });
    Notices notices;
    notices.attach(worker);
    EXPECT_EQ(worker.state(), WorkerState::NEW);
    worker.start();
    EXPECT_EQ(worker.state(), WorkerState::RUNNING);
    EXPECT_TRUE(notices.states.empty());  // nothing until the main loop polls
    worker.poll();
    EXPECT_EQ(notices.states, std::vector<WorkerState>{WorkerState::RUNNING});

    worker.terminate();
    EXPECT_EQ(worker.state(), WorkerState::TERMINATED);
    worker.poll();
    // Ending the worker a second time is harmless and adds no second TERMINATED notice.
    worker.terminate();
    worker.poll();
    EXPECT_EQ(notices.states, (std::vector<WorkerState>{WorkerState::RUNNING, WorkerState::TERMINATED}));
    for (auto id : notices.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(WorkerTest, MessagesFlowBothWays) {
    // Longer than any test may take: a receive that ends before it was woken, not timed out.
    constexpr auto LONG_RECEIVE = 60min;
    Worker worker([LONG_RECEIVE](WorkerScope& scope) {
        // The loop ends when receive comes back empty, which is how termination gets the program
        // to return.
        while (auto m = scope.fromMain().receive(LONG_RECEIVE)) {
            for (auto& b : *m) b = static_cast<uint8_t>(b * 2);
            scope.toMain().send(std::move(*m));
        }
    });
    worker.start();
    worker.toWorker().send({1, 2, 3});
    worker.toWorker().send({50});
    // Replies come in the order of the requests: 1, 2, 3 doubled, then 50 doubled.
    EXPECT_EQ(worker.fromWorker().receive(test::WAIT_BOUND), (Message{2, 4, 6}));
    EXPECT_EQ(worker.fromWorker().receive(test::WAIT_BOUND), (Message{100}));
    // The program sits in a long receive: terminate must wake it, not wait for its timeout.
    auto before = std::chrono::steady_clock::now();
    worker.terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - before, LONG_RECEIVE);
    // Once the worker has ended, send reports false instead of queueing the message.
    EXPECT_FALSE(worker.toWorker().send({1}));
}

TEST(WorkerTest, SharedBuffersAreFoundByName) {
    auto light = std::make_shared<SharedBuffer>(16);
    Worker worker([](WorkerScope& scope) {
        auto buffer = scope.sharedBuffer("light");
        // An unknown name yields a null buffer. The result travels back as a byte so that the
        // check is made on the main thread.
        uint8_t found = scope.sharedBuffer("missing") ? 1 : 0;
        std::memset(buffer->data(), 0x5A, buffer->size());
        scope.toMain().send({found});
    });
    worker.setSharedBuffer("light", light);
    worker.start();
    // The program fills the buffer before it replies, so receiving the reply first makes the reads
    // below see the finished writes.
    auto reply = worker.fromWorker().receive(test::WAIT_BOUND);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, Message{0});
    EXPECT_EQ(light->data()[0], 0x5A);
    EXPECT_EQ(light->data()[15], 0x5A);
    EXPECT_EQ(worker.sharedBuffer("light"), light);
}

TEST(WorkerTest, ProgramThatReturnsEndsTheWorker) {
    Worker worker([](WorkerScope&) {});
    Notices notices;
    notices.attach(worker);
    worker.start();
    pollUntilTerminated(worker, notices);
    EXPECT_EQ(notices.states, (std::vector<WorkerState>{WorkerState::RUNNING, WorkerState::TERMINATED}));
    // A worker that has ended cannot be started again.
    EXPECT_THROW(worker.start(), std::logic_error);
}

TEST(WorkerTest, ProgramErrorIsRethrownOnTheMainThreadAfterItsNotice) {
    Worker worker([](WorkerScope&) { throw std::runtime_error("light failed"); });
    Notices notices;
    notices.attach(worker);
    worker.start();
    bool thrown = false;
    // The program fails at an unknown moment, so poll is repeated until one call throws. Catching
    // inside the step lets the wait finish through its condition.
    test::waitUntil([&] { return thrown; }, test::WAIT_BOUND, [&] {
        try {
            worker.poll();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "light failed");
            thrown = true;
        }
    });
    EXPECT_TRUE(thrown);
    // The TERMINATED notice has already been recorded when the exception leaves poll.
    EXPECT_EQ(notices.states.back(), WorkerState::TERMINATED);
    // The error is handed over once; later polls do not repeat it.
    EXPECT_NO_THROW(worker.poll());
}

TEST(WorkerTest, StartTwiceIsRefused) {
    // The receive keeps the worker running while the second start is tried.
    Worker worker([](WorkerScope& scope) { scope.fromMain().receive(10s); });
    worker.start();
    EXPECT_THROW(worker.start(), std::logic_error);
}  // the destructor terminates and joins

}  // namespace
}  // namespace tessaly::platform
