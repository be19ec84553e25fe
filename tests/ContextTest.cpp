#include <gtest/gtest.h>

#include "Context.h"
#include "GameComponent.h"

namespace tessaly {
namespace {

struct Probe : GameComponent {};

TEST(ContextTest, ComponentCapturesAppButReadsServicesAfresh) {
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
    Context::provideWorld(nullptr);
}

TEST(ContextTest, WithdrawClearsOnlyTheOwnersOwnEntry) {
    auto* mine = reinterpret_cast<World*>(0x20);
    auto* newer = reinterpret_cast<World*>(0x30);
    Context::provideWorld(newer);
    Context::withdraw(Context::world, mine);  // an owner whose world was replaced leaves the new one
    EXPECT_EQ(GameComponent::world, newer);
    Context::withdraw(Context::world, nullptr);
    EXPECT_EQ(GameComponent::world, newer);
    Context::withdraw(Context::world, newer);
    EXPECT_EQ(GameComponent::world, nullptr);
}

TEST(ContextTest, RunValuesStartUnset) {
    EXPECT_EQ(Context::savingType, SavingType::NONE);
    EXPECT_FALSE(Context::gameWasLoaded);
    EXPECT_FALSE(Context::cachedPlayerData.has_value());
}

}  // namespace
}  // namespace tessaly
