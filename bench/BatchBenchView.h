#pragma once
// A hidden window with its GL context, the screen and a ready sprite batch, for the benchmarks
// that draw through the batch. Without a context the run is skipped and `ready()` is false.
#include <benchmark/benchmark.h>

#include <optional>

#include "Context.h"
#include "KazruScreen.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteBatch.h"
#include "platform/GpuContext.h"
#include "platform/Runtime.h"

namespace tessaly {

class BatchBenchView {
public:
    BatchBenchView(benchmark::State& state, int width, int height) : _runtime(hidden()) {
        _runtime.surface().requestContext();
        gpu = _runtime.surface().context();
        if (!gpu) {
            state.SkipWithError("no GL context");
            return;
        }
        gpu->configureBackBuffer(width, height);
        Context::provideGpuContext(gpu);
        KazruScreen::resetStatics();
        screen.emplace();
        Context::provideScreen(&*screen);
        _shaders.emplace();
        batch.emplace(*_shaders);
        _shaders->init();
        batch->init();
    }
    ~BatchBenchView() {
        if (batch) batch->dispose();
        if (_shaders) _shaders->dispose();
        Context::provideScreen(nullptr);
        Context::provideGpuContext(nullptr);
    }
    BatchBenchView(const BatchBenchView&) = delete;
    BatchBenchView& operator=(const BatchBenchView&) = delete;

    bool ready() const { return gpu != nullptr; }

private:
    static platform::WindowConfig hidden() {
        platform::WindowConfig config;
        config.hidden = true;
        return config;
    }
    platform::Runtime _runtime;
    std::optional<Shaders> _shaders;

public:
    platform::GpuContext* gpu = nullptr;
    std::optional<KazruScreen> screen;
    std::optional<SpriteBatch> batch;
};

}  // namespace tessaly
