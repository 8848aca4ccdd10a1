// Runs N frames of clear, a few draws and present through SdlPlatform and prints
// the rate the loop actually ran at.
//   quenmire-pacecheck [--frames N] [--vsync] [--offscreen] [--no-pace]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Screen.h"
#include "platform/sdl/SdlPlatform.h"

// Exits 2 on an unknown argument, 1 if the platform does not start or no frame was measured,
// otherwise 0.
int main(int argc, char** argv) {
    int frames = 600;
    SdlPlatform::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so max raises that, and negative counts,
            // to one frame. With nothing after it, --frames falls through to the usage text.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--vsync") == 0) {
            options.vsync = true;
        } else if (std::strcmp(argv[i], "--offscreen") == 0) {
            options.offscreen = true;
        } else if (std::strcmp(argv[i], "--no-pace") == 0) {
            options.pace = false;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--vsync] [--offscreen] [--no-pace]\n", argv[0]);
            return 2;
        }
    }

    SdlPlatform sdl(options);
    setPlatform(&sdl);
    sdl.setWindowTitle("Quenmire pace check");
    if (sdl.initialise() != 0) return 1;

    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::vector<double> intervals;
    intervals.reserve(static_cast<std::size_t>(frames));
    // Warm-up frames first: the first presents of a GL context can take tens of ms.
    constexpr int WARM_UP = 30;
    Uint64 start = 0, last = 0;
    // Negative f are the warm-up: with 600 frames f runs from -30 to 599, 630 presents for 600
    // intervals. A break here still reports the intervals gathered so far.
    for (int f = -WARM_UP; f < frames; ++f) {
        if (sdl.processMessages() != 0) break;
        sdl.clearScreen();
        sdl.setBlendMode(BLEND_NONE, 255);
        sdl.drawBox(100 + f % 200, 100, 300 + f % 200, 300, rgb(40, 90, 200), true);
        sdl.drawEllipse(512, 384, 120, 80, rgb(255, 255, 255), false);
        sdl.setBlendMode(BLEND_ADD, 64);
        sdl.drawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, rgb(255, 255, 255), true);
        sdl.setBlendMode(BLEND_NONE, 255);
        sdl.drawString(20, 20, rgb(255, 255, 255), -1, "frame " + std::to_string(f));
        sdl.present();
        Uint64 now = SDL_GetPerformanceCounter();
        if (f >= 0) intervals.push_back(static_cast<double>(now - last) / freq * 1000.0);
        // The clock starts as the last warm-up frame ends, so elapsed covers exactly the stored
        // intervals, and frame 0 has a valid last to measure from.
        if (f == -1) start = now;
        last = now;
    }
    // Leaving during the warm-up stores nothing, and the figures below need at least one interval.
    if (intervals.empty()) return 1;

    double elapsed = static_cast<double>(last - start) / freq;
    // Taken before sorting, while the index of an interval is still its frame number.
    std::size_t worst =
        static_cast<std::size_t>(std::max_element(intervals.begin(), intervals.end()) - intervals.begin());
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    // Picks the value at index q times the count, rounded down and held to the last one: of 600
    // intervals, 0.5 reads index 300 and 0.99 reads index 594.
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
    };
    std::printf("renderer %s vsync %s pace %s\n", sdl.rendererName(), options.vsync ? "on" : "off",
                options.pace ? "on" : "off");
    std::printf("frames %zu elapsed %.4f s fps %.3f interval min %.2f median %.2f p99 %.2f max %.2f ms (frame %zu)\n",
                intervals.size(), elapsed, static_cast<double>(intervals.size()) / elapsed, sorted.front(), at(0.5),
                at(0.99), sorted.back(), worst);
    return 0;
}
