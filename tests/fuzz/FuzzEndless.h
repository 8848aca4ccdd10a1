#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as endless.txt. The reader takes the file whole or refuses it with
// the line it stopped at, leaving the records as they were; records it takes
// are in bounds and write back to the same records. Returns "" when every check
// held, else what broke.
std::string runEndlessFuzz(const std::uint8_t* data, std::size_t size);
