#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "save/SaveFile.h"

// Writes save files on a thread of its own, so a slow disk flush never holds
// up a frame. One write at a time; a record handed over while a write runs
// waits, and a newer one replaces it (only the latest record matters).
class SaveWriter {
public:
    SaveWriter() = default;
    ~SaveWriter();  // finishes what was handed over, then stops
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void post(const std::string& path, const std::string& bytes);
    // Returns once everything handed over is on disk (or has failed).
    void wait();
    // The reason of the first write that failed since the last call, or "".
    std::string takeFailure();

private:
    struct Job {
        std::string path;
        std::string bytes;
    };
    void run();

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> pending;
    bool writing = false;
    bool stopping = false;
    std::string failure;
    std::thread worker;  // started by the first post
};
