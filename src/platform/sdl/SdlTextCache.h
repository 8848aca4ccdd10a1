#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

// Rendered strings by (font, colour, text), least recently used dropped first:
// text drawn every frame is rasterised once, and the cache stays bounded.
class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture;
        int width;
        int height;
        int lift = 0;  // rows above the top the text was asked at (a taller face in the line, an outline)
        int left = 0;  // columns left of where it was asked at (an outline)
    };

    explicit SdlTextCache(std::size_t limit);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The entry, now most recently used; nullptr when absent.
    const Entry* find(int font, unsigned colour, const std::string& text);
    // Takes ownership of the texture; may destroy the least recently used one.
    const Entry& insert(int font, unsigned colour, const std::string& text, Entry entry);
    void clear();

    std::size_t size() const { return order.size(); }
    std::size_t limit() const { return maxEntries; }

private:
    static std::string key(int font, unsigned colour, const std::string& text);

    std::size_t maxEntries;
    std::list<std::pair<std::string, Entry>> order;  // front: most recently used
    std::unordered_map<std::string, std::list<std::pair<std::string, Entry>>::iterator> index;
};
