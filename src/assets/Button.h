#pragma once
#include <optional>
#include <string>

#include "assets/StagePlateWords.h"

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
    std::string words;                // its normal image's path when words stand on it (PictureWords.h)
    std::optional<StagePlate> plate;  // a stage button's number and name

    Button() = default;
    Button(double x, double y, const std::string& normalPath, const std::string& pressedPath,
           const std::string& hoverPath, int id);

    // Strictly inside: a pointer on the border is outside.
    bool isMouseOver() const;
    void draw() const;
};

// The button of that id (assets/ButtonIds.h) with its images from the button
// table; an id without a row gives a default Button, which no click reaches.
Button makeButton(double x, double y, int id);
