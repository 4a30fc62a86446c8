#pragma once

namespace engine {

// Meshes, textures and lists are freed and made again every few frames (a cut, a page turn, a
// pool refill). Returning that memory to the kernel and faulting it in again on the next use cost
// more than the work itself, so the process keeps freed memory for reuse: blocks up to 32 MiB come
// from the heap rather than fresh mappings, and up to 128 MiB of free heap top is kept. Applied
// once per process, by the first world.
void KeepFreedMemoryForReuse();

}  // namespace engine
