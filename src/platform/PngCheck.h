#pragma once
#include <cstddef>
#include <string>

// Whether a PNG file is whole, without decoding it: the signature, then chunks,
// each with a length that fits, its type, its data and a CRC that matches; IHDR
// first, with a size the game accepts (PngHeader.h); a palette before the pixel
// data where the colour type needs one; pixel data (IDAT); IEND. A file cut short
// or changed anywhere is caught for the price of reading it and a CRC, where
// decoding every image of the game costs seconds. What the check cannot see, a
// compressed stream made wrong with its CRCs made to match, fails at decoding.
inline constexpr std::size_t PNG_LARGEST_FILE = 16u << 20;  // far above any picture of the game

// "" when the bytes are a whole PNG, else what is wrong, in a few words.
std::string pngFault(const std::string& bytes);

// The same for a file; a missing or unreadable one, or one over PNG_LARGEST_FILE,
// is a fault too.
std::string pngFileFault(const std::string& path);
