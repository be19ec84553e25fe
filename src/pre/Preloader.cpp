/*
 * Shows a loading screen until the resource files have been read, then replaces it with the
 * display object registered as "App". Getting onto a stage starts the work: a thread reads the
 * files and counts bytes, while the frame listener updates the progress and decides when to
 * finish. Errors appear on a screen added to the stage itself, so it is not among the children
 * that finish removes.
 */
#include "pre/Preloader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SystemInfo.h"
#include "platform/Window.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "pre/ClassRegistry.h"
#include "pre/PreloaderUI.h"
#include "pre/RuntimeVersion.h"
#include "utils/GameError.h"

namespace tessaly {

using platform::display::Event;

Preloader::Preloader() = default;

Preloader::~Preloader() {
    // Destroying a joinable std::thread would terminate the program, and this one uses members of
    // this object; the wait lasts until the remaining files are read.
    if (_reader.joinable()) _reader.join();
}

std::string Preloader::errorText(const std::string& message) { return "An error has occurred.\n\nError: " + message; }

std::string Preloader::errorText(int errorNumber) {
    return "An error has occurred.\n\nError: #" + std::to_string(errorNumber);
}

void Preloader::showError(platform::display::Stage& stage, const std::string& text) {
    using namespace platform::display;
    double w = stage.stageWidth(), h = stage.stageHeight();
    auto screen = std::make_shared<Sprite>();
    screen->graphics().beginFill(0x000000);
    screen->graphics().drawRect(0, 0, w, h);
    screen->graphics().endFill();
    auto field = std::make_shared<TextField>();
    TextFormat format("Lucida Console", 14, 0xFFFFFF);
    format.align = TextAlign::CENTER;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(w);
    field->setText(text);
    // The height depends on the width, wrapping and text set above; text 80 pixels high gives a
    // field of 84 with both gutters.
    field->setHeight(field->textHeight() + 2 * TextField::GUTTER);
    field->setY(h / 2 - field->textHeight() / 2);
    screen->addChild(field);
    stage.addChild(screen);
}

void Preloader::stageChanged(platform::display::Stage* old) {
    Sprite::stageChanged(old);
    // Later stage changes, such as being added again, do not start a second load.
    if (stage() && !_started) start();
}

void Preloader::start() {
    _started = true;
    // An outdated runtime stops here, before the listener and the thread exist, so finish is not
    // reached and App is not created.
    if (RuntimeVersion::tooOld(platform::SystemInfo::runtimeVersion())) {
        showError(*stage(), errorText(OUTDATED_MESSAGE));
        return;
    }
    _preloaderUI = std::make_shared<PreloaderUI>();
    stretch();
    addChild(_preloaderUI);
    _frameListener = stage()->connect(Event::LOAD_FRAME, [this](Event&) { onFrame(); });
    // "Arriving" is reading every resource file once, off the main thread.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(platform::Resources::root(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) {
            files.push_back(it->path());
            _bytesTotal += static_cast<int64_t>(it->file_size());
        }
    if (files.empty()) {
        _readError = "the game's resources are missing from " + platform::Resources::root().string();
        _readFailed = true;
    }
    _reader = std::thread([this, files = std::move(files)] {
        std::vector<char> buffer(1 << 16);
        for (const auto& f : files) {
            // A short last block makes read fail but still counts through gcount: 100000 bytes
            // come as 65536 and then 34464. A file that cannot be opened adds nothing.
            std::ifstream in(f, std::ios::binary);
            while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) _bytesRead += in.gcount();
        }
        _arrived = true;
    });
}

void Preloader::onFrame() {
    if (_finished) return;
    ++preloaderDelayer;
    stretch();
    if (_preloaderUI) _preloaderUI->setProgress(int(_bytesRead / 1024), int(_bytesTotal / 1024));
    // The exchange clears the flag, so the error is reported once and not on every frame.
    if (_readFailed.exchange(false)) report(*stage(), _readError);
    // Even when the files are read quickly, the loading screen stays until the frame count exceeds
    // MIN_FRAMES.
    if (arrived() && preloaderDelayer > MIN_FRAMES) finish();
}

// Stretched to the window while loading, whatever its aspect, and following its resizes.
void Preloader::stretch() {
    if (!_preloaderUI) return;
    _preloaderUI->setScaleX(stage()->stageWidth() / double(PreloaderUI::WIDTH));
    _preloaderUI->setScaleY(stage()->stageHeight() / double(PreloaderUI::HEIGHT));
}

void Preloader::finish() {
    _finished = true;
    auto* theStage = stage();
    _frameListener.disconnect();
    if (_reader.joinable()) _reader.join();
    if (auto* runtime = theStage->runtime()) runtime->window().setFullScreen(true);
    removeChildren();
    _preloaderUI.reset();
    try {
        addChild(ClassRegistry::create("App"));
    } catch (const GameError& e) {
        // The screen shows only the error number; the message goes to stderr.
        std::fprintf(stderr, "tessaly: error #%d: %s\n", e.errorID, e.what());
        showError(*theStage, errorText(e.errorID));
    } catch (const std::exception& e) {
        // A missing or damaged resource names its file and the reason.
        report(*theStage, e.what());
    }
}

void Preloader::report(platform::display::Stage& stage, const std::string& message) {
    std::fprintf(stderr, "tessaly: %s\n", message.c_str());
    showError(stage, errorText(message));
}

}  // namespace tessaly
