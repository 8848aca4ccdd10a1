#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

// What ARGB8888 pixels hold: the box around those not fully transparent (empty when
// none is), and whether any is partly transparent.
struct PixelCoverage {
    int x = 0, y = 0, w = 0, h = 0;
    bool translucent = false;  // some pixel partly transparent
    bool opaque = true;        // every pixel fully opaque: copied, never blended
};
PixelCoverage coverageOf(const std::uint32_t* pixels, int pitch, int width, int height);

// Reads and decodes PNG files on worker threads, one per core, so the game can draw
// its first page while the rest of its images are still being decoded. Textures stay
// with the thread that draws: a job only turns a file into ARGB8888 pixels.
class SdlImageDecoder {
public:
    // The pixels of one file, or a null surface when they could not be decoded.
    struct Decoded {
        SDL_Surface* argb = nullptr;    // owned by whoever takes it
        SDL_Surface* loaded = nullptr;  // as the file holds it, kept only for a translucent image
        PixelCoverage coverage;
    };

    // The workers wait for start(): until then only take() decodes, on its own thread,
    // and one worker the files queued with submitNow. The other threads start with start().
    // ON_THE_CALLER makes no thread (the browser's build has none): take() decodes what it
    // is asked for, and each done() after start() decodes queued files for a slice of time.
    static constexpr unsigned ON_THE_CALLER = 0;
    static constexpr double SLICE_MS = 6;
    explicit SdlImageDecoder(unsigned threads);
    // Lets the workers run: the game's first page is on screen, the rest loads behind it.
    void start();
    ~SdlImageDecoder();
    SdlImageDecoder(const SdlImageDecoder&) = delete;
    SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

    // Queues a file; returns the job's number.
    int submit(std::string path);
    // Queues a file that is wanted first: a worker takes it at once, even before start().
    int submitNow(std::string path);
    // The job's pixels, waiting for them; a job no worker has started is decoded here.
    // Each job is taken once.
    Decoded take(int job);
    // Jobs decoded and not taken yet, oldest first.
    std::vector<int> done();
    // Jobs not taken yet.
    std::size_t outstanding();
    // The file a job decodes.
    std::string path(int job);

    // What a job does, on any thread: a PNG of a size the game uses (PngHeader.h)
    // is read and decoded; anything else gives no pixels.
    static Decoded decode(const std::string& path);
    static void free(Decoded& decoded);

private:
    enum class State { QUEUED, RUNNING, DONE, TAKEN };
    struct Job {
        std::string path;
        State state = State::QUEUED;
        Decoded result;
    };
    void work();
    void addWorker();
    void decodeSlice();
    int add(std::string path, std::deque<int>& into);

    std::mutex lock;
    std::condition_variable wake;      // a job queued, or stopping
    std::condition_variable finished;  // a job done
    std::vector<Job> jobs;             // by number
    std::deque<int> queue;
    std::deque<int> urgent;  // submitted with submitNow, not started yet
    std::vector<int> ready;  // done, not yet reported by done()
    std::size_t untaken = 0;
    bool started = false;
    bool stopping = false;
    const unsigned threadCount;  // workers once started
    std::vector<std::thread> workers;
};
