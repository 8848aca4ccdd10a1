// Fonts and text of the SDL backend: registered font files, the choice of face,
// and text drawn through the cache of rendered strings.
#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <climits>
#include <cstdio>
#include <strings.h>

#include "platform/sdl/SdlColour.h"
#include "platform/sdl/SdlFiles.h"
#include "platform/sdl/SdlPlatform.h"

namespace {
constexpr int DEFAULT_FONT_SIZE = 16;
#ifndef __EMSCRIPTEN__
constexpr Uint32 HIRAGANA_A = 0x3042;
#endif
constexpr std::size_t LARGEST_FONT = 64u << 20;  // the largest CJK faces are about 20 MB
}  // namespace

// One RWops per font, as SDL2_ttf wants: over the memory given, or over the file, which
// FreeType then reads only as far as it needs (the tables that name the face, then the
// glyphs drawn), never the whole file ahead.
TTF_Font* SdlPlatform::openFont(const FontSource& source, long index, int pixels) {
    SDL_RWops* rw = nullptr;
    if (source.path.empty()) {
        rw = SDL_RWFromConstMem(source.data, static_cast<int>(source.size));
    } else {
        rw = openFileRw(source.path, LARGEST_FONT);
    }
    if (!rw) return nullptr;
    return TTF_OpenFontIndexRW(rw, 1, pixels, index);
}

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

void SdlPlatform::setDefaultFont(const std::string& face) {
    defaultFace = face;
    defaultFont = -1;
}

int SdlPlatform::createFont(const std::string& face, int size, int thickness) {
    (void)thickness;  // the stroke weight comes with the face
    if (size <= 0 || !ensureTtf()) return -1;
    const FontSource* source = nullptr;
    for (const auto& s : fontSources)
        if (s->family == face) source = s.get();
    if (!source && !fontSources.empty()) source = fontSources.back().get();
    if (!source) source = systemFont();
    if (!source) return -1;
    TTF_Font* font = openFont(*source, source->faceIndex, size);
    if (!font) return -1;
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

// Handle -1 (and any handle that failed to be made) is the default face.
int SdlPlatform::fontOrDefault(int font) {
    if (font >= 0 && font < static_cast<int>(fonts.size())) return font;
    if (defaultFont < 0) defaultFont = createFont(defaultFace, DEFAULT_FONT_SIZE, 0);
    return defaultFont;
}

int SdlPlatform::textWidth(int font, const std::string& text) {
    font = fontOrDefault(font);
    if (text.empty() || font < 0) return 0;
    int width = 0, height = 0;
    return TTF_SizeUTF8(fonts[static_cast<std::size_t>(font)], text.c_str(), &width, &height) == 0 ? width : 0;
}

void SdlPlatform::drawString(int x, int y, unsigned colour, int font, const std::string& text) {
    if (text.empty() || !drawing()) return;
    font = fontOrDefault(font);
    if (font < 0) return;
    const SdlTextCache::Entry* entry = textCache.find(font, colour, text);
    if (!entry) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(fonts[static_cast<std::size_t>(font)], text.c_str(), colourOf(colour));
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->sdl(), surface);
        SdlTextCache::Entry made{texture, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        ++renderedTexts;
        entry = &textCache.insert(font, colour, text, made);
    }
    SDL_Rect dst{x, y, entry->width, entry->height};
    renderer->drawText(entry->texture, dst);
}
