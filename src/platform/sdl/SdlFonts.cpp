// Fonts and text of the SDL backend: registered font files, the choice of face,
// and text drawn through the cache of rendered strings.
#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <climits>
#include <cstdio>
#include <strings.h>

#include "platform/FontFaces.h"
#include "platform/sdl/SdlColour.h"
#include "platform/sdl/SdlFiles.h"
#include "platform/sdl/SdlPlatform.h"

namespace {
constexpr int DEFAULT_FONT_SIZE = 16;
#ifndef __EMSCRIPTEN__
constexpr Uint32 HIRAGANA_A = 0x3042;
#endif
constexpr char32_t WIDE_SCRIPTS = 0x2E80;  // CJK radicals on: kana, Han, Hangul syllables
constexpr std::size_t LARGEST_FONT = 64u << 20;  // the largest CJK faces are about 20 MB

// What the game's table says the face leaves to the next one, by its family.
template <class Source>
void takeSkips(Source& source) {
    for (const FontFace& row : FONT_FACES)
        if (source.family == row.family) {
            source.skipFrom = row.skipFrom;
            source.skipTo = row.skipTo;
        }
}
}  // namespace

// One RWops per font, as SDL2_ttf wants: over the memory given, or over the file, which
// FreeType then reads only as far as it needs (the tables that name the face, then the
// glyphs drawn), never the whole file ahead.
TTF_Font* SdlPlatform::openFont(const FontSource& source, long index, int pixels) {
    SDL_RWops* rw = nullptr;
    if (source.path.empty()) {
        // SDL reads this block in place without copying it, so it must stay alive and unchanged as
        // long as a font opened from it. The narrowing to int holds because addFontSource refuses
        // sizes above INT_MAX.
        rw = SDL_RWFromConstMem(source.data, static_cast<int>(source.size));
    } else {
        rw = openFileRw(source.path, LARGEST_FONT);
    }
    if (!rw) return nullptr;
    // The 1 hands the stream to SDL2_ttf, which closes it with the font and also when opening
    // fails, so nothing is left to free here.
    return TTF_OpenFontIndexRW(rw, 1, pixels, index);
}

// Starts SDL2_ttf on first need. A failure is not remembered, so the next call tries again.
bool SdlPlatform::ensureTtf() {
    if (ttfUp) return true;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "quenmire: cannot initialise SDL2_ttf: %s\n", TTF_GetError());
        return false;
    }
    ttfUp = true;
    return true;
}

bool SdlPlatform::addFontSource(std::unique_ptr<FontSource> source) {
    const bool inMemory = source->path.empty();
    if (!ensureTtf() || (inMemory && (!source->data || source->size == 0 || source->size > std::size_t(INT_MAX))))
        return false;
    TTF_Font* probe = openFont(*source, 0, DEFAULT_FONT_SIZE);
    if (!probe) return false;
    const char* family = TTF_FontFaceFamilyName(probe);
    source->family = family ? family : "";
    TTF_CloseFont(probe);
    takeSkips(*source);
    fontSources.push_back(std::move(source));
    return true;
}

bool SdlPlatform::registerFontFile(const std::string& path) {
    auto source = std::make_unique<FontSource>();
    source->path = path;
    return addFontSource(std::move(source));
}

bool SdlPlatform::registerFontMemory(const void* data, std::size_t size) {
    auto source = std::make_unique<FontSource>();
    source->data = data;
    source->size = size;
    return addFontSource(std::move(source));
}

const SdlPlatform::FontSource* SdlPlatform::systemFont() {
    if (systemSearched) return systemSource.get();
    systemSearched = true;
#ifdef __EMSCRIPTEN__
    // The browser offers no system fonts: the game's own faces are all there is.
    return nullptr;
#else
    if (!FcInit()) return nullptr;
    // fontconfig always answers; a face counts only if it is the one asked for (or, for
    // the language query, if it really has kana).
    struct Query {
        const char* pattern;
        const char* family;  // nullptr: any family that has the glyph
        bool needKana;
    };
    static const Query queries[] = {
        {"MotoyaLMaru", "MotoyaLMaru", true},  {"IPAGothic", "IPAGothic", true},
        {"IPAexGothic", "IPAexGothic", true},  {"Noto Sans CJK JP", "Noto Sans CJK JP", true},
        {"VL Gothic", "VL Gothic", true},      {"TakaoGothic", "TakaoGothic", true},
        {"sans-serif:lang=ja", nullptr, true}, {"sans-serif", nullptr, false},
    };
    for (const Query& q : queries) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(q.pattern));
        if (!pattern) continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) continue;
        FcChar8* file = nullptr;
        int index = 0;
        bool wanted = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (wanted && q.family) {
            wanted = false;
            FcChar8* family = nullptr;
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
                if (strcasecmp(reinterpret_cast<const char*>(family), q.family) == 0) wanted = true;
        }
        auto source = std::make_unique<FontSource>();
        if (wanted) source->path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
        if (!wanted) continue;
        TTF_Font* probe = openFont(*source, index, DEFAULT_FONT_SIZE);
        if (!probe) continue;
        bool usable = !q.needKana || TTF_GlyphIsProvided32(probe, HIRAGANA_A);
        const char* family = TTF_FontFaceFamilyName(probe);
        source->family = family ? family : "";
        TTF_CloseFont(probe);
        if (!usable) continue;
        source->faceIndex = index;
        systemSource = std::move(source);
        break;
    }
    return systemSource.get();
