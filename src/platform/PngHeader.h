#pragma once
#include <cstddef>
#include <string>

// A PNG's size, read from the signature and IHDR chunk that open every PNG
// file, so that sizes are known without decoding the pixels.
inline constexpr std::size_t PNG_HEADER_BYTES = 24;

// False unless `head` (PNG_HEADER_BYTES long) opens a PNG of a size a game
// image can have.
bool pngSizeFromHeader(const unsigned char* head, int& width, int& height);

// False when the file is missing, short or no such PNG.
bool readPngSize(const std::string& path, int& width, int& height);
