/*
 * Turns PNG files into ARGB8888 surfaces, on worker threads or on the caller's own. A submitted
 * job is numbered by its place in `jobs` and waits in one of two queues until a worker, take() or
 * decodeSlice() removes it, decodes it with `lock` released and stores the result under `lock`.
 * Workers sleep on `wake`, takers on `finished`. A file that cannot be decoded still completes its
 * job, with null surfaces, and the surfaces of a job nobody took are freed by the destructor.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/FileRead.h"
#include "platform/PngCheck.h"
#include "platform/PixelBudget.h"
#include "platform/PngHeader.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <utility>

// One worker at first, for the files wanted first; the others start with start(), so
// making them (a dozen threads on a big machine) is not on the way to the first frame.
SdlImageDecoder::SdlImageDecoder(unsigned threads) : threadCount(threads) {
    if (threadCount != ON_THE_CALLER) addWorker();
}

void SdlImageDecoder::addWorker() {
    workers.emplace_back([this] {
        work();
        // SDL keeps a failed decode's error text per thread and frees it
        // itself only on threads it made.
        SDL_TLSCleanup();
    });
}

// A worker in the middle of a file finishes it and stores the result before it sees `stopping`.
// After the joins no worker is left to change `jobs`, so they are walked without the lock.
SdlImageDecoder::~SdlImageDecoder() {
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : workers) t.join();
    for (Job& job : jobs)
        if (job.state == State::DONE) free(job.result);
}

void SdlImageDecoder::start() {
    {
        std::lock_guard<std::mutex> hold(lock);
        if (started) return;
        started = true;
    }
    // The first worker may be asleep with files in `queue` that its wait passed over until now. It
    // counts in workers.size(): with a threadCount of 4 the loop adds 3, and with ON_THE_CALLER
    // none.
    wake.notify_all();
    while (workers.size() < threadCount) addWorker();
}

int SdlImageDecoder::submit(std::string path) { return add(std::move(path), queue); }

int SdlImageDecoder::submitNow(std::string path) { return add(std::move(path), urgent); }

int SdlImageDecoder::add(std::string path, std::deque<int>& into) {
    int id;
    {
        std::lock_guard<std::mutex> hold(lock);
        id = static_cast<int>(jobs.size());
        jobs.emplace_back().path = std::move(path);
        into.push_back(id);
        ++untaken;
    }
    wake.notify_one();
    return id;
}

void SdlImageDecoder::work() {
    std::unique_lock<std::mutex> hold(lock);
    while (true) {
        wake.wait(hold, [this] { return stopping || !urgent.empty() || (started && !queue.empty()); });
        if (stopping) return;
        std::deque<int>& from = urgent.empty() ? queue : urgent;
        const int id = from.front();
        from.pop_front();
        jobs[id].state = State::RUNNING;
        // A copy: while the lock is released a submit may grow `jobs` and move its elements, which
        // is also why jobs[id] is looked up afresh afterwards.
        const std::string path = jobs[id].path;
        hold.unlock();
        Decoded result = decode(path);
        hold.lock();
        jobs[id].result = result;
        jobs[id].state = State::DONE;
        ready.push_back(id);
        finished.notify_all();
    }
}

SdlImageDecoder::Decoded SdlImageDecoder::take(int id) {
    std::unique_lock<std::mutex> hold(lock);
    if (id < 0 || id >= static_cast<int>(jobs.size()) || jobs[id].state == State::TAKEN) return {};
    Job& job = jobs[id];
    if (job.state == State::QUEUED) {
        // Wanted now: decoded here rather than waiting for its turn.
        std::deque<int>& in = std::find(urgent.begin(), urgent.end(), id) != urgent.end() ? urgent : queue;
        // A QUEUED job is in exactly one of the two queues, as its removal and its change to
        // RUNNING happen under one hold of the lock, so this find cannot come up empty.
        in.erase(std::find(in.begin(), in.end(), id));
        job.state = State::RUNNING;
        const std::string path = job.path;
        hold.unlock();
        Decoded result = decode(path);
        hold.lock();
        jobs[id].result = result;
    } else {
        // Returns at once for a job already DONE. Its number then leaves `ready`, so done() does
        // not report a job whose pixels are gone.
        finished.wait(hold, [&] { return jobs[id].state == State::DONE; });
        ready.erase(std::remove(ready.begin(), ready.end(), id), ready.end());
    }
    jobs[id].state = State::TAKEN;
    --untaken;
    return std::exchange(jobs[id].result, Decoded{});
}

std::vector<int> SdlImageDecoder::done() {
    if (threadCount == ON_THE_CALLER) decodeSlice();
    std::lock_guard<std::mutex> hold(lock);
    return std::exchange(ready, {});
}

// Without workers: queued files (the urgent first) decoded here until the slice is spent,
// at least one a call, so the images come in behind the frames.
void SdlImageDecoder::decodeSlice() {
    const Uint64 begin = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
    while (true) {
        int id = -1;
        {
            std::lock_guard<std::mutex> hold(lock);
            if (!started && urgent.empty()) return;
            std::deque<int>& from = urgent.empty() ? queue : urgent;
            if (from.empty()) return;
            id = from.front();
            from.pop_front();
            jobs[id].state = State::RUNNING;
        }
        Decoded result = decode(path(id));
        {
            std::lock_guard<std::mutex> hold(lock);
            jobs[id].result = result;
            jobs[id].state = State::DONE;
            ready.push_back(id);
        }
        // Checked after the decode, so the last file can overrun the slice: with files of 4 ms
        // each, 4 is not past 6 but 8 is, so two are decoded.
        if (static_cast<double>(SDL_GetPerformanceCounter() - begin) > SLICE_MS * ticksPerMs) return;
    }
}

void SdlImageDecoder::free(Decoded& d) {
    if (d.argb) SDL_FreeSurface(d.argb);
    if (d.loaded) SDL_FreeSurface(d.loaded);
    d = Decoded{};
}

std::string SdlImageDecoder::path(int job) {
    std::lock_guard<std::mutex> hold(lock);
    return job >= 0 && job < static_cast<int>(jobs.size()) ? jobs[job].path : std::string();
}

std::size_t SdlImageDecoder::outstanding() {
    std::lock_guard<std::mutex> hold(lock);
    return untaken;
}

PixelCoverage coverageOf(const std::uint32_t* pixels, int pitch, int w, int h) {
    PixelCoverage c;
    // Starting values that the first visible pixel replaces in all four; with none, `right` stays
    // -1 and the box stays empty. Visible pixels at (1,2) and (3,2) give x 1, y 2, w 3, h 1.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // A hole (alpha 0) makes the image not opaque, but not translucent either: only alpha
            // 1 to 254 does that.
            if (alpha != 255) c.opaque = false;
            if (alpha == 0) continue;
            if (alpha != 255) c.translucent = true;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) c.x = left, c.y = top, c.w = right - left + 1, c.h = bottom - top + 1;
    return c;
}

SdlImageDecoder::Decoded SdlImageDecoder::decode(const std::string& path) {
    Decoded d;
    // Read as the game reads every file (a regular file, within a limit), and decoded
    // only when its header declares a size the game uses.
    const FileRead file = readFileUpTo(path, PNG_LARGEST_FILE);
    int w = 0, h = 0;
    if (file.outcome != FileRead::Outcome::READ || file.cut || file.bytes.size() < PNG_HEADER_BYTES ||
        !pngSizeFromHeader(reinterpret_cast<const unsigned char*>(file.bytes.data()), w, h))
        return d;
    if (!PixelBudget::images().take(std::int64_t{w} * h)) {
        std::fprintf(stderr, "quenmire: image %s: past the %lld MB all the game's images may take together\n",
                     path.c_str(), static_cast<long long>(PixelBudget::IMAGES * 4 >> 20));
        return d;
    }
    // SDL reads straight from file.bytes without a copy, so `file` must outlive the load; the 1
    // below has SDL_image close `rw` even when it fails.
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!loaded) return d;
    d.argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (d.argb)
        d.coverage =
            coverageOf(static_cast<const std::uint32_t*>(d.argb->pixels), d.argb->pitch / 4, d.argb->w, d.argb->h);
    // `loaded` has one owner on either path: the result keeps it, or it is freed here, also when
    // the conversion gave null.
    if (d.argb && d.coverage.translucent)
        d.loaded = loaded;
    else
        SDL_FreeSurface(loaded);
    return d;
}
