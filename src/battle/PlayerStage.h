#pragma once
#include <memory>
#include <string>

#include "assets/StageTable.h"
#include "stages/StageFile.h"

// A stage a player wrote: its file's text kept whole (a replay carries it, so
// the replay plays wherever it goes), what the text reads as, and a stage-table
// row like the game's own stages have, so the stage select and the battle take
// it as they take those. Made only by reading, and never changed after.
class PlayerStage {
public:
    // fileName is the file's name without its folder; the error names it with the line.
    static std::shared_ptr<const PlayerStage> read(const std::string& text, const std::string& fileName,
                                                   std::string& error);
    // Reads the file at path (bounded); the error names the path.
    static std::shared_ptr<const PlayerStage> readFile(const std::string& path, std::string& error);

    PlayerStage(const PlayerStage&) = delete;
    PlayerStage& operator=(const PlayerStage&) = delete;

    const std::string& fileName() const { return name; }
    const std::string& text() const { return source; }
    const StageFile& file() const { return stage; }
    const Stage& row() const { return tableRow; }

private:
    PlayerStage(std::string fileName, std::string text, StageFile stage);

    std::string name, source;
    StageFile stage;
    std::string backgroundPath;
    Stage tableRow;
};
