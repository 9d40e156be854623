#include "MemoryInUse.h"

// The C runtime's heap gives no cheap total; the benchmarks that read it run
// on Linux.
std::optional<std::size_t> HeapInUse() { return std::nullopt; }

// The C runtime gives freed pages back by itself.
void GiveBackFreedMemory() {}
