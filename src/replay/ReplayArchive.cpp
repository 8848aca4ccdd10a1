/*
 * Runs file writes one at a time on a worker thread fed from a queue, or at once in a build
 * without threads. Posting copies the data into a job; the worker takes jobs in order and leaves
 * the last path written and any failures for the owner to collect. One mutex guards the queue, the
 * flags and both texts, and one condition variable wakes the worker for jobs and the waiters when
 * a job ends.
 */
#include "replay/ReplayArchive.h"

#include <filesystem>
#include <utility>

#include "replay/ReplayFile.h"
#include "replay/ReplayShelf.h"

ReplayArchive::ReplayArchive(std::string folder, std::string recordsPath, std::function<long long()> clock)
    : replayFolder(std::move(folder)), recordsPath(std::move(recordsPath)), clock(std::move(clock)) {}

ReplayArchive::~ReplayArchive() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

void ReplayArchive::postReplay(const Replay& replay) {
    // Read now, on the caller's thread, so the name tells when the replay was posted, not when the
    // worker reached it.
    const long long moment = clock();
    push([this, replay, moment] { writeReplay(replay, moment); });
}

void ReplayArchive::postRecords(const PersonalRecords& records) {
    push([this, records] {
        std::string error;
        if (saveRecords(recordsPath, records, error)) return;
        std::lock_guard lock(mutex);
        failure += error + "\n";
    });
}

void ReplayArchive::push(std::function<void()> job) {
#ifdef QUENMIRE_NO_THREADS
    // A build without threads (the browser's) does the job at once; its files are in memory.
    job();
    return;
#endif
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (!worker.joinable()) worker = std::thread(&ReplayArchive::run, this);
    changed.notify_all();
}

void ReplayArchive::wait() {
    std::unique_lock lock(mutex);
    // busy covers the job already taken off the queue but still running.
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

std::string ReplayArchive::takeFailure() {
    std::lock_guard lock(mutex);
    return std::exchange(failure, {});
}

std::string ReplayArchive::lastWritten() {
    std::lock_guard lock(mutex);
    return written;
}

void ReplayArchive::run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, everything done
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        // Jobs run unlocked: they lock the mutex themselves to leave their outcome, and a post
        // need not wait for the disk.
        lock.unlock();
        job();
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

// A fresh name in the folder: the serial rises past any file of the same second.
void ReplayArchive::writeReplay(const Replay& replay, long long moment) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link in the folder's place leads elsewhere: the game neither writes nor deletes there.
    if (fs::is_symlink(fs::symlink_status(replayFolder, ec))) {
        std::lock_guard lock(mutex);
        failure += "cannot write a replay into " + replayFolder + ": a link; the game does not follow links\n";
        return;
    }
    fs::create_directories(replayFolder, ec);
    std::string path;
    for (int serial = 0; serial < 100; ++serial) {
        const std::string name = replayFileName(moment, serial);
        // A name is also taken when a replay with the same stem has the kept extension.
        const std::string kept = name.substr(0, name.size() - std::string(REPLAY_EXTENSION).size()) + KEPT_EXTENSION;
        path = (fs::path(replayFolder) / name).string();
        if (!fs::exists(path, ec) && !fs::exists(fs::path(replayFolder) / kept, ec)) break;
    }
    std::string error;
    const bool ok = writeReplayFile(path, replay, error);
    if (ok) pruneReplays(replayFolder, fs::path(path).filename().string());
    std::lock_guard lock(mutex);
    if (ok)
        written = path;
    else
        failure += error + "\n";
}
