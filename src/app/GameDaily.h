#pragma once
#include <functional>
#include <optional>
#include <string>

#include "battle/BattleResult.h"
#include "replay/PlayerTextFile.h"
#include "replay/Replay.h"
#include "scenes/DailyBattle.h"
#include "scenes/DailyResults.h"

// Hands a file the player takes away to where it goes (the download folder, or
// the browser's download): "" with the sentence telling the player where in
// `told`, else why it could not.
using FileOffer = std::function<std::string(const std::string& name, const std::string& bytes, std::string& told)>;
// The desktop's: the file written into downloadFolder() (app/DownloadFolder.h).
std::string offerInDownloads(const std::string& name, const std::string& bytes, std::string& told);

// Game's part in the daily battle: daily.txt beside the save (read at start; a
// file that cannot be used is kept aside or left alone, and said once), each
// decided daily battle folded in and written at once through the one safe
// writer, and the replay of each day's best kept in daily/ beside it (the last
// few days') for the player to export.
class GameDaily {
public:
    GameDaily(const std::string& savePath, std::function<long long()> clock);

    // Today in UTC, by the clock.
    DailyDate today() const { return dailyDateAt(clock()); }
    void setClock(std::function<long long()> seconds) { clock = std::move(seconds); }
    const DailyResults& results() const { return held; }
    // Days played in a row up to today, and the most ever (for goals over them).
    int streak() const { return dailyStreak(held, dayNumber(today())); }
    int longestStreak() const { return longestDailyStreak(held); }

    // A decided daily battle of that date (a battle is the day's it started on)
    // and its replay; true when it is that day's new best.
    bool fold(const DailyDate& date, const BattleResult& result, const std::optional<Replay>& replay);
    // Today's best replay handed to `offer` as quenmire-daily-<date>.qmrp;
    // the sentence the page shows of what happened.
    std::string exportToday(const FileOffer& offer) const;
    // The kept replay of that day's best: its path, "" when there is none.
    std::string keptReplay(const DailyDate& date) const;

    // Progress erased: no results, the old file kept as daily.txt.bak (a file
    // the game may not write over is left as it is).
    void startOver();
    std::string takeNotice();
    bool troubled() const { return !file.problem.empty(); }

private:
    void keepReplay(const DailyDate& date, const Replay& replay);
    void write();

    std::string path;
    std::string replayFolder;
    std::function<long long()> clock;
    DailyResults held;
    PlayerTextFile file;
    std::string notice;
};
