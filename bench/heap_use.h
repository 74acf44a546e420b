#pragma once

#include <cstddef>

#include <malloc.h>

namespace VostDigital::Bench {

// The bytes that the program holds on the heap now.
inline std::size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

}  // namespace VostDigital::Bench
