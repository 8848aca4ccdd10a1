#pragma once
#include <string>
#include <vector>

#include "assets/Button.h"
#include "assets/Texture.h"

// One screen's images (placed by their centres, some scrolling with the battle
// camera) and its buttons (placed by their top-left corners, never scrolling).
// Owners rebuild a screen by clear() and adding anew. The buttons of a layer that
// reads clicks take part in the pad's focus (base/PadFocus.h) unless kept off it:
// the focused one is hovered while the pad is in use, drawn with a ring, and
// clicked by the pad's Confirm.
class Layer {
public:
    void addScrollingImage(double x, double y, const std::string& path);
    void addFixedImage(double x, double y, const std::string& path);
    void addButton(int x, int y, int id);
    void addButton(const Button& button) { buttons.push_back(button); }
    void clear();
    void clearButtons();
    // For a layer the game steers by the pad in its own way (the battle panel).
    void keepOffPadFocus() { padFocusable = false; }

    void draw() const;
    void draw(double cameraX) const;

    // Id of the first button under the pointer on the frame the left button was
    // released, or of the button the pad pressed, else -1. The first button added
    // wins where buttons overlap.
    int clickedButton() const;
    // Id of the first button under the pointer whatever the button state, else -1;
    // while the pad is in use, the focused button's.
    int hoveredButton() const;

    // The first button with this id, or null.
    const Button* find(int id) const;

    const std::vector<Texture>& getImages() const { return images; }
    const std::vector<Button>& getButtons() const { return buttons; }

private:
    void drawButtons() const;
    const Button* padFocused() const;

    std::vector<Texture> images;
    std::vector<Button> buttons;
    std::vector<bool> scrolls;
    bool padFocusable = true;
};
