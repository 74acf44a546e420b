#pragma once

namespace VostDigital {

// From here on, a buffer of a megabyte or more goes back to the system as soon as it is freed.
// Reading a large answer or file, or decoding a picture, needs such buffers for a moment. Left to
// itself, the C library's allocator raises its bound for doing so to the largest buffer yet freed,
// and then keeps the next ones in its heap, resident long after use. Called once, at the start.
void ReturnLargeBuffersWhenFreed();

}  // namespace VostDigital
