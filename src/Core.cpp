/*
 * Takes the game from graphics set-up to a running loop. init() requests a graphics context; the
 * first one to arrive builds input, shaders and sprite batch and starts a worker, whose state
 * changes are passed on as initCompletedSignal. runGameLoop() relies on those objects, so it must
 * come after that point. From then on a step notice leads to fixed updates, one update with the
 * measured time, and a draw. A later context only tells the shaders and the batch that the old one
 * was lost.
 */
#include "Core.h"

#include <algorithm>
#include <exception>

#include "Context.h"
#include "Input.h"
#include "KazruScreen.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteBatch.h"
#include "platform/Clock.h"
#include "platform/GpuContext.h"
#include "platform/GpuSurface.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/Runtime.h"
#include "quality/ILogger.h"
#include "utils/GameError.h"

namespace tessaly {

Core::Core(platform::display::DisplayObjectContainer* parent, platform::Runtime& runtime, WorkerSource workerData)
    : _runtime(runtime), _workerData(std::move(workerData)) {
    if (parent) parent->addChild(this);
}

Core::~Core() {
    dispose();
    Context::withdraw(Context::gpuContext, gpuContext);
    Context::withdraw(Context::gpuSurface, gpuSurface);
}

// Resuming restarts the clock for update(), so the pause is not counted as elapsed time, and frees
// the input held from before it.
void Core::setGameLoopPause(bool value) {
    _gameLoopPause = value;
    if (!value) {
        if (input) input->freeAll();
        _prevUpdateTime = platform::Clock::now();
    }
}

// Runs once, however often it is called. The listeners and surface callbacks capture this object,
// so they are cut off before the parts they use are disposed of.
void Core::dispose() {
    if (_disposed) return;
    _disposed = true;
    _frameListener.disconnect();
    _workerPollListener.disconnect();
    if (_worker) _worker->terminate();
    if (gpuSurface) {
        gpuSurface->onContextCreated = nullptr;
        gpuSurface->onError = nullptr;
    }
    if (input) input->dispose();
    if (_shaders) _shaders->dispose();
    if (_spriteBatch) _spriteBatch->dispose();
}

void Core::init() {
    gpuSurface = &_runtime.surface();
    Context::provideGpuSurface(gpuSurface);
    gpuSurface->visible = false;
    gpuSurface->x = 0;
    gpuSurface->y = 0;
    // Both callbacks are in place before the request, so an answer given at once is not missed.
    gpuSurface->onContextCreated = [this] { onContextCreated(); };
    gpuSurface->onError = [this](int id, const std::string& text) { errorSignal.dispatch(id, text); };
    gpuSurface->requestContext();
}

void Core::onContextCreated() {
    gpuContext = gpuSurface->context();
    Context::provideGpuContext(gpuContext);
    gpuContext->enableErrorChecking(true);
    gpuContext->configureBackBuffer(std::min(KazruScreen::WIDTH, platform::GpuContext::MAX_BACK_BUFFER),
                                    std::min(KazruScreen::HEIGHT, platform::GpuContext::MAX_BACK_BUFFER));
    if (_firstCreatedContext) {
        _firstCreatedContext = false;
        basicInit();
        _worker = std::make_unique<platform::Worker>(_workerData());
        initWorker(*_worker);
        _worker->onStateChange([this](platform::WorkerState s) { onWorkerState(s); });
        // The worker's notices arrive on the main thread through this poll, like any other.
        _workerPollListener = _runtime.frame(platform::FramePhase::WORKERS).connect([this](platform::SimpleNotice&) {
            if (_worker) _worker->poll();
        });
        // Started last, when the state handler and the poll are already connected.
        _worker->start();
    } else {
        lossContext();
    }
}

void Core::basicInit() {
    input = std::make_unique<Input>(_runtime.events());
    _shaders = std::make_unique<Shaders>();
    // The batch keeps to the shaders it is given here, so they must be created first.
    _spriteBatch = std::make_unique<SpriteBatch>(*_shaders);
    _shaders->init();
    _spriteBatch->init();
}

void Core::lossContext() {
    _shaders->lossContext();
    _spriteBatch->lossContext();
}

void Core::onWorkerState(platform::WorkerState) { initCompletedSignal.dispatch(); }

void Core::runGameLoop() {
    if (gameLoopRuns) throw GameError("game_loop_runed", GAME_LOOP_RUNED_ID);
    gpuSurface->visible = true;
    gameLoopRuns = true;
    setGameLoopPause(false);
    _frameListener = _runtime.frame(platform::FramePhase::STEP).connect([this](platform::SimpleNotice&) { onFrame(); });
}

void Core::stopGameLoop() {
    gpuSurface->visible = false;
    gameLoopRuns = false;
    _frameListener.disconnect();
}

// At least one fixed step runs in each unpaused frame. If FRAME_RATE were 20, an elapsed time of
// 65 would give three steps, and the remaining 5 would be dropped. MAX_ELAPSED limits the catching
// up after a long stall.
void Core::onFrame() {
    if (_gameLoopPause) return;
    const int64_t now = platform::Clock::now();
    int64_t elapsed = now - _prevFixedUpdateTime;
    // Rounds up to a whole step: with a step of 20, a time of 105 becomes 120.
    _prevFixedUpdateTime = (now + FRAME_RATE - 1) / FRAME_RATE * FRAME_RATE;
    if (elapsed > MAX_ELAPSED) elapsed = MAX_ELAPSED;
    elapsed -= FRAME_RATE;
    fixedUpdate(FRAME_RATE);
    // Released between the first step and the catch-up steps, so one input is not handed to them
    // all in the same state.
    input->release();
    while (elapsed >= FRAME_RATE) {
        fixedUpdate(FRAME_RATE);
        elapsed -= FRAME_RATE;
    }
    int64_t delta = now - _prevUpdateTime;
    _prevUpdateTime = now;
    if (delta > MAX_ELAPSED) delta = MAX_ELAPSED;
    update(static_cast<int>(delta));
    draw();
}

void Core::draw() {
    try {
        // Bands the world puts back need no clear under them; everything else draws through the batch.
        gpuContext->clearBeforeDrawing(backgroundColor & 0xFFFFFFu);
        render(*_spriteBatch);
        _spriteBatch->render();
        gpuContext->present();
        if (_screenshotCallback) deliverScreenshot();
    } catch (const std::exception& e) {
        dropFrame(e.what());
    } catch (...) {
        dropFrame("[unknown error]");
    }
}

// There is one slot, served by the next drawn frame; a second request before then replaces the
// first.
void Core::requestScreenshot(ScreenshotCallback callback) { _screenshotCallback = std::move(callback); }

void Core::deliverScreenshot() {
    // The slot is emptied before the call, so the callback may ask for another screenshot.
    auto callback = std::move(_screenshotCallback);
    _screenshotCallback = nullptr;
    const int w = gpuContext->backBufferWidth(), h = gpuContext->backBufferHeight();
    const std::vector<uint32_t> pixels = gpuContext->readBackBuffer();
    auto frame = platform::display::BitmapData::create(w, h, false, 0xFF000000);
    uint32_t* rows = frame->data();
    const int stride = frame->stridePixels();
    // Rows are addressed by the stride, which may differ from the width, and the alpha is forced
    // to opaque.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[y * stride + x] = pixels[size_t(y) * w + x] | 0xFF000000u;
    frame->markChanged();
    // The world is drawn at the view's own pixels and stretched over the stage when zoomed.
    const auto* s = stage();
    const int sw = s ? s->stageWidth() : w, sh = s ? s->stageHeight() : h;
    if (sw != w || sh != h) {
        auto stretched = platform::display::BitmapData::create(sw, sh, false, 0xFF000000);
        stretched->draw(*frame, platform::display::Matrix::box(double(sw) / w, double(sh) / h, 0, 0, 0), false);
        frame = stretched;
    }
    callback(frame);
}

void Core::dropFrame(const std::string& error) {
    // A dropped frame must not leave its quads to be drawn with the next one.
    _spriteBatch->clear();
    // A failure that repeats every frame is said once, and a flood of different ones is cut short.
    if (!Context::logger || _drawErrors.size() >= MAX_LOGGED_DRAW_ERRORS || !_drawErrors.insert(error).second)
        return;
    Context::logger->error("A frame was not drawn: {0}", error);
    // Reached only after a new text was stored, and the set stops growing at the limit, so this
    // notice appears once.
    if (_drawErrors.size() == MAX_LOGGED_DRAW_ERRORS)
        Context::logger->error("Further drawing errors are not logged.");
}

}  // namespace tessaly
