#pragma once
#include <array>

#include "base/Singleton.h"

// Images several parts share (bullets, effects, skill cards, gauges, banners,
// difficulty labels, stage previews), loaded once at start-up and looked up by
// a small texture id. Callers keep ids, never handles.
class TextureHandler : public Singleton<TextureHandler> {
    friend class Singleton<TextureHandler>;

public:
    static constexpr int SLOTS = 360;

    void loadAll();
    int get(int id) const { return handles[id]; }

private:
    TextureHandler() = default;
    std::array<int, SLOTS> handles{};
};
