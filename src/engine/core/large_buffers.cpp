/*
 * Fixes glibc's mmap threshold at kLargeBuffer; with other C libraries it does nothing.
 */
#include "engine/core/large_buffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VostDigital {

void ReturnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBuffer));
#endif
}

}  // namespace VostDigital
