// artgen: draws every image of the game into a folder.
//   artgen <dir> [text]                           write all images into <dir>
//                                                 (only paths containing text)
//   artgen --contact-sheet <out.png> <dir> [text] one labelled sheet of the images
//                                                 in <dir> (only paths containing text)
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ContactSheet.h"
#include "Icon.h"
#include "ImageManifest.h"
#include "PngWriter.h"
#include "Registry.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

constexpr std::string_view kIconSvg = "r/icon/quenmire.svg";

bool drawOne(const Registry& reg, const ManifestImage& image, const fs::path& dir) {
    const DrawFn* fn = reg.find(image.path);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    (*fn)(cr, image.width, image.height);
    cairo_destroy(cr);
    // Written under a temporary name so a reader never sees half a file.
    fs::path file = dir / std::string(underArtFolder(image.path));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    tmp += ".tmp";
    bool ok = writePng(surface, tmp.c_str());
    cairo_surface_destroy(surface);
    if (ok) fs::rename(tmp, file, ec);
    if (!ok || ec) std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
    return ok && !ec;
}

int generate(const fs::path& dir, const std::string& filter) {
    Registry reg = buildRegistry();
    bool complete = true;
    for (const ManifestImage& image : kImages) {
        if (!reg.find(image.path)) {
            std::fprintf(stderr, "artgen: nothing draws %.*s\n", int(image.path.size()), image.path.data());
            complete = false;
        }
    }
    for (const auto& [path, fn] : reg.all()) {
        if (!findImage(path)) {
            std::fprintf(stderr, "artgen: %s is drawn but not in the manifest\n", path.c_str());
            complete = false;
        }
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s\n", dir.c_str());
        return 1;
    }
    // Each image is independent, so they are drawn in parallel; the bytes of a
    // file never depend on the order.
    std::atomic<std::size_t> nextIndex{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        for (std::size_t i; (i = nextIndex++) < kImages.size();) {
            const ManifestImage& image = kImages[i];
            if (image.path.find(filter) == std::string_view::npos) continue;
            if (reg.find(image.path) && !drawOne(reg, image, dir)) failed = true;
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    // the icon once more as a vector picture, for the desktop
    if (std::string_view(kIconSvg).find(filter) != std::string_view::npos) {
        fs::path svg = dir / std::string(underArtFolder(kIconSvg));
        if (!writeIconSvg(svg)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", svg.c_str());
            failed = true;
        }
    }
    return failed || !complete ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "--contact-sheet") {
        return makeContactSheet(args[1], args[2], args.size() > 3 ? args[3] : "");
    }
    if (args.empty() || args.size() > 2 || args[0].starts_with("-")) {
        std::fprintf(stderr,
                     "usage: artgen <output dir> [path filter]\n"
                     "       artgen --contact-sheet <out.png> <image dir> [path filter]\n");
        return 2;
    }
    return generate(args[0], args.size() > 1 ? args[1] : "");
}
