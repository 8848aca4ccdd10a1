#pragma once

// Where the stage select shows the hovered stage: its battlefield, shrunk, in
// a well to the right of the stage tray, and its story on a card below. The
// menu draws into these boxes and the art generator paints the well and the
// card of the page's picture around them, so both read the numbers here.
struct ScreenBox {
    int left, top, right, bottom;
};

// Kept this far inside the 1024 x 768 screen.
inline constexpr int PREVIEW_MARGIN = 24;

// The battlefield (2048 x 768) at this scale, centred in the well once it has slid in.
inline constexpr double PREVIEW_SCALE = 0.28;
inline constexpr int PREVIEW_CENTRE_X = 711, PREVIEW_CENTRE_Y = 340;
inline constexpr int PREVIEW_FIELD_W = 2048, PREVIEW_FIELD_H = 768;
// The well, a little larger than the shrunk battlefield.
inline constexpr ScreenBox PREVIEW_WELL = {416, 224, 1000, 456};

// The story card and the first line of text in it, one line every STORY_LINE_STEP.
inline constexpr ScreenBox STORY_CARD = {416, 512, 1000, 704};
inline constexpr int STORY_TEXT_X = 440, STORY_TEXT_Y = 528, STORY_LINE_STEP = 36;
