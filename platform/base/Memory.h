// How the process keeps the memory it frees.
#pragma once

namespace platform {

// Freed memory stays with the process for the next allocations instead of
// going back to the system at once: programs read channel after channel of
// similar sizes, and fresh pages from the system cost more than the reading.
// Called once at start-up, before the program's work.
void KeepFreedMemoryForReuse();

} // namespace platform
