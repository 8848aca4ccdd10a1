/*
 * Holds the player's daily battle results in memory and mirrors them to a text file, with the best
 * replays of recent days in a folder beside it. The constructor loads the file through a parser
 * that fills `held`; `fold` then changes `held` first and writes to disk afterwards. Failures
 * don't stop the game: they gather in `notice` until `takeNotice` empties it. Export works the
 * other way, reading the kept replay back from disk and passing its bytes to a `FileOffer`.
 */
#include "app/GameDaily.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/DownloadFolder.h"
#include "replay/AtomicFile.h"
#include "replay/ReplayFile.h"
#include "app/DamagedFileNotice.h"
#include "text/Text.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t MAX_DAILY_BYTES = 256 * 1024;  // decades of days at a line each
constexpr int REPLAYS_KEPT = 7;                      // the last days' best replays

std::string replayName(const DailyDate& date) { return formatDailyDate(date) + ".qmrp"; }

// The kept replays are the folder's "YYYY-MM-DD.qmrp" files; their names sort by date.
void pruneKeptReplays(const std::string& folder) {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        DailyDate date;
        // 15 is the ten characters of the date plus the five of ".qmrp". The date must parse as
        // well, so other files in the folder are never counted or deleted.
        if (name.size() == 15 && name.ends_with(".qmrp") && parseDailyDate(name.substr(0, 10), date))
            kept.push_back(entry.path());
    }
    std::sort(kept.begin(), kept.end());
    // Oldest first, so the front goes: with 9 files, i = 0 and 1 are removed and 2 + 7 < 9 ends
    // the loop. Adding to i rather than subtracting from the unsigned size keeps a folder of fewer
    // than 7 files from wrapping round.
    for (std::size_t i = 0; i + REPLAYS_KEPT < kept.size(); ++i) fs::remove(kept[i], ec);
}
}  // namespace

std::string offerInDownloads(const std::string& name, const std::string& bytes, std::string& told) {
    std::string error;
    const fs::path folder = downloadFolder([](const char* variable) { return std::getenv(variable); }, error);
    // `told` is set on success alone; on a failure the returned reason is what counts.
    if (folder.empty()) return error;
    const std::string path = (folder / name).string();
    if (!writeFileAtomically(path, bytes, error)) return error;
    told = sentence(tr("Saved as %s. Anyone can check it with quenmire-sim --verify-replay."), path.c_str());
    return "";
}

GameDaily::GameDaily(const std::string& savePath, std::function<long long()> clock)
    : path(dailyResultsPathBeside(savePath)), replayFolder((fs::path(path).parent_path() / "daily").string()),
      clock(std::move(clock)) {
    file = loadPlayerTextFile(
        path, MAX_DAILY_BYTES, "daily battles",
        [this](const std::string& text, std::string& error) { return parseDailyResults(text, held, error); });
    if (file.problem.empty()) return;
    notice = damagedFileNotice(file, path,
                               tr("Your daily battles in %s could not be read (%s). The file is kept as %s, "
                                  "and your days in a row start afresh."),
                               tr("Your daily battles in %s could not be read (%s). The file is left as it "
                                  "is, and no daily results are written this session."));
}

bool GameDaily::fold(const DailyDate& date, const BattleResult& result, const std::optional<Replay>& replay) {
    // Nothing is written unless `held` changed. With a file that may not be written over, the new
    // best still counts for this session and the answer is true, but neither results nor replay
    // reach the disk.
    if (!foldDaily(held, dayNumber(date), dailyBestOf(result))) return false;
    if (!file.writable) return true;
    write();
    if (replay) keepReplay(date, *replay);
    return true;
}

void GameDaily::write() {
    std::string error;
    if (writeFileAtomically(path, formatDailyResults(held), error)) return;
    std::fprintf(stderr, "quenmire: %s\n", error.c_str());
    notice += (notice.empty() ? "" : "\n\n") +
              sentence(tr("Quenmire could not keep your daily battle's result: %s"), error.c_str());
}

// A link in the folder's place leads elsewhere: the game neither writes nor deletes there.
void GameDaily::keepReplay(const DailyDate& date, const Replay& replay) {
    std::error_code ec;
    std::string error;
    // The chain stops at the first failure, and old replays are pruned only once the new one is
    // written. `create_directories` returns false for a folder that is already there, so `ec` is
    // tested instead.
    if (fs::is_symlink(fs::symlink_status(replayFolder, ec)))
        error = replayFolder + ": a link; the game does not follow links";
    else if (fs::create_directories(replayFolder, ec); ec)
        error = replayFolder + ": " + ec.message();
    else if (writeReplayFile((fs::path(replayFolder) / replayName(date)).string(), replay, error))
        pruneKeptReplays(replayFolder);
    if (error.empty()) return;
    std::fprintf(stderr, "quenmire: %s\n", error.c_str());
    notice += (notice.empty() ? "" : "\n\n") +
              sentence(tr("Quenmire could not keep your daily battle's replay: %s"), error.c_str());
}

std::string GameDaily::keptReplay(const DailyDate& date) const {
    const std::string kept = (fs::path(replayFolder) / replayName(date)).string();
    std::error_code ec;
    // A file by itself is not enough: the day must also be in `held`, which `startOver` empties
    // without touching the replay folder.
    return held.on(dayNumber(date)) && fs::is_regular_file(kept, ec) ? kept : "";
}

std::string GameDaily::exportToday(const FileOffer& offer) const {
    // The date is read once, so that midnight passing in between cannot give the lookup and the
    // exported name different days.
    const DailyDate date = today();
    const std::string kept = keptReplay(date);
    if (kept.empty()) return tr("Play today's battle first: the replay of your best result is what is exported.");
    std::string bytes, error, told;
    Replay replay;
    // Decoding serves as a check here: the bytes offered are those read from disk, and `replay` is
    // not used further. A failed step leaves its reason in `error`, and the offer's own answer, ""
    // for success, lands there too.
    if (readFileAtMost(kept, MAX_REPLAY_BYTES, bytes, error) && decodeReplay(bytes, replay, error))
        error = offer("quenmire-daily-" + replayName(date), bytes, told);
    if (!error.empty()) {
        std::fprintf(stderr, "quenmire: %s\n", error.c_str());
        return sentence(tr("The replay could not be exported: %s"), error.c_str());
    }
    return told;
}

void GameDaily::startOver() {
    // Cleared first, because the text of the fresh file is formatted from `held`.
    held = {};
    startPlayerTextFileOver(path, MAX_DAILY_BYTES, file, formatDailyResults(held));
}

std::string GameDaily::takeNotice() { return std::exchange(notice, {}); }
