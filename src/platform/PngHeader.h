#pragma once
#include <cstddef>
#include <string>

// A PNG's size, read from the signature and IHDR chunk that open every PNG
// file, so that sizes are known without decoding the pixels.
inline constexpr std::size_t PNG_HEADER_BYTES = 24;
// No picture of the game has a longer side: a larger one (a 4 MB file can
// declare 32768 x 32768, 4 GB of pixels) is refused as if it were missing.
inline constexpr int PNG_LARGEST_SIDE = 4096;

// False unless `head` (PNG_HEADER_BYTES long) opens a PNG of a size a game
// image can have.
bool pngSizeFromHeader(const unsigned char* head, int& width, int& height);

// False when the file is missing, not a regular file, short or no such PNG.
bool readPngSize(const std::string& path, int& width, int& height);