#endif
}

// A face of the game's table that was not registered (its file is missing from the
// data), as fontconfig finds it by its family; null when the system lacks it too.
const SdlPlatform::FontSource* SdlPlatform::familyFromSystem(const char* family) {
#ifdef __EMSCRIPTEN__
    (void)family;  // the browser offers no system fonts
    return nullptr;
#else
    for (const auto& s : foundSources)
        if (s->family == family) return s.get();
    if (!FcInit()) return nullptr;
    systemSearched = true;  // FcFini at the end
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    FcChar8* named = nullptr;
    int index = 0;
    bool wanted = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    bool same = false;
    for (int i = 0; wanted && FcPatternGetString(match, FC_FAMILY, i, &named) == FcResultMatch; ++i)
        same = same || strcasecmp(reinterpret_cast<const char*>(named), family) == 0;
    auto source = std::make_unique<FontSource>();
    if (wanted && same) source->path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    if (source->path.empty()) return nullptr;
    source->faceIndex = index;
    source->family = family;
    takeSkips(*source);
    foundSources.push_back(std::move(source));
    return foundSources.back().get();
#endif
}

void SdlPlatform::setDefaultFont(const std::string& face) {
    // Clearing the handle makes fontOrDefault create the new face on its next use. The old font
    // stays in the list, so handles already given out still work.
    defaultFace = face;
    defaultFont = -1;
}

// The face asked for first, then every other registered face in the order they came,
// then the faces of the game's table that were not registered, from the system; each
// family once. Without any, the system's Japanese face. A face of the table asked for
// ahead of the game's own (a language's, for its way of writing Han characters) draws
// only the wide scripts first: Latin letters, digits and signs stay the game's, so a
// sentence the catalogue lacks is as wide as the English the boxes were made for.
int SdlPlatform::createFont(const std::string& face, int size, int thickness) {
    (void)thickness;  // the stroke weight comes with the face
    if (size <= 0 || !ensureTtf()) return -1;
    FontChain chain;
    chain.pixels = size;
    const auto has = [&](const std::string& family) {
        return std::any_of(chain.sources.begin(), chain.sources.end(),
                           [&](const FontSource* s) { return s->family == family; });
    };
    for (const auto& s : fontSources)
        if (s->family == face && !has(s->family)) chain.sources.push_back(s.get());
    // a face not registered but named by the game's table comes first all the same
    if (chain.sources.empty())
        for (const FontFace& row : FONT_FACES)
            if (face == row.family)
                if (const FontSource* found = familyFromSystem(row.family)) chain.sources.push_back(found);
    for (const auto& s : fontSources)
        if (!has(s->family)) chain.sources.push_back(s.get());
    for (const FontFace& row : FONT_FACES)
        if (!has(row.family))
            if (const FontSource* found = familyFromSystem(row.family)) chain.sources.push_back(found);
    if (chain.sources.empty())
        if (const FontSource* system = systemFont()) chain.sources.push_back(system);
    if (chain.sources.empty()) return -1;
    chain.from.assign(chain.sources.size(), 0);
    if (face != GAME_FACE && std::any_of(std::begin(FONT_FACES), std::end(FONT_FACES),
                                         [&](const FontFace& row) { return face == row.family; }))
        chain.from[0] = WIDE_SCRIPTS;
    chain.opened.assign(chain.sources.size(), nullptr);
    chain.tried.assign(chain.sources.size(), false);
    fonts.push_back(std::move(chain));
    if (!faceOf(fonts.back(), 0)) {
        fonts.pop_back();
        return -1;
    }
    return static_cast<int>(fonts.size()) - 1;
}

TTF_Font* SdlPlatform::faceOf(FontChain& chain, std::size_t face) {
    if (!chain.tried[face]) {
        chain.tried[face] = true;
        chain.opened[face] = openFont(*chain.sources[face], chain.sources[face]->faceIndex, chain.pixels);
    }
    return chain.opened[face];
}

