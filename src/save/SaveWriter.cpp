/*
 * Hands the latest save to a background thread through a single pending slot guarded by the mutex.
 * post fills the slot, run empties it and writes with the lock released, and wait and takeFailure
 * read the state run leaves behind. One condition variable carries the signals both ways.
 */
#include "save/SaveWriter.h"

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

void SaveWriter::post(const std::string& path, const std::string& bytes) {
#ifdef QUENMIRE_NO_THREADS
    // A build without threads (the browser's) writes at once; its files are in memory.
    std::string why = writeSaveFile(path, bytes);
    if (!why.empty() && failure.empty()) failure = why;
    return;
#endif
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending = Job{path, bytes};
        if (!worker.joinable()) worker = std::thread(&SaveWriter::run, this);
    }
    changed.notify_all();
}

void SaveWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return !pending && !writing; });
}

std::string SaveWriter::takeFailure() {
    std::lock_guard<std::mutex> lock(mutex);
    std::string why;
    why.swap(failure);
    return why;
}

// Pending work is always written before the thread stops.
void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return pending || stopping; });
        if (!pending) return;
        Job job = std::move(*pending);
        pending.reset();
        // Set before the lock is released, or wait would find the slot empty and return while the
        // write is still running.
        writing = true;
        lock.unlock();
        std::string why = writeSaveFile(job.path, job.bytes);
        lock.lock();
        writing = false;
        // A later failure does not replace a reason that takeFailure has not yet collected.
        if (!why.empty() && failure.empty()) failure = why;
        changed.notify_all();
    }
}
