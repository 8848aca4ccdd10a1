/*
 * Turns the text of a player's stage file into an immutable PlayerStage. readFile fetches the text
 * and hands it to read, which parses it against the game's own names and passes the result to the
 * private constructor. A failure at either step returns null with error filled in.
 */
#include "battle/PlayerStage.h"

#include <filesystem>

#include "battle/StageWords.h"
#include "stages/StageReader.h"

namespace {
// The plain plate a player's stage stands on; its name is drawn over it.
constexpr std::array<const char*, 3> PLATE = {"r/menu_stage_custom.png", "r/menu_stage_custom_c.png",
                                              "r/menu_stage_custom_m.png"};
}  // namespace

PlayerStage::PlayerStage(std::string fileName, std::string text, StageFile file)
    : name(std::move(fileName)), source(std::move(text)), stage(std::move(file)) {
    backgroundPath = "r/" + stage.background + ".png";
    // The row borrows character pointers from name, stage and backgroundPath, so these members
    // must be set first and stay unchanged for as long as the row is used.
    tableRow = Stage{
        name.c_str(),      stage.name.c_str(),      stage.story.c_str(),         stage.chapter, backgroundPath.c_str(),
        btn::CUSTOM_STAGE, musicNamed(stage.music), musicNamed(stage.bossMusic), stage.goal,    PLATE,
        stage.script()};
}

std::shared_ptr<const PlayerStage> PlayerStage::read(const std::string& text, const std::string& fileName,
                                                     std::string& error) {
    StageRead got = readStage(text, fileName, gameStageWords());
    if (!got.stage) {
        error = got.error;
        return nullptr;
    }
    // make_shared could not reach the private constructor.
    return std::shared_ptr<const PlayerStage>(new PlayerStage(fileName, text, std::move(*got.stage)));
}

std::shared_ptr<const PlayerStage> PlayerStage::readFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = stageFileText(path, error);
    if (!text) return nullptr;
    std::string why;
    auto stage = read(*text, std::filesystem::path(path).filename().string(), why);
    // The error names the file as it was given, folder and all.
    if (!stage) error = path + why.substr(why.find(':'));
    return stage;
}
