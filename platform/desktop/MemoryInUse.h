#pragma once

#include <cstddef>
#include <optional>

// The bytes the C library has handed out and not had back, where it tells:
// what the program holds, without the freed pages it keeps for later.
std::optional<std::size_t> HeapInUse();

// Hands the pages of freed memory back to the system, where the C library
// keeps them scattered between the blocks still in use, so that the resident
// memory measured shows what the program holds. The program itself does not:
// the next window opened would take the time to fault them in again.
void GiveBackFreedMemory();