// The first face that has the character and does not leave it to the next; the first
// face when none has it (it draws its "missing" box).
std::size_t SdlPlatform::faceFor(FontChain& chain, char32_t c) {
    for (std::size_t i = 0; i < chain.sources.size(); ++i) {
        const FontSource& s = *chain.sources[i];
        if ((c >= s.skipFrom && c <= s.skipTo && s.skipTo != 0) || c < chain.from[i]) continue;
        TTF_Font* font = faceOf(chain, i);
        if (font && TTF_GlyphIsProvided32(font, c)) return i;
    }
    return 0;
}

namespace {
// The code point of the UTF-8 sequence at `at`, moving `at` past it.
char32_t nextCodePoint(const std::string& s, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > s.size()) length = s.size() - at;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    at += length;
    return c;
}
}  // namespace

// The line cut where the face changes; a space goes with the run it is in.
std::vector<SdlPlatform::TextRun> SdlPlatform::runsOf(FontChain& chain, const std::string& text) {
    std::vector<TextRun> runs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = nextCodePoint(text, at);
        const bool space = c == U' ';
        const std::size_t face = space && !runs.empty() ? runs.back().face : faceFor(chain, c);
        if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
        runs.back().text.append(text, from, at - from);
    }
    return runs;
}

std::u32string SdlPlatform::missingGlyphs(int font, const std::string& text) {
    std::u32string missing;
    font = fontOrDefault(font);
    if (font < 0) return missing;
    FontChain& chain = fonts[static_cast<std::size_t>(font)];
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        if (c < U' ' || missing.find(c) != std::u32string::npos) continue;
        TTF_Font* drawn = faceOf(chain, faceFor(chain, c));
        if (!drawn || !TTF_GlyphIsProvided32(drawn, c)) missing += c;
    }
    return missing;
}

std::string SdlPlatform::faceDrawing(int font, char32_t c) {
    font = fontOrDefault(font);
    if (font < 0) return "";
    FontChain& chain = fonts[static_cast<std::size_t>(font)];
    const std::size_t face = faceFor(chain, c);
    TTF_Font* drawn = faceOf(chain, face);
    return drawn && TTF_GlyphIsProvided32(drawn, c) ? chain.sources[face]->family : "";
}

// Handle -1 (and any handle that failed to be made) is the default face.
int SdlPlatform::fontOrDefault(int font) {
    if (font >= 0 && font < static_cast<int>(fonts.size())) return font;
    // A failed creation leaves -1, so the next call tries again and callers must check for a
    // negative result.
    if (defaultFont < 0) defaultFont = createFont(defaultFace, DEFAULT_FONT_SIZE, 0);
    return defaultFont;
}

// A line of several faces measures as the sum of its runs.
int SdlPlatform::textWidth(int font, const std::string& text) {
    font = fontOrDefault(font);
    if (text.empty() || font < 0) return 0;
    FontChain& chain = fonts[static_cast<std::size_t>(font)];
    int total = 0;
    for (const TextRun& run : runsOf(chain, text)) {
        int width = 0, height = 0;
        TTF_Font* face = faceOf(chain, run.face);
        if (face && TTF_SizeUTF8(face, run.text.c_str(), &width, &height) == 0) total += width;
    }
    return total;
}

// The text as one surface: each run in its face, side by side on one baseline, the line
// standing where the first face alone would put it.
SDL_Surface* SdlPlatform::renderLine(int font, unsigned colour, const std::string& text, int& lift) {
    FontChain& chain = fonts[static_cast<std::size_t>(font)];
    const std::vector<TextRun> runs = runsOf(chain, text);
    lift = 0;
    if (runs.size() == 1 && faceOf(chain, runs[0].face))
        return TTF_RenderUTF8_Blended(faceOf(chain, runs[0].face), text.c_str(), colourOf(colour));
    std::vector<SDL_Surface*> pieces;
    int baseline = TTF_FontAscent(faceOf(chain, 0)), width = 0, height = 0;
    for (const TextRun& run : runs) {
        TTF_Font* face = faceOf(chain, run.face);
        SDL_Surface* piece = face ? TTF_RenderUTF8_Blended(face, run.text.c_str(), colourOf(colour)) : nullptr;
        pieces.push_back(piece);
        if (piece) baseline = std::max(baseline, TTF_FontAscent(face));
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (pieces[i]) {
            width += pieces[i]->w;
            height = std::max(height, baseline - TTF_FontAscent(faceOf(chain, runs[i].face)) + pieces[i]->h);
        }
    SDL_Surface* line =
        width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    int x = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!pieces[i]) continue;
        if (line) {
            SDL_Rect at{x, baseline - TTF_FontAscent(faceOf(chain, runs[i].face)), pieces[i]->w, pieces[i]->h};
            SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pieces[i], nullptr, line, &at);
        }
        x += pieces[i]->w;
        SDL_FreeSurface(pieces[i]);
    }
    lift = baseline - TTF_FontAscent(faceOf(chain, 0));
    return line;
}

