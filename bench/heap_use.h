#pragma once

#include <malloc.h>

#include <cstddef>

namespace VostDigital::Bench {

// The bytes that the program holds on the heap now.
inline std::size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

}  // namespace VostDigital::Bench
