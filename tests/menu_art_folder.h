#pragma once
// A run folder of its own for scene tests: whole black and white PNGs of the
// real sizes (the headless backend reads only the PNG header; start-up's check,
// the whole file), so buttons have hit boxes whether or not the generated art exists. The working directory moves
// there for the life of the object.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/ButtonTable.h"
#include "assets/PadLegend.h"
#include "assets/StageTable.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

struct ImageStub {
    const char* path;
    int width;
    int height;
};

class ArtFolder {
public:
    explicit ArtFolder(const std::vector<ImageStub>& stubs) : previous(std::filesystem::current_path()) {
        const std::string dir = makeTempDir();
        std::filesystem::create_directory(dir + "/r");
        for (const ImageStub& s : stubs) writeWholePng(dir + "/" + s.path, s.width, s.height);
        std::filesystem::current_path(dir);
        headless().resetImages();
    }
    ~ArtFolder() {
        std::filesystem::current_path(previous);
        headless().resetImages();
    }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

private:
    std::filesystem::path previous;
};

// The buttons and pictures of the menu and the result scenes, with each stage's
// button and battlefield.
inline const std::vector<ImageStub> SCENE_IMAGES = [] {
    std::vector<ImageStub> stubs = {
        // path                      width height
        {"r/proceed_to_candy.png", 160, 70},
        {"r/easy.png", 300, 60},
        {"r/normal.png", 300, 60},
        {"r/hard.png", 300, 60},
        {"r/lunatic.png", 300, 60},
        {"r/back.png", 110, 60},
        {"r/title.png", 1024, 768},
        {"r/menu.png", 1024, 768},
        {"r/menu_candy.png", 1024, 768},
        {"r/candy_small.png", 48, 48},
        {"r/clear.png", 1024, 768},
        {"r/gameover.png", 1024, 768},
        {"r/tex_easy.png", 320, 90},
        {"r/tex_normal.png", 320, 90},
        {"r/tex_hard.png", 320, 90},
        {"r/tex_lunatic.png", 320, 90},
        {"r/clear_easy.png", 30, 38},
        {"r/clear_normal.png", 30, 38},
        {"r/clear_hard.png", 30, 38},
        {"r/clear_lunatic.png", 30, 38},
        {"r/clear_easy_before.png", 30, 38},
        {"r/clear_normal_before.png", 30, 38},
        {"r/clear_hard_before.png", 30, 38},
        {"r/clear_lunatic_before.png", 30, 38},
        {"r/card_tavi.png", 1024, 768},
        {"r/card_tavi_a.png", 1024, 768},
        {"r/hit.png", 600, 100},
        {PAD_LEGEND_IMAGE, PAD_LEGEND_W, PAD_LEGEND_H},
    };
    for (int id : {btn::RESUME, btn::RETRY, btn::OPTIONS, btn::STAGE_SELECT, btn::CONFIRM_YES, btn::CONFIRM_NO,
                   btn::NEXT_STAGE, btn::ENDING})
        stubs.push_back({buttonRow(id)->normal, 200, 56});
    for (int id : {btn::CANDY_PREVIOUS, btn::CANDY_NEXT}) stubs.push_back({buttonRow(id)->normal, 64, 50});
    for (const Ally& ally : ALLIES) {
        stubs.push_back({ally.images.portrait, 100, 80});
        stubs.push_back({ally.images.candyRow, 466, 84});
    }
    for (const Stage& stage : STAGES) {
        stubs.push_back({buttonRow(stage.button)->normal, 280, 100});
        stubs.push_back({stage.background, 2048, 768});
    }
    return stubs;
}();

// The records of one kind from the last frame.
inline std::vector<DrawCall> callsOf(DrawCall::Op op) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : headless().calls)
        if (c.op == op) out.push_back(c);
    return out;
}

// The texts of the last frame but every copy of `caption` (a caption is drawn nine
// times: its rim, then itself).
inline std::vector<DrawCall> textsWithout(const std::string& caption) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : callsOf(DrawCall::TEXT))
        if (c.text != caption && !c.lettering) out.push_back(c);
    return out;
}

// The last text record whose text is exactly `text` (what shows on top), or null.
inline const DrawCall* findLastText(const std::string& text) {
    const DrawCall* found = nullptr;
    for (const DrawCall& c : headless().calls)
        if (c.op == DrawCall::TEXT && c.text == text) found = &c;
    return found;
}

// The text record whose text is exactly `text`, or null.
inline const DrawCall* findText(const std::string& text) {
    for (const DrawCall& c : headless().calls)
        if (c.op == DrawCall::TEXT && c.text == text) return &c;
    return nullptr;
}
