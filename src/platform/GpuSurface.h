#pragma once
#include <functional>
#include <memory>
#include <string>

namespace tessaly::platform {

class Window;
class GpuContext;

// The stage's GPU drawing layer. A context request answers later, through a notice delivered
// by deliverNotices() on the main loop, like every other runtime notice.
class GpuSurface {
public:
    explicit GpuSurface(Window& window);
    ~GpuSurface();

    // Answers through onContextCreated or onError on the next deliverNotices; a live context is
    // reported again instead of being replaced.
    void requestContext();
    // Drops the current context and makes a new one, as a driver reset would.
    void simulateContextLoss();
    // Makes the next requestContext fail, for tests of the error road.
    void failNextRequest(int errorId, std::string text);

    void deliverNotices();
    // Shows the frame in the window; a lost context shows nothing until it is made again.
    void composeFrame();

    GpuContext* context() const { return _context.get(); }
    Window& window() const { return _window; }

    bool visible = false;
    double x = 0;
    double y = 0;

    std::function<void()> onContextCreated;
    std::function<void(int, const std::string&)> onError;

private:
    void createContext();

    Window& _window;
    std::unique_ptr<GpuContext> _context;
    std::unique_ptr<GpuContext> _retired;
    int _generation = 0;
    bool _createdPending = false;
    bool _errorPending = false;
    int _errorId = 0;
    std::string _errorText;
    bool _failNext = false;
};

}  // namespace tessaly::platform
