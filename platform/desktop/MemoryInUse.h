#pragma once

#include <cstddef>
#include <optional>

// The bytes the C library has handed out and not had back, where it tells:
// what the program holds, without the freed pages it keeps for later.
std::optional<std::size_t> HeapInUse();
