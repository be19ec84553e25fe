/*
 * Checks how Context hands out the shared services. Components see the current world through it
 * but keep the app they were built with, an owner can withdraw its own entry alone, and the
 * notices follow the provided game until it is destroyed. All of this is static state, so tests
 * put back what they set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Context.h"
#include "Game.h"
#include "GameComponent.h"

namespace tessaly {
namespace {

struct Probe : GameComponent {};

TEST(ContextTest, ComponentCapturesAppButReadsServicesAfresh) {
    // The addresses are made up: they are compared and must not be dereferenced.
    auto* appA = reinterpret_cast<App*>(0x10);
    auto* worldA = reinterpret_cast<World*>(0x20);
    auto* worldB = reinterpret_cast<World*>(0x30);
    Context::provideApp(appA);
    Probe probe;
    Context::provideWorld(worldA);
    EXPECT_EQ(probe.world, worldA);
    Context::provideApp(nullptr);
    Context::provideWorld(worldB);
    EXPECT_EQ(probe.app, appA);
    EXPECT_EQ(probe.world, worldB);
    EXPECT_EQ(Context::world, worldB);
    // Leaves no made-up pointer behind for later tests.
    Context::provideWorld(nullptr);
}

TEST(ContextTest, WithdrawClearsOnlyTheOwnersOwnEntry) {
    auto* mine = reinterpret_cast<World*>(0x20);
    auto* newer = reinterpret_cast<World*>(0x30);
    Context::provideWorld(newer);
    Context::withdraw(Context::world, mine);  // an owner whose world was replaced leaves the new one
    EXPECT_EQ(GameComponent::world, newer);
    // A null owner does not match the entry, so nothing is cleared.
    Context::withdraw(Context::world, nullptr);
    EXPECT_EQ(GameComponent::world, newer);
    Context::withdraw(Context::world, newer);
    EXPECT_EQ(GameComponent::world, nullptr);
}

// The world reaches the game only as its notices; they must never outlive the game.
TEST(ContextTest, TheGameIsTheWorldsNoticesUntilItGoes) {
    // Built before the first game and provided after it, so being provided last is what counts,
    // not being built last.
    auto newer = std::make_unique<Game>();
    {
        Game first;
        Context::provideGame(&first);
        EXPECT_EQ(Context::notices, static_cast<WorldNotices*>(&first));
        Context::provideGame(newer.get());
    }
    EXPECT_EQ(Context::notices, static_cast<WorldNotices*>(newer.get())) << "an older game leaves the newer one's";
    {
        Game last;
        Context::provideGame(&last);
    }
    EXPECT_EQ(Context::notices, nullptr) << "a game that goes takes its notices with it";
    Context::provideGame(newer.get());
    Context::provideGame(nullptr);
    EXPECT_EQ(Context::game, nullptr);
    EXPECT_EQ(Context::notices, nullptr);
}

// Holds as long as nothing run earlier in the same process has set these statics.
TEST(ContextTest, RunValuesStartUnset) {
    EXPECT_EQ(Context::savingType, SavingType::NONE);
    EXPECT_FALSE(Context::gameWasLoaded);
    EXPECT_FALSE(Context::cachedPlayerData.has_value());
}

}  // namespace
}  // namespace tessaly
