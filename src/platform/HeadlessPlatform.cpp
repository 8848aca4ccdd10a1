#include "platform/HeadlessPlatform.h"

#include "platform/FileRead.h"

#include "platform/PngHeader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
bool looksLikeFont(const unsigned char* d, std::size_t n) {
    if (n < 12) return false;
    return std::memcmp(d, "\x00\x01\x00\x00", 4) == 0 || std::memcmp(d, "true", 4) == 0 ||
           std::memcmp(d, "OTTO", 4) == 0 || std::memcmp(d, "ttcf", 4) == 0;
}
}  // namespace

void HeadlessPlatform::clearScreen() {
    calls.clear();
    if (recording) calls.push_back(DrawCall{});
}

int HeadlessPlatform::loadImage(const std::string& path) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    if (!path.empty()) reads.push_back(path);
    Image img;
    int handle = -1;
    if (!path.empty() && readPngSize(path, img.width, img.height)) {
        img.file = path;
        handle = static_cast<int>(images.size());
        images.push_back(img);
    }
    cache[path] = handle;
    return handle;
}

// Refuses what the SDL backend refuses (a bad split, cells reaching outside the image,
// a file that is no image), marking every handle failed, so a strip that passes here
// loads in the game.
int HeadlessPlatform::loadImageStrip(const std::string& path, int count, int columns, int, int cellW, int cellH,
                                     int* handles) {
    if (!handles || count <= 0) return -1;
    auto fail = [&] {
        std::fill(handles, handles + count, -1);
        return -1;
    };
    if (columns <= 0 || cellW <= 0 || cellH <= 0) return fail();
    const Image* source = image(loadImage(path));
    if (!source) return fail();
    // Like the real backend, the same split of the same file gives the same handles.
    std::string key = path + '\n' + std::to_string(count) + ' ' + std::to_string(columns) + ' ' +
                      std::to_string(cellW) + ' ' + std::to_string(cellH);
    auto cached = strips.find(key);
    if (cached == strips.end()) {
        const int rowsNeeded = (count + columns - 1) / columns;
        if (static_cast<long>(std::min(columns, count)) * cellW > source->width ||
            static_cast<long>(rowsNeeded) * cellH > source->height)
            return fail();
        Image cellTemplate = *source;
        cached = strips.emplace(key, static_cast<int>(images.size())).first;
        for (int i = 0; i < count; ++i) {
            Image cell = cellTemplate;
            cell.width = cellW;
            cell.height = cellH;
            cell.srcX = (i % columns) * cellW;
            cell.srcY = (i / columns) * cellH;
            images.push_back(cell);
        }
    }
    for (int i = 0; i < count; ++i) handles[i] = cached->second + i;
    return 0;
}

const HeadlessPlatform::Image* HeadlessPlatform::image(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
    return &images[static_cast<std::size_t>(handle)];
}

bool HeadlessPlatform::imageSize(int handle, int& width, int& height) {
    const Image* img = image(handle);
    if (!img) return false;
    width = img->width;
    height = img->height;
    return true;
}

std::string HeadlessPlatform::fileOf(int handle) const {
    const Image* img = image(handle);
    return img ? img->file : std::string();
}

void HeadlessPlatform::resetImages() {
    images.clear();
    cache.clear();
    strips.clear();
    reads.clear();
}

DrawCall& HeadlessPlatform::record(DrawCall::Op op, int handle) {
    static DrawCall discarded;
    if (!recording) return discarded = DrawCall{};
    DrawCall c;
    c.op = op;
    c.handle = handle;
    if (const Image* img = image(handle)) {
        c.file = img->file;
        c.srcX = img->srcX;
        c.srcY = img->srcY;
        c.srcW = img->width;
        c.srcH = img->height;
    }
    c.blendMode = blendMode;
    c.blendStrength = blendStrength;
    calls.push_back(c);
    return calls.back();
}

DrawCall& HeadlessPlatform::recordImage(DrawCall::Op op, int handle, int x, int y, bool transparent) {
    DrawCall& c = record(op, handle);
    c.x = x;
    c.y = y;
    c.transparent = transparent;
    return c;
}

void HeadlessPlatform::recordShape(DrawCall::Op op, int x, int y, int x2, int y2, unsigned colour, bool filled) {
    DrawCall& c = record(op, -1);
    c.x = x;
    c.y = y;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = colour;
    c.filled = filled;
}

void HeadlessPlatform::drawImage(int x, int y, int handle, bool transparent) {
    recordImage(DrawCall::IMAGE, handle, x, y, transparent);
}

void HeadlessPlatform::drawImageRotated(int cx, int cy, double scale, double angle, int handle,
                                        bool transparent) {
    DrawCall& c = recordImage(DrawCall::IMAGE_ROTATED, handle, cx, cy, transparent);
    c.scale = scale;
    c.angle = angle;
}

void HeadlessPlatform::drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle,
                                     bool transparent) {
    DrawCall& c = recordImage(DrawCall::IMAGE_PART, handle, x, y, transparent);
    c.srcX += srcX;
    c.srcY += srcY;
    c.srcW = width;
    c.srcH = height;
}

void HeadlessPlatform::drawBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) {
    recordShape(DrawCall::BOX, x1, y1, x2, y2, colour, filled);
}

void HeadlessPlatform::drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    recordShape(DrawCall::ELLIPSE, cx, cy, rx, ry, colour, filled);
}

void HeadlessPlatform::setBlendMode(int mode, int strength) {
    blendMode = mode;
    blendStrength = strength;
    record(DrawCall::BLEND, -1);
}

bool HeadlessPlatform::registerFontFile(const std::string& path) {
    const FileRead head = readFileUpTo(path, 12);
    const bool ok = head.outcome == FileRead::Outcome::READ && head.bytes.size() == 12 &&
                    looksLikeFont(reinterpret_cast<const unsigned char*>(head.bytes.data()), 12);
    if (ok) ++registeredFonts;
    return ok;
}

bool HeadlessPlatform::registerFontMemory(const void* data, std::size_t size) {
    if (!data || !looksLikeFont(static_cast<const unsigned char*>(data), size)) return false;
    ++registeredFonts;
    return true;
}

int HeadlessPlatform::createFont(const std::string&, int size, int) {
    fontSizes.push_back(size);
    return static_cast<int>(fontSizes.size()) - 1;
}

void HeadlessPlatform::drawString(int x, int y, unsigned colour, int font, const std::string& text) {
    DrawCall& c = record(DrawCall::TEXT, -1);
    c.x = x;
    c.y = y;
    c.colour = colour;
    c.font = font;
    c.text = text;
}

// While a queued state is being seen, the pointer is where its event happened.
void HeadlessPlatform::mousePosition(int& x, int& y) {
    x = replaying ? replayed.x : mouseX;
    y = replaying ? replayed.y : mouseY;
}

int HeadlessPlatform::mouseButtons() {
    replaying = buttonEvents.next(replayed);
    return replaying ? replayed.mask : buttons;
}

void HeadlessPlatform::setMouse(int x, int y, int buttonMask) {
    mouseX = x;
    mouseY = y;
    buttons = buttonMask;
    buttonEvents.reset(buttonMask);
    replaying = false;
}

void HeadlessPlatform::queueMouse(int x, int y, int buttonMask) {
    mouseX = x;
    mouseY = y;
    buttons = buttonMask;
    buttonEvents.push(buttonMask, x, y);
}
