/*
 * Records the GPU context's generation in take() for current() to compare later; 0 stands for
 * nothing taken and never counts as current.
 */
#include "graphics/ContextStamp.h"

#include "GameComponent.h"
#include "platform/GpuContext.h"

namespace tessaly {

void ContextStamp::take() {
    GameComponent::gpuContext->ensureUsable();
    _generation = GameComponent::gpuContext->generation();
}

bool ContextStamp::current() const {
    const platform::GpuContext* gpu = GameComponent::gpuContext;
    return _generation != 0 && gpu && !gpu->lost() && gpu->generation() == _generation;
}

}  // namespace tessaly
