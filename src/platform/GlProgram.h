#pragma once

namespace tessaly::platform {

// Compiles and links a vertex and a fragment stage in the current context. Throws GpuError with
// the driver's log, `what` naming the program, and leaves nothing behind on failure.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace tessaly::platform
