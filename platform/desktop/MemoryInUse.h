#pragma once

#include <cstddef>
#include <optional>

// The bytes the C library has handed out and not had back, where it tells:
// what the program holds, without the freed pages it keeps for later.
std::optional<std::size_t> HeapInUse();

// Hands the pages of freed memory back to the system: once a window has been
// hidden and has given its pictures and images back, they would otherwise
// stay with the program, scattered between the blocks still in use.
void GiveBackFreedMemory();
