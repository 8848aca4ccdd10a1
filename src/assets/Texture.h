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

    Texture() = default;
    Texture(double x, double y, const std::string& path);
};
