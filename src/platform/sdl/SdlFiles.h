#pragma once
#include <cstddef>
#include <string>

struct SDL_RWops;

// An RWops over a file, for the SDL libraries that read as they go (fonts, sounds,
// music): opened as the game opens every file it finds (FileRead.h: a regular file,
// never blocking), and refused when longer than `limit` bytes. Null on failure.
// Closing the RWops closes the file.
SDL_RWops* openFileRw(const std::string& path, std::size_t limit);
