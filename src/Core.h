#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "GameComponent.h"
#include "platform/display/Sprite.h"
#include "platform/Worker.h"
#include "utils/Signal.h"

namespace tessaly {

class Input;
class Shaders;
class SpriteBatch;
namespace platform {
class Runtime;
class GpuSurface;
class GpuContext;
}  // namespace platform
namespace platform::display {
class BitmapData;
}  // namespace platform::display

// The engine root: GPU surface and context, input, shader program, sprite batch, the background
// worker and the fixed-step loop. What the steps and the draw do is left to the hooks. It is a
// display container too: the running game hangs its interface layers below it.
class Core : public platform::display::Sprite, public IDisposable {
public:
    static constexpr int FPS = 60;
    static constexpr int FRAME_RATE = 1000 / FPS;
    static constexpr int MAX_FRAME_SKIP = 5;
    static constexpr int MAX_ELAPSED = FRAME_RATE * MAX_FRAME_SKIP;
    static constexpr int GAME_LOOP_RUNED_ID = 93718748;
    // Distinct drawing errors logged at most; a frame that fails is dropped whether logged or not.
    static constexpr size_t MAX_LOGGED_DRAW_ERRORS = 20;

    // Each call must give a fresh copy of the worker's program.
    using WorkerSource = std::function<platform::Worker::Program()>;

    // With a parent, the new object becomes its last child (and the parent's to keep).
    Core(platform::display::DisplayObjectContainer* parent, platform::Runtime& runtime, WorkerSource workerData);
    ~Core() override;

    bool gameLoopPause() const { return _gameLoopPause; }
    void setGameLoopPause(bool value);

    void dispose() override;
    void init();
    void runGameLoop();
    void stopGameLoop();

    platform::GpuSurface* gpuSurface = nullptr;
    platform::GpuContext* gpuContext = nullptr;
    // Made by the core on the first context; the game process provides it to Context.
    std::unique_ptr<Input> input;
    uint32_t backgroundColor = 0;
    bool gameLoopRuns = false;

    Signal<> initCompletedSignal;
    Signal<int, std::string> errorSignal;

    // The next frame that is drawn whole is also handed to the callback as a picture of the
    // stage's size (the back buffer's without a stage), read from our own back buffer; the frame
    // is presented all the same. A newer request replaces one still waiting.
    using ScreenshotCallback = std::function<void(std::shared_ptr<platform::display::BitmapData>)>;
    void requestScreenshot(ScreenshotCallback callback);

    // One displayed frame of the running loop; public so tests can drive frames by hand.
    void onFrame();
    // How the frames' drawing reached the GPU so far (none before the first context).
    const SpriteBatch* drawingBatch() const { return _spriteBatch.get(); }
    SpriteBatch* drawingBatch() { return _spriteBatch.get(); }

protected:
    virtual void basicInit();
    virtual void initWorker(platform::Worker& /*worker*/) {}
    virtual void fixedUpdate(int /*ms*/) {}
    virtual void update(int /*ms*/) {}
    virtual void render(SpriteBatch& /*batch*/) {}
    virtual void lossContext();

    platform::Runtime& runtime() { return _runtime; }
    Shaders* shaders() { return _shaders.get(); }
    SpriteBatch* spriteBatch() { return _spriteBatch.get(); }

private:
    void onContextCreated();
    void onWorkerState(platform::WorkerState state);
    void draw();
    void dropFrame(const std::string& error);
    void deliverScreenshot();

    platform::Runtime& _runtime;
    WorkerSource _workerData;
    std::unique_ptr<Shaders> _shaders;
    std::unique_ptr<SpriteBatch> _spriteBatch;
    std::unique_ptr<platform::Worker> _worker;
    bool _gameLoopPause = false;
    bool _firstCreatedContext = true;
    int64_t _prevFixedUpdateTime = 0;
    int64_t _prevUpdateTime = 0;
    Connection _frameListener;
    Connection _workerPollListener;
    bool _disposed = false;
    std::set<std::string> _drawErrors;
    ScreenshotCallback _screenshotCallback;
};

}  // namespace tessaly
