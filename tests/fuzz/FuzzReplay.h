#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes through the replay reader. The first byte chooses how: even, the
// rest is the file as it is; odd, the rest is a file body that gets its right
// checksum, so the fuzzer reaches past the checksum into every field. A replay
// the reader takes must encode and decode to itself, and one of at most a few
// hundred frames is played back (any outcome but a crash will do). Returns ""
// when every check held, else what broke.
std::string runReplayFuzz(const std::uint8_t* data, std::size_t size);
