#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as achievements.txt. The reader takes the file whole or refuses it
// with the line it stopped at, leaving the book as it was; a book it takes
// writes back to the same book, holds only well-formed ids, and nothing in it
// is won again. Returns "" when every check held, else what broke.
std::string runAchievementsFuzz(const std::uint8_t* data, std::size_t size);
