#pragma once

namespace tessaly::platform {

// The size in pixels of the GL surface current on this thread, as the display system itself
// reports it; false when no surface is current or the driver offers no way to ask. Kept apart
// from Window so that the display system's headers reach no other file.
bool currentSurfaceSize(int& width, int& height);

}  // namespace tessaly::platform
