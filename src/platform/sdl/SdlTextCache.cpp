/*
 * Keeps rendered strings in a list ordered by last use, with a hash map from key to list node. A
 * hit moves its node to the front, and an insertion at the limit destroys textures from the back.
 * The list owns the textures, so it must be cleared while their renderer still exists.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>

SdlTextCache::SdlTextCache(std::size_t limit) : maxEntries(limit) {}

SdlTextCache::~SdlTextCache() { clear(); }

std::string SdlTextCache::key(int font, unsigned colour, const std::string& text) {
    std::string k;
    k.reserve(text.size() + 2 * sizeof(int) + 1);
    // Fixed-width raw bytes keep keys apart: font 1 with "2x" never matches font 12 with "x".
    k.append(reinterpret_cast<const char*>(&font), sizeof font);
    k.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    k += text;
    return k;
}

const SdlTextCache::Entry* SdlTextCache::find(int font, unsigned colour, const std::string& text) {
    auto it = index.find(key(font, colour, text));
    if (it == index.end()) return nullptr;
    // Splicing relinks the node without invalidating the iterator held in the index.
    order.splice(order.begin(), order, it->second);
    return &it->second->second;
}

const SdlTextCache::Entry& SdlTextCache::insert(int font, unsigned colour, const std::string& text, Entry entry) {
    std::string k = key(font, colour, text);
    auto old = index.find(k);
    if (old != index.end()) {
        SDL_DestroyTexture(old->second->second.texture);
        order.erase(old->second);
        index.erase(old);
    }
    while (!order.empty() && order.size() >= maxEntries) {
        SDL_DestroyTexture(order.back().second.texture);
        // The key is read from the node, so this comes before the pop.
        index.erase(order.back().first);
        order.pop_back();
    }
    order.emplace_front(k, entry);
    index[std::move(k)] = order.begin();
    return order.front().second;
}

void SdlTextCache::clear() {
    for (auto& [k, e] : order) SDL_DestroyTexture(e.texture);
    order.clear();
    index.clear();
}
