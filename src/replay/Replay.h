#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleCommands.h"
#include "battle/BattleSetup.h"

// One battle kept to be played again: the setup, the commands of the frames
// that had any, a digest of the state now and then to find where a playback
// leaves the recorded battle, and how it ended. The file format is in
// ReplayFile.h.
// Version 3 names the stage played (its file's name and its script's hash; a
// player's stage's whole text); versions 1 and 2 named the five-stage game's
// stage by number. Version 2 writes how many allies' levels its setup holds;
// version 1 held the six of the first game, the first rows of the ally table.
// Version 4 adds the endless battle: its field by name and its seed.
// Every version is read still.
inline constexpr int REPLAY_FORMAT_VERSION = 4;
inline constexpr int FIRST_ENDLESS_FORMAT = 4;
inline constexpr int FIRST_FORMAT_ALLY_COUNT = FIRST_CHAPTER_ALLY_COUNT;
inline constexpr int LAST_NUMBERED_STAGE_FORMAT = 2;
// A checkpoint closes the first frame whose update count reaches each multiple of this.
inline constexpr int REPLAY_CHECKPOINT_UPDATES = 300;

struct ReplayCommand {
    int frame = 0;  // the drawn frame it was given in, from 1; paused frames count
    BattleCommands commands;
    bool operator==(const ReplayCommand&) const = default;
};

struct ReplayCheckpoint {
    int update = 0;  // the battle's update count at the end of the frame
    std::uint64_t digest = 0;
    bool operator==(const ReplayCheckpoint&) const = default;
};

enum class ReplayEnd : std::uint8_t { UNFINISHED = 0, WON = 1, LOST = 2 };

struct ReplayResult {
    ReplayEnd end = ReplayEnd::UNFINISHED;
    int frames = 0;                 // drawn frames recorded: playback runs exactly these
    int updates = 0;                // the battle's update count after the last frame
    int speed = 1;                  // the speed at the end
    std::uint64_t finalDigest = 0;  // the state after the last frame
    bool operator==(const ReplayResult&) const = default;
};

struct Replay {
    int formatVersion = REPLAY_FORMAT_VERSION;
    std::string gameVersion;                    // the game that made it
    std::uint64_t rulesHash = 0;                // rulesHash() of the game that made it
    BattleSetup setup;                          // a player's stage read back from the text the replay carries
    std::string stageFile;                      // the stage file's name, without ".stage" for the game's own
    std::uint64_t stageHash = 0;                // scriptHash of its script as recorded
    std::vector<ReplayCommand> commands;        // frames strictly rising
    std::vector<ReplayCheckpoint> checkpoints;  // updates strictly rising
    ReplayResult result;
};

const char* replayEndName(ReplayEnd end);

// A replay's commands frame by frame, for a playback that asks for frames 1, 2, 3...
class ReplayCommandFeed {
public:
    explicit ReplayCommandFeed(const Replay& replay) : commands(replay.commands) {}
    BattleCommands at(int frame) {
        if (next < commands.size() && commands[next].frame == frame) return commands[next++].commands;
        return {};
    }

private:
    const std::vector<ReplayCommand>& commands;
    std::size_t next = 0;
};
