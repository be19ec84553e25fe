#pragma once
#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Events.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Renderer.h"

namespace tessaly::platform {
class Runtime;
class GpuContext;
}  // namespace tessaly::platform

namespace tessaly::platform::display {

class BitmapData;
class OverlayCompositor;
class Sprite;
class TextField;

// The root of the interface. A stage pixel is a window pixel: the stage takes the window's size
// and follows it, sending RESIZE. Pointer, key and text notices of the runtime become display
// events sent to the top-most object under the pointer or to the focus, bubbling up to the
// stage; a notice whose event was stopped before it reached the stage is stopped for the rest
// of the runtime's listeners too (the game's polled input among them). At the end of every frame
// the stage redraws what changed into its image, which the GPU context lays over the world.
class Stage : public DisplayObjectContainer {
public:
    // Runs before the game's polled input (0) and after the debug console (1000).
    static constexpr int NOTICE_PRIORITY = 100;
    // The stage draws after every other end-of-frame listener.
    static constexpr int EXIT_FRAME_PRIORITY = -1000;

    explicit Stage(int width = 800, int height = 640);
    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Resizes the image, redraws everything at the next frame and sends RESIZE when the size changed.
    void setSize(int width, int height);
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps) { _frameRate = fps; }

    // The object that receives key notices; null sends them to the stage.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* obj);

    double mouseX() const { return _mouseX; }
    double mouseY() const { return _mouseY; }
    // The object the pointer notices now go to (the stage when nothing takes them).
    DisplayObject* pointerTarget() const;
    // The top-most object that takes the pointer at the stage point; the stage when none.
    DisplayObject* hitTarget(double stageX, double stageY);

    // Subscribes to the runtime's notices and lays the image over its GPU view.
    void attach(Runtime& runtime);
    void detach();
    // The runtime the stage is attached to, or null.
    Runtime* runtime() const { return _runtime; }

    void handlePointer(PointerNotice& n);
    void handleKey(KeyNotice& n);
    void handleText(TextNotice& n);
    void handleDeactivate();

    // The display list's phases of a frame in their order: LOAD_FRAME, SAVE_FRAME, then tweens
    // advance and ENTER_FRAME is broadcast. A runtime calls them as its own phases.
    void enterFrame();
    static void loadFrame();
    static void saveFrame();
    void displayFrame();
    // EXIT_FRAME is broadcast, then the image is redrawn.
    void exitFrame();
    // Redraws what changed since the last call into the image.
    const RenderStats& render();
    const RenderStats& lastStats() const { return _lastStats; }
    const RenderStats& totalStats() const { return _totalStats; }

    // The composed interface: stage-sized, premultiplied ARGB.
    cairo_surface_t* image() const { return _image; }
    uint32_t pixel(int x, int y) const;
    std::shared_ptr<BitmapData> snapshot() const;
    // The area of the image that changed since the last call.
    Rect takeUploadDamage();
    // Draws the image into the bound GL framebuffer of the given drawable size: blended over the
    // world picture, or over the window cleared to black.
    void drawOverlay(GpuContext& gpu, int drawableWidth, int drawableHeight, bool overWorld = true);
    // Lays the image over a picture in main memory of the window's size (0xAARRGGBB, rows from
    // the top) instead of drawing it; false when the image is not of that size.
    bool overlayInMemory(uint32_t* pixels, int width, int height);
    // Whether the image holds anything the last drawOverlay did not lay down.
    bool overlayChanged() const;
    const OverlayCompositor* overlayCompositor() const { return _compositor.get(); }

    // For containers and sprites.
    void addDamage(const Rect& r);
    void beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rect> bounds);
    void forgetDrag(Sprite* sprite);

private:
    // A reference to an object on this stage that does not keep it alive.
    struct Ref {
        std::weak_ptr<EventDispatcher> weak;
        DisplayObject* raw = nullptr;
    };
    Ref refOf(DisplayObject* obj) const;
    DisplayObject* resolve(const Ref& r) const;

    void updateHover();
    bool sendMouse(DisplayObject* target, const char* type, bool bubbles, DisplayObject* related, int delta = 0);
    void ensureOverlay();
    void startTextInput(TextField* field);

    int _width;
    int _height;
    double _frameRate = 60;
    cairo_surface_t* _image = nullptr;
    std::vector<Rect> _pendingDamage;
    Rect _uploadDamage;
    RenderStats _lastStats;
    RenderStats _totalStats;

    double _mouseX = 0;
    double _mouseY = 0;
    bool _leftDown = false;
    bool _shift = false, _ctrl = false, _alt = false;
    Ref _hover;
    Ref _press;
    Ref _rightPress;
    Ref _focus;
    Ref _textDrag;

    struct Drag {
        Ref sprite;
        double offsetX = 0, offsetY = 0;
        std::optional<Rect> bounds;
    };
    std::optional<Drag> _drag;

    Runtime* _runtime = nullptr;
    Connections _subscriptions;  // on the runtime and its notices
    const void* _overlayContext = nullptr;
    int _overlayGeneration = 0;
    std::unique_ptr<OverlayCompositor> _compositor;
    int64_t _lastFrameMs = -1;
    bool _startedTextInput = false;
};

}  // namespace tessaly::platform::display
