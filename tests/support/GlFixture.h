/*
 * Gives each graphics test its own runtime and GL context, made in SetUp and destroyed in
 * TearDown.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/GpuContext.h"
#include "platform/Runtime.h"

namespace tessaly::test {

// A hidden 800 x 640 window with a live GL 3.3 core context, error checking on.
class GlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::WindowConfig config;
        config.hidden = true;
        runtime = std::make_unique<platform::Runtime>(config);
        runtime->surface().requestContext();
        // gpu() dereferences this pointer, so the check must come first. A failure leaves only
        // this SetUp, so a derived one has to test HasFatalFailure() before going on.
        ASSERT_NE(runtime->surface().context(), nullptr) << "no GL context";
        gpu().enableErrorChecking(true);
        gpu().configureBackBuffer(800, 640);
    }
    void TearDown() override { runtime.reset(); }

    platform::GpuContext& gpu() { return *runtime->surface().context(); }

    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace tessaly::test
