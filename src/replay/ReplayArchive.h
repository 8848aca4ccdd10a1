#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "replay/PersonalRecords.h"
#include "replay/Replay.h"

// Writes the player's replays into their folder on a thread of its own, so
// that the end of a battle never waits on the disk, then deletes the oldest
// past the limit. Personal records go out the same way. Jobs run in the
// order handed over; the destructor finishes them all.
class ReplayArchive {
public:
    // `clock` gives the seconds since 1970 that name each file.
    ReplayArchive(std::string folder, std::string recordsPath, std::function<long long()> clock);
    ~ReplayArchive();
    ReplayArchive(const ReplayArchive&) = delete;
    ReplayArchive& operator=(const ReplayArchive&) = delete;

    void postReplay(const Replay& replay);
    void postRecords(const PersonalRecords& records);
    // Returns once every job handed over is done.
    void wait();
    // What failed since the last call, one line each, or "".
    std::string takeFailure();
    // The path of the last replay written, "" before the first.
    std::string lastWritten();

    const std::string& folder() const { return replayFolder; }

private:
    void push(std::function<void()> job);
    void run();
    void writeReplay(const Replay& replay, long long moment);

    std::string replayFolder;
    std::string recordsPath;
    std::function<long long()> clock;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::string failure;
    std::string written;
    std::thread worker;  // started by the first job
};
