#include "engine/core/large_buffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VostDigital {

void ReturnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace VostDigital