void SdlPlatform::drawString(int x, int y, unsigned colour, int font, const std::string& text) {
    if (text.empty() || !drawing()) return;
    font = fontOrDefault(font);
    if (font < 0) return;
    const SdlTextCache::Entry* entry = textCache.find(font, colour, text);
    if (!entry) {
        int lift = 0;
        SDL_Surface* surface = renderLine(font, colour, text, lift);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->sdl(), surface);
        SdlTextCache::Entry made{texture, surface->w, surface->h, lift, 0};
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        ++renderedTexts;
        entry = &textCache.insert(font, colour, text, made);
    }
    SDL_Rect dst{x, y - entry->lift, entry->width, entry->height};
    renderer->drawText(entry->texture, dst);
}

namespace {
constexpr Uint8 SHADOW_ALPHA = 90;  // the shadow lets 65 % of what it covers show

// A surface for lettering: clear, but of the outline's colour, so the blends that
// build it leave no dark fringe where it is half covered.
SDL_Surface* clearSurface(int w, int h, unsigned colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 0));
    return s;
}
}  // namespace

// The outline is the line in the outline's colour copied around a ring, the shadow
// that whole shape again, fainter, lower and to the right; the fill goes on top.
SDL_Surface* SdlPlatform::renderLettering(int font, const std::string& text, const TextLook& look, int& lift,
                                          int& left) {
    int fillLift = 0, edgeLift = 0;
    SDL_Surface* fill = renderLine(font, look.fill, text, fillLift);
    SDL_Surface* edge = renderLine(font, look.outline, text, edgeLift);
    SDL_Surface* shape = nullptr;
    SDL_Surface* out = nullptr;
    const int w = std::max(0, look.outlineWidth);
    const int drop = look.shadow ? shadowDrop(fonts[static_cast<std::size_t>(font)].pixels) : 0;
    if (fill && edge) {
        shape = clearSurface(fill->w + 2 * w, fill->h + 2 * w, look.outline);
        out = clearSurface(fill->w + 2 * w + drop / 2, fill->h + 2 * w + drop, look.outline);
    }
    if (shape && out) {
        SDL_SetSurfaceBlendMode(edge, SDL_BLENDMODE_BLEND);
        for (const auto& [dx, dy] : outlineRing(w)) {
            SDL_Rect at{w + dx, w + dy, edge->w, edge->h};
            SDL_BlitSurface(edge, nullptr, shape, &at);
        }
        SDL_SetSurfaceBlendMode(shape, SDL_BLENDMODE_BLEND);
        if (drop > 0) {
            SDL_SetSurfaceAlphaMod(shape, SHADOW_ALPHA);
            SDL_Rect at{drop / 2, drop, shape->w, shape->h};
            SDL_BlitSurface(shape, nullptr, out, &at);
            SDL_SetSurfaceAlphaMod(shape, 255);
        }
        SDL_BlitSurface(shape, nullptr, out, nullptr);
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_Rect at{w, w, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, out, &at);
    }
    lift = fillLift + w;
    left = w;
    if (fill) SDL_FreeSurface(fill);
    if (edge) SDL_FreeSurface(edge);
    if (shape) SDL_FreeSurface(shape);
    return out;
}

void SdlPlatform::drawLettering(int x, int y, int font, const std::string& text, const TextLook& look) {
    if (look.outlineWidth <= 0 && !look.shadow) {
        drawString(x, y, look.fill, font, text);
        return;
    }
    if (text.empty() || !drawing()) return;
    font = fontOrDefault(font);
    if (font < 0) return;
    // kept beside plain text under a key no plain text has: the text, then the look
    std::string key = text;
    key += '\0';
    key += std::to_string(look.outline) + ":" + std::to_string(look.outlineWidth) + (look.shadow ? "s" : "");
    const SdlTextCache::Entry* entry = textCache.find(font, look.fill, key);
    if (!entry) {
        int lift = 0, left = 0;
        SDL_Surface* surface = renderLettering(font, text, look, lift, left);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->sdl(), surface);
        SdlTextCache::Entry made{texture, surface->w, surface->h, lift, left};
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        ++renderedTexts;
        entry = &textCache.insert(font, look.fill, key, made);
    }
    SDL_Rect dst{x - entry->left, y - entry->lift, entry->width, entry->height};
    renderer->drawText(entry->texture, dst);
}
