#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as a compiled catalogue (.mo). A catalogue the reader takes has
// every sentence of the game's own (po/quenmire.pot) that it translates
// formatted through its translation with the English's arguments, as the game
// formats them, and every plural form for a few counts. Returns "" when every
// check held, else what broke; a crash or a sanitizer's report is the fault the
// fuzzer looks for.
std::string runCatalogueFuzz(const std::uint8_t* data, std::size_t size);
