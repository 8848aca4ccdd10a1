#pragma once

// Where the 1024 x 768 picture goes in a window of another size: as large as
// fits, its shape kept, centred, with bars on the sides that are left over.
// A whole multiple is used where it fills nearly as much (sharp pixels);
// otherwise the fitted size, scaled smoothly.
struct PictureFit {
    int x = 0, y = 0;       // top left of the picture in the window, in pixels
    int w = 1024, h = 768;  // its size on screen
    bool smooth = false;    // false: a whole multiple, copied pixel for pixel
};

PictureFit fitPicture(int windowW, int windowH);

// A window pixel to a game pixel of the fitted picture (outside 0..1023 x
// 0..767 over the bars).
void windowToGame(const PictureFit& fit, int& x, int& y);

// The largest window of the picture's shape that fits in maxW x maxH, never
// more than wantW x wantH: a window that opens too big for its screen.
void fitWindowSize(int& wantW, int& wantH, int maxW, int maxH);
