#include "MemoryInUse.h"

// The C runtime's heap gives no cheap total; the benchmarks that read it run
// on Linux.
std::optional<std::size_t> HeapInUse() { return std::nullopt; }

// No such call here; the benchmarks that need it run on Linux.
void GiveBackFreedMemory() {}
