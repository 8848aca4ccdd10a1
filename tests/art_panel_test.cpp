// The battle panel's art as the game composes it: the cooldown cover over a
// skill button in any of its looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/PageImages.h"
#include "battlescreen/PanelSlots.h"
#include "support/ArtPixels.h"

namespace {

// The gold of the ready look (rim, star, label): warm and bright.
bool looksGold(const Rgba& c) { return c.r > 0.45 && c.r - c.b > 0.2; }

// Two pixels or more inside the picture's shape and its frame, away from any
// anti-aliased edge.
bool interior(const Picture& p, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (!p.inside(x + dx, y + dy) || p.alpha(x + dx, y + dy) == 0) return false;
    return true;
}

}  // namespace

TEST(CooldownCover, HidesEveryLookOfTheReadySkillButton) {
    const Picture cover = Picture::art("r/unskill.png");
    ASSERT_TRUE(cover.ok());
    for (const char* path : {"r/skillok.png", "r/skillok_m.png", "r/skillok_c.png"}) {
        const Picture ready = Picture::art(path);
        ASSERT_TRUE(ready.ok()) << path;
        ASSERT_EQ(ready.width(), cover.width()) << path;
        ASSERT_EQ(ready.height(), cover.height()) << path;
        int goldUnder = 0, goldShown = 0, seenThrough = 0;
        for (int y = 0; y < cover.height(); ++y) {
            for (int x = 0; x < cover.width(); ++x) {
                if (cover.alpha(x, y) == 0) continue;
                if (looksGold(ready.at(x, y))) ++goldUnder;
                if (looksGold(over(cover.at(x, y), ready.at(x, y)))) ++goldShown;
                // solid (to within 2 %): only its anti-aliased edge lets anything through
                if (interior(cover, x, y) && cover.alpha(x, y) < 250) ++seenThrough;
            }
        }
        EXPECT_GT(goldUnder, 100) << path << ": the ready look should be gold under the cover";
        EXPECT_EQ(goldShown, 0) << path;
        EXPECT_EQ(seenThrough, 0) << path;
    }
}

// The backing's pieces, placed as the battle places them (PANEL_BACKING), lie
// solid under every card and skill button.
TEST(PanelBacking, IsSolidUnderEveryCardAndSkillButton) {
    struct Placed {
        Picture picture;
        int centreX;
    };
    std::vector<Placed> backing;
    for (const BackingPiece& piece : PANEL_BACKING) backing.push_back({Picture::art(piece.image), piece.centreX});
    auto solidAt = [&](int x, int y) {
        for (const Placed& b : backing) {
            const int px = x - (b.centreX - b.picture.width() / 2), py = y - (PANEL_BACK_Y - b.picture.height() / 2);
            if (b.picture.inside(px, py) && b.picture.alpha(px, py) == 255) return true;
        }
        return false;
    };
    for (const Placed& b : backing) ASSERT_TRUE(b.picture.ok());
    const Picture card = Picture::art("r/summon_kova.png"), skill = Picture::art("r/skillok.png");
    ASSERT_TRUE(card.ok() && skill.ok());
    for (const PanelSlot& slot : PANEL_SLOTS) {
        int bare = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) bare += !solidAt(slot.cardX + x, slot.cardY + y);
        for (int y = 0; y < skill.height(); ++y)
            for (int x = 0; x < skill.width(); ++x) bare += !solidAt(slot.skillX + x, slot.skillY + y);
        EXPECT_EQ(bare, 0) << "slot at x " << slot.cardX;
    }
}
