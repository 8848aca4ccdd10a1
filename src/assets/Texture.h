#pragma once
#include <string>

// An image a scene owns, placed by its centre. The handle is -1 when the file
// failed to load; such a texture draws nothing.
struct Texture {
    int handle = -1;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::string words;  // the picture's path when it has words to draw over it (PictureWords.h)

    Texture() = default;
    Texture(double x, double y, const std::string& path);
};
