#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as a player's stage file. The reader gives a stage or one error
// naming the file and line; a stage it gives has every list of its script in
// bounds, a boss, and plays its script (up to a few thousand clock values)
// without fault. Returns "" when every check held, else what broke.
std::string runStageFuzz(const std::uint8_t* data, std::size_t size);
