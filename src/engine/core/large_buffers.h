#pragma once

#include <cstddef>

namespace VostDigital {

// A buffer of this size or more is mapped from the system for itself, and unmapped when freed.
// Mapping has a cost of its own: at a megabyte, a scroll step of a list of 10,000 rows cost up to
// twice one of 100 rows, against 1.3 times here, for the same memory after many page opens.
inline constexpr std::size_t kLargeBuffer = std::size_t{4} << 20;

// From here on, a buffer of kLargeBuffer or more goes back to the system as soon as it is freed.
// Reading a large answer or file, or decoding a picture, needs such buffers for a moment. Left to
// itself, the C library's allocator raises its bound for doing so to the largest buffer yet freed,
// and then keeps the next ones in its heap, resident long after use. Unmapping costs time of its
// own, so a large picture is freed beside the frame loop (ReleaseInBackground). Called once, at the
// start.
void ReturnLargeBuffersWhenFreed();

}  // namespace VostDigital
