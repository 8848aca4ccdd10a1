/*
 * Does the work every backend shares and leaves the rest to its virtual hooks: start, openImage,
 * cutCells and the paint calls run only once the checks here pass. Handles are remembered per path
 * and per split until forgetImages. Button events wait in a queue that mouseButtons drains one
 * state per call, and mousePosition answers from that same state. Open files sit in one table for
 * the whole process, under handles that only rise.
 */
#include "platform/Platform.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/FileRead.h"
#include "platform/KeyNames.h"

namespace {
// Not owned here; setPlatform must run before the first platform() call, which dereferences it.
Platform* current = nullptr;

// Open files by handle; handle 0 means failure, so numbering starts at 1.
std::map<int, std::FILE*>& openFiles() {
    static std::map<int, std::FILE*> files;
    return files;
}
int nextFileHandle = 1;
}  // namespace

Platform& platform() { return *current; }
void setPlatform(Platform* backend) { current = backend; }

int Platform::initialise() {
    if (started) return 0;
    if (start() != 0) return -1;
    // Set only on success, so a failed start can be tried again.
    started = true;
    return 0;
}

// Before initialise a backend may have nowhere to keep an image (the SDL one has no
// renderer yet): that is not the file's fault, so the failure is not remembered.
int Platform::loadImage(const std::string& path) {
    if (!started) return -1;
    auto cached = imageByPath.find(path);
    if (cached != imageByPath.end()) return cached->second;
    const int handle = openImage(path);
    imageByPath[path] = handle;
    return handle;
}

// The rows needed follow from count and columns, so `rows` is not consulted.
int Platform::loadImageStrip(const std::string& path, int count, int columns, int, int cellW, int cellH, int* handles) {
    if (!handles || count <= 0) return -1;
    auto fail = [&] {
        std::fill(handles, handles + count, -1);
        return -1;
    };
    if (columns <= 0 || cellW <= 0 || cellH <= 0) return fail();
    const int whole = loadImage(path);
    int width = 0, height = 0;
    if (whole < 0 || !imageSize(whole, width, height)) return fail();
    const std::string key = path + '\n' + std::to_string(count) + ' ' + std::to_string(columns) + ' ' +
                            std::to_string(cellW) + ' ' + std::to_string(cellH);
    auto cached = stripByKey.find(key);
    if (cached == stripByKey.end()) {
        // Rounds up: 10 cells in 4 columns need (10 + 3) / 4 = 3 rows.
        const int rowsNeeded = (count + columns - 1) / columns;
        // A strip shorter than one row needs only its own cells across: 3 cells of 32 pixels in 8
        // columns need 96, not 256.
        if (static_cast<long>(std::min(columns, count)) * cellW > width ||
            static_cast<long>(rowsNeeded) * cellH > height)
            return fail();
        cached = stripByKey.emplace(key, cutCells(whole, count, columns, cellW, cellH)).first;
    }
    for (int i = 0; i < count; ++i) handles[i] = cached->second + i;
    return 0;
}

// Both maps go together: a split left behind would hand out handles cut from an image already
// forgotten.
void Platform::forgetImages() {
    imageByPath.clear();
    stripByKey.clear();
}

void Platform::drawBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) {
    if (x2 > x1 && y2 > y1) paintBox(x1, y1, x2, y2, colour, filled);
}

void Platform::drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    if (rx >= 0 && ry >= 0) paintEllipse(cx, cy, rx, ry, colour, filled);
}

void Platform::mousePosition(int& x, int& y) {
    x = replaying ? replayed.x : mouseX;
    y = replaying ? replayed.y : mouseY;
}

int Platform::mouseButtons() {
    // Moves the replay on by one state, so a frame calls this before mousePosition to get the
    // pointer that belongs to these buttons.
    replaying = buttonEvents.next(replayed);
    return replaying ? replayed.mask : buttons;
}

void Platform::mouseMoved(int x, int y) {
    mouseX = x;
    mouseY = y;
}

void Platform::mouseButtonsChanged(int mask, int x, int y) {
    mouseMoved(x, y);
    buttons = mask;
    buttonEvents.push(mask, x, y);
}

void Platform::mouseSet(int x, int y, int mask) {
    mouseMoved(x, y);
    buttons = mask;
    buttonEvents.reset(mask);
    // Otherwise mousePosition would keep giving the last replayed place until the next
    // mouseButtons call.
    replaying = false;
}

std::string Platform::keyLabel(Key key) const { return scancodeName(key); }

std::vector<Key> Platform::takeKeys() {
    std::vector<Key> taken;
    taken.swap(keys);
    return taken;
}

bool Platform::takeFocusLost() {
    const bool lost = focusLost;
    focusLost = false;
    return lost;
}

// Only regular files: a FIFO or device at a path the game reads would block it.
long Platform::fileSize(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return -1;
    struct stat st;
    const long size = ::fstat(fd, &st) == 0 ? static_cast<long>(st.st_size) : -1;
    ::close(fd);
    return size;
}

int Platform::openFile(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return 0;
    std::FILE* f = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds; on failure it is still ours to
    // close.
    if (!f) {
        ::close(fd);
        return 0;
    }
    int handle = nextFileHandle++;
    openFiles()[handle] = f;
    return handle;
}

std::size_t Platform::readFile(void* buffer, std::size_t bytes, int handle) {
    auto it = openFiles().find(handle);
    if (it == openFiles().end()) return 0;
    return std::fread(buffer, 1, bytes, it->second);
}

void Platform::closeFile(int handle) {
    auto it = openFiles().find(handle);
    if (it == openFiles().end()) return;
    std::fclose(it->second);
    // With the entry gone, a second close of this handle finds nothing and does no harm.
    openFiles().erase(it);
}

// Offsets of an outline `width` pixels wide: a ring at its width, and for a wide one
// a second ring halfway in, so no gap opens between the two.
std::vector<std::pair<int, int>> outlineRing(int width) {
    std::vector<std::pair<int, int>> ring;
    const int steps = width <= 2 ? 8 : 16;
    // Width 4 gives 16 offsets at radius 4 and 16 at radius (4 + 1) / 2 = 2; width 1 gives 8 at
    // radius 1; width 0 gives none.
    for (int r : {width, width > 2 ? (width + 1) / 2 : 0}) {
        if (r <= 0) continue;
        for (int i = 0; i < steps; ++i) {
            const double a = 6.2831853 * i / steps;
            ring.emplace_back(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a))));
        }
    }
    return ring;
}

// A 64 pixel line drops its shadow by 4, a 20 pixel one by the minimum of 2.
int shadowDrop(int pixels) { return std::max(2, pixels / 16); }

void Platform::drawLettering(int x, int y, int font, const std::string& text, const TextLook& look) {
    const std::vector<std::pair<int, int>> ring = outlineRing(look.outlineWidth);
    for (const auto& [dx, dy] : ring) drawString(x + dx, y + dy, look.outline, font, text);
    // The fill goes last, since the outline copies overlap its place.
    drawString(x, y, look.fill, font, text);
}
