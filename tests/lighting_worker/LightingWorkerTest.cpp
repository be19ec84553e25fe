/*
 * Runs the lighting worker's program on a real platform::Worker and checks the protocol around it.
 * SharedField lays out the input bytes, shares five buffers and sends numbers; a reply comes back
 * through the message channel, while the light itself is read from the result buffers. The buffers
 * are shared before start() is called. Other tests leave the buffers out, or build lw::Main
 * directly inside a worker to look at its sizes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "LightingWorker.h"
#include "lighting/BigEndian.h"
#include "support/WaitUntil.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;
namespace be = big_endian;
namespace lw = lighting_worker;

// The worker with its five buffers shared, a white sky over the rectangle's top rows.
struct SharedField {
    static constexpr size_t WINDOW = 29 * 24, RECT = 59 * 54;

    SharedField() {
        std::vector<uint8_t> m;
        // Two 4-byte numbers and three records of 4 + 4 + 8 bytes make 56, the size main is
        // created with; a record added here needs a larger buffer, since std::copy does not check
        // the room.
        be::putU32(m, 15), be::putU32(m, 15);
        be::putU32(m, 8), be::putU32(m, 0xFFFFFF), be::putDouble(m, 1);
        be::putU32(m, 9), be::putU32(m, 0xFF8000), be::putDouble(m, 0.8);
        be::putU32(m, 15), be::putU32(m, 0xFFCF77), be::putDouble(m, 1);
        std::copy(m.begin(), m.end(), main->data());
        std::fill_n(flags->data(), 59 * 20, uint8_t(1));
        worker.setSharedBuffer(lw::MAIN_LIGHTS_INFO, main);
        worker.setSharedBuffer(lw::SPECIAL_LIGHTS_INFO, flags);
        worker.setSharedBuffer(lw::LIGHTS_INFO, records);
        worker.setSharedBuffer(lw::LIGHTS_RESULT_1, result1);
        worker.setSharedBuffer(lw::LIGHTS_RESULT_2, result2);
    }
    std::optional<int> request(int number) {
        worker.toWorker().send(lw::encode(number));
        // The wait is bounded, so a silent worker gives nullopt instead of a hang. A reply that
        // does not decode gives nullopt too.
        auto reply = worker.fromWorker().receive(test::WAIT_BOUND);
        return reply ? lw::decode(*reply) : std::nullopt;
    }

    std::shared_ptr<platform::SharedBuffer> main = std::make_shared<platform::SharedBuffer>(56);
    std::shared_ptr<platform::SharedBuffer> flags = std::make_shared<platform::SharedBuffer>(RECT);
    std::shared_ptr<platform::SharedBuffer> records = std::make_shared<platform::SharedBuffer>(0);
    std::shared_ptr<platform::SharedBuffer> result1 = std::make_shared<platform::SharedBuffer>(WINDOW * 4);
    std::shared_ptr<platform::SharedBuffer> result2 = std::make_shared<platform::SharedBuffer>(WINDOW * 4);
    platform::Worker worker{&lw::program};
};

TEST(LightingWorkerTest, ARequestWritesTheNamedBufferAndRepliesZero) {
    SharedField field;
    field.worker.start();
    EXPECT_EQ(field.request(2), lw::COMPLETED);
    EXPECT_EQ(be::readU32(field.result2->data()), 0xFFFFFFFFu) << "open sky in the window's first cell";
    EXPECT_EQ(be::readU32(field.result1->data()), 0u) << "the other buffer is the readers'";
    // Cleared so that the check below proves a second write; the value left by the first request
    // would pass it otherwise.
    std::fill_n(field.result2->data(), 4, uint8_t(0));
    EXPECT_EQ(field.request(7), lw::COMPLETED) << "any other number keeps the last choice";
    EXPECT_EQ(be::readU32(field.result2->data()), 0xFFFFFFFFu);
    EXPECT_EQ(be::readU32(field.result1->data()), 0u);
    EXPECT_EQ(field.request(1), lw::COMPLETED);
    EXPECT_EQ(be::readU32(field.result1->data()), 0xFFFFFFFFu);
    field.worker.terminate();
    EXPECT_EQ(field.worker.state(), platform::WorkerState::TERMINATED);
}

TEST(LightingWorkerTest, NothingIsRunOrAnsweredWithoutBuffersOrAChosenResult) {
    SharedField field;
    field.worker.start();
    field.worker.toWorker().send(lw::encode(5));  // no result buffer chosen yet
    // Silence can only be shown by waiting, so this passes after the full 50 ms.
    EXPECT_EQ(field.worker.fromWorker().receive(50ms), std::nullopt);
    EXPECT_EQ(field.request(1), lw::COMPLETED) << "the worker still serves a proper request";

    platform::Worker bare{&lw::program};  // as the game starts it: nothing shared
    bare.start();
    bare.toWorker().send(lw::encode(1));
    EXPECT_EQ(bare.fromWorker().receive(50ms), std::nullopt);
    bare.terminate();
    EXPECT_EQ(bare.state(), platform::WorkerState::TERMINATED) << "joined, not left running";
}

TEST(LightingWorkerTest, ItsFieldKeepsTheDefaultViewsSizes) {
    platform::WorkerScope* scope = nullptr;
    platform::Worker probe{[&](platform::WorkerScope& s) {
        // Kept to show afterwards that the program ran: without it the expectations below could be
        // passed over unnoticed. It is compared with null and not followed, as the scope belongs
        // to the worker's run.
        scope = &s;
        lw::Main main(s);
        EXPECT_EQ(main.lighting().lightTilesWidth, 29);
        EXPECT_EQ(main.lighting().lightTilesHeight, 24);
        EXPECT_EQ(main.lighting().lightsRectWidth, 59);
        EXPECT_EQ(main.lighting().lightsRectHeight, 54);
    }};
    probe.start();
    probe.terminate();
    EXPECT_NE(scope, nullptr);
    EXPECT_EQ(lw::decode(platform::Message{1, 2, 3}), std::nullopt);
}

}  // namespace
}  // namespace tessaly
