/*
 * Answers platform calls without drawing: an image handle is an index into images, a font handle
 * one into fontSizes, and draws go through record, which appends a DrawCall with the image's
 * source rectangle and the blend in force. The draw methods then fill in their own fields through
 * the reference that record returns. Images get their size from the PNG header, and cells are
 * further entries that share their strip's file. clearScreen starts the list of calls anew, while
 * images, fonts and the blend carry over.
 */
#include "platform/HeadlessPlatform.h"

#include "platform/FileRead.h"

#include "platform/PngHeader.h"

#include <cstdio>
#include <cstring>

namespace {
bool looksLikeFont(const unsigned char* d, std::size_t n) {
    if (n < 12) return false;
    // Compared by length, not as strings, since the first tag holds zero bytes.
    return std::memcmp(d, "\x00\x01\x00\x00", 4) == 0 || std::memcmp(d, "true", 4) == 0 ||
           std::memcmp(d, "OTTO", 4) == 0 || std::memcmp(d, "ttcf", 4) == 0;
}
}  // namespace

void HeadlessPlatform::clearScreen() {
    calls.clear();
    // A default DrawCall has the op CLEAR, so a recorded frame begins with that entry.
    if (recording) calls.push_back(DrawCall{});
}

int HeadlessPlatform::openImage(const std::string& path) {
    // Noted before the header is read, so a load that fails is listed too; an empty path is not.
    if (!path.empty()) reads.push_back(path);
    Image img;
    if (!readPngSize(path, img.width, img.height)) return -1;
    img.file = path;
    images.push_back(img);
    return static_cast<int>(images.size()) - 1;
}

int HeadlessPlatform::cutCells(int whole, int count, int columns, int cellW, int cellH) {
    // A copy, not a reference: push_back below may move the vector's storage. The handle is not
    // checked, so it must be a valid one.
    const Image source = images[static_cast<std::size_t>(whole)];
    const int first = static_cast<int>(images.size());
    for (int i = 0; i < count; ++i) {
        Image cell = source;
        cell.width = cellW;
        cell.height = cellH;
        // Cells run left to right, then down: with 3 columns of 32 by 48 cells, cell 4 is in
        // column 1 of row 1, at 32, 48. Their handles follow on from first, and columns must not
        // be 0.
        cell.srcX = (i % columns) * cellW;
        cell.srcY = (i / columns) * cellH;
        images.push_back(cell);
    }
    return first;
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
    // Handles count from 0 again after this, so one kept from before may name another image or
    // none.
    images.clear();
    reads.clear();
    forgetImages();
}

DrawCall& HeadlessPlatform::record(DrawCall::Op op, int handle) {
    static DrawCall discarded;
    // With recording off the callers still get an entry to write to, reset at each call and never
    // listed, so they need no test of their own.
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
    // The reference holds only until calls next grows or is cleared, so callers fill it in at
    // once.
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

void HeadlessPlatform::drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) {
    DrawCall& c = recordImage(DrawCall::IMAGE_ROTATED, handle, cx, cy, transparent);
    c.scale = scale;
    c.angle = angle;
}

void HeadlessPlatform::drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle,
                                     bool transparent) {
    DrawCall& c = recordImage(DrawCall::IMAGE_PART, handle, x, y, transparent);
    // Added to the place record filled in, because the image may itself be a cell: a part at 8 in
    // a cell that starts at 64 is recorded at 72.
    c.srcX += srcX;
    c.srcY += srcY;
    c.srcW = width;
    c.srcH = height;
}

void HeadlessPlatform::paintBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) {
    recordShape(DrawCall::BOX, x1, y1, x2, y2, colour, filled);
}

void HeadlessPlatform::paintEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    recordShape(DrawCall::ELLIPSE, cx, cy, rx, ry, colour, filled);
}

void HeadlessPlatform::setBlendMode(int mode, int strength) {
    blendMode = mode;
    blendStrength = strength;
    // Recorded after the fields are set, so the BLEND entry carries the new mode and strength.
    record(DrawCall::BLEND, -1);
}

bool HeadlessPlatform::registerFontFile(const std::string& path) {
    const FileRead head = readFileUpTo(path, 12);
    // A longer file counts as READ with its first 12 bytes; a shorter one fails the size test.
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

int HeadlessPlatform::textWidth(int font, const std::string& text) {
    // An unknown font handle is measured at size 16.
    const int size =
        font >= 0 && font < static_cast<int>(fontSizes.size()) ? fontSizes[static_cast<std::size_t>(font)] : 16;
    int halves = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 length, and characters of three or four bytes count as
        // wide. "a", "é" and "日" make 1 + 1 + 2 = 4 halves, 40 at size 20; an odd product rounds
        // down.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        halves += length >= 3 ? 2 : 1;
        i += length;
    }
    return halves * size / 2;
}

void HeadlessPlatform::drawLettering(int x, int y, int font, const std::string& text, const TextLook& look) {
    DrawCall& c = record(DrawCall::TEXT, -1);
    c.x = x;
    c.y = y;
    c.colour = look.fill;
    c.font = font;
    c.text = text;
    c.lettering = true;
    c.look = look;
}

void HeadlessPlatform::drawString(int x, int y, unsigned colour, int font, const std::string& text) {
    DrawCall& c = record(DrawCall::TEXT, -1);
    c.x = x;
    c.y = y;
    c.colour = colour;
    c.font = font;
    c.text = text;
}
