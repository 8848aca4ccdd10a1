#pragma once

// The small speaker shown on the title page, the stage select and the battle
// screen: a click on it mutes or unmutes all sound, and its picture shows
// which (sound waves, or a red cross). It is drawn from boxes and stands apart
// from the screens' layers, so their buttons and images are the same with it.
class SpeakerButton {
public:
    static constexpr int SIZE = 56;

    // True when the left button was released this frame over the speaker
    // standing with its top-left corner at (x, y).
    bool clicked(int x, int y) const;
    void draw(int x, int y, bool muted) const;

private:
    bool under(int x, int y) const;
};
