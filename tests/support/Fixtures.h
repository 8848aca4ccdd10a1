#pragma once
#include <string>

// A fresh empty folder under the system's temporary folder, removed at exit.
std::string makeTempDir();

// Writes the start of a PNG (signature and header chunk) declaring the given
// size: enough for the headless backend, which reads only the header.
void writePngHeader(const std::string& path, int width, int height);
// A whole PNG of the given size, black and white (small at any size), which
// start-up's image check takes as sound.
void writeWholePng(const std::string& path, int width, int height);

// Whole file as bytes.
std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);
