#pragma once
#include <array>
#include <string_view>

#include "assets/StageTable.h"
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
    // A stage's battlefield as its preview, found by the picture's path; 0 for a
    // picture that is no stage's.
    int preview(std::string_view background) const;

private:
    TextureHandler() = default;
    std::array<int, SLOTS> handles{};
    std::array<int, STAGE_COUNT> previews{};  // by stage row
};
