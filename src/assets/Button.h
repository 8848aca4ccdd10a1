#pragma once
#include <string>

// An image button placed by its top-left corner. The hit box is the normal
// image's size; a button whose normal image failed has an empty box.
struct Button {
    int normal = -1;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    int id = -1;
    int pressed = -1;
    int hover = -1;

    Button() = default;
    Button(double x, double y, const std::string& normalPath, const std::string& pressedPath,
           const std::string& hoverPath, int id);

    // Strictly inside: a pointer on the border is outside.
    bool isMouseOver() const;
    void draw() const;
};
