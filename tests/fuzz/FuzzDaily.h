#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as daily.txt. The reader takes the file whole or refuses it with the
// line in its error; what it takes writes back to the same results, and the
// days in a row it gives stay within the days it holds. Returns "" when every
// check held, else what broke.
std::string runDailyFuzz(const std::uint8_t* data, std::size_t size);
