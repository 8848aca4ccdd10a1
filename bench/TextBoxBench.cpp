// What a wrapped text costs a frame: the stage select's story, measured with the
// game's font and drawn through SDL's software renderer offscreen, in English
// (broken at spaces) and Japanese (between characters): the longest text on any
// screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "SimScreen.h"
#include "assets/StageTable.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "text/TextWrap.h"

namespace {
OffscreenScreen& screen() {
    static HeadlessPlatform mouse;
    static OffscreenScreen s(mouse);
    static bool opened = [] {
        if (!std::filesystem::exists("r") && ::chdir(QUENMIRE_STAGE_DIR) != 0)
            std::fprintf(stderr, "cannot enter %s\n", QUENMIRE_STAGE_DIR);
        const bool ok = s.open();
        setPlatform(&s);
        return ok;
    }();
    (void)opened;
    return s;
}

enum class Step { Measure, Kept, Draw };

void storyBox(benchmark::State& state, Language language, Step step) {
    OffscreenScreen& sdl = screen();
    setLanguage(language);
    const std::string story = tr(STAGES[1].story);  // the longest story
    const TextBox& box = textbox::STAGE_STORY;
    const int font = FontHandler::getInstance().get(box.font);
    const auto width = [&sdl, font](const std::string& line) { return sdl.textWidth(font, line); };
    std::size_t lines = 0;
    for (auto _ : state) {
        if (step == Step::Measure) lines = wrapText(story, box.width, width).size();
        if (step == Step::Kept) lines = static_cast<std::size_t>(linesInBox(box, story));
        if (step == Step::Draw) {
            lines = static_cast<std::size_t>(drawTextBox(box, STORY_TEXT_X, STORY_TEXT_Y, rgb(34, 34, 34), story));
            sdl.nextFrame();
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
    setLanguage(Language::English);
}
}  // namespace

// The wrapping itself, every line measured with the font; what a box keeps from the
// first frame on; and a whole frame with the box drawn (the text's textures cached).
BENCHMARK_CAPTURE(storyBox, english_measured, Language::English, Step::Measure)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storyBox, japanese_measured, languageCoded("ja"), Step::Measure)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storyBox, english_kept, Language::English, Step::Kept)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storyBox, japanese_kept, languageCoded("ja"), Step::Kept)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storyBox, english_frame, Language::English, Step::Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storyBox, japanese_frame, languageCoded("ja"), Step::Draw)->Unit(benchmark::kMicrosecond);
