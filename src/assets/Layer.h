#pragma once
#include <string>
#include <vector>

#include "assets/Button.h"
#include "assets/Texture.h"

// One screen's images (placed by their centres, some scrolling with the battle
// camera) and its buttons (placed by their top-left corners, never scrolling).
// Owners rebuild a screen by clear() and adding anew.
class Layer {
public:
    void addScrollingImage(double x, double y, const std::string& path);
    void addFixedImage(double x, double y, const std::string& path);
    void addButton(int x, int y, int id);
    void addButton(const Button& button) { buttons.push_back(button); }
    void clear();
    void clearButtons();

    void draw() const;
    void draw(double cameraX) const;

    // Id of the first button under the pointer on the frame the left button was
    // released, else -1. The first button added wins where buttons overlap.
    int clickedButton() const;
    // Id of the first button under the pointer whatever the button state, else -1.
    int hoveredButton() const;

    // The first button with this id, or null.
    const Button* find(int id) const;

    const std::vector<Texture>& getImages() const { return images; }
    const std::vector<Button>& getButtons() const { return buttons; }

private:
    void drawButtons() const;

    std::vector<Texture> images;
    std::vector<Button> buttons;
    std::vector<bool> scrolls;
};
