#pragma once
#include <cstddef>
#include <iterator>
#include <string_view>

#include "text/Languages.h"

// Every achievement, one row each: its id (kept in achievements.txt, so a
// row's id never changes), its name and what to do (English; tr translates),
// its badge as the art generator draws it, and the condition that wins it.
// The page, the announcement, the file's reader and the art read this table;
// nothing else keeps a list of achievements. Plain data, read from every floor.

// What wins an achievement, checked over the facts of replay/Achievements.h;
// `amount` is the number the kind names.
enum class AchieveKind {
    WIN,                  // a battle won
    WIN_AT_DIFFICULTY,    // a battle won at difficulty `amount` or harder
    CHAPTER_WON,          // every stage of chapter `amount` won, at any difficulty
    CHAPTER_WON_LUNATIC,  // every stage of chapter `amount` won at LUNATIC
    CHAPTER_OPEN,         // chapter `amount` opened
    ALLIES_RECRUITED,     // `amount` allies recruited; 0: every ally of the table
    ALLY_LEVEL,           // an ally at level `amount` or higher
    STAGE_ALL_STARS,      // every star of one stage at one difficulty
    STARS_HELD,           // `amount` stars in all
    WIN_UNHURT,           // a win with the hut never hit
    WIN_HUT_BELOW,        // a win with the hut below `amount` percent of its health
    WIN_ONE_KIND,         // a win with a single ally kind summoned
    WIN_NO_SKILL,         // a win without a skill
    WIN_FEW_SUMMONS,      // a win with at most `amount` allies summoned
    WIN_WITHIN,           // a win within `amount` seconds of battle
    SKILL_HITS,           // one skill hitting `amount` enemies
    ENEMIES_IN_BATTLE,    // `amount` enemies defeated in one battle
    SUMMONS_IN_BATTLE,    // `amount` allies summoned in one battle
    CANDY_HELD,           // `amount` candy held at once
    LOSS,                 // a battle lost
    ENDLESS_WAVE,         // wave `amount` reached in the endless mode
    DAILY_STREAK,         // daily battles played on `amount` days in a row
};

// The emblem in the middle of a badge (tools/artgen/Badges.cpp draws each).
enum class BadgeEmblem {
    Crown,
    Star,
    Shield,
    Heart,
    Flame,
    Candy,
    Bolt,
    Leaf,
    Clock,
    Wave,
    Sun,
    Gate,
    Flag,
    Trio,
    Single,
    Moon,
    Arrow
};

struct Achievement {
    const char* id;     // its word in achievements.txt: letters, digits and '_'
    const char* name;   // English; tr translates
    const char* howTo;  // what to do, one line (English; tr translates)
    AchieveKind kind;
    int amount;
    const char* badge;        // the badge, won
    const char* badgeLocked;  // its silhouette, still to win
    BadgeEmblem emblem;
    unsigned colour;  // the badge's ring, 0xRRGGBB
};

// clang-format off
inline constexpr Achievement ACHIEVEMENTS[] = {
    {"first_win", N_("First Light"), N_("Win any battle."),
     AchieveKind::WIN, 0, "r/badge_first_win.png", "r/badge_first_win_locked.png", BadgeEmblem::Flag, 0x6fb85a},
    {"hard_win", N_("Steel Nerves"), N_("Win a battle on HARD or LUNATIC."),
     AchieveKind::WIN_AT_DIFFICULTY, 2, "r/badge_hard_win.png", "r/badge_hard_win_locked.png", BadgeEmblem::Shield, 0x5a84c8},
    {"lunatic_win", N_("Moonstruck"), N_("Win a battle on LUNATIC."),
     AchieveKind::WIN_AT_DIFFICULTY, 3, "r/badge_lunatic_win.png", "r/badge_lunatic_win_locked.png", BadgeEmblem::Moon, 0xb04ec8},
    {"chapter_one", N_("Shrine Keeper"), N_("Win every stage of chapter one."),
     AchieveKind::CHAPTER_WON, 1, "r/badge_chapter_one.png", "r/badge_chapter_one_locked.png", BadgeEmblem::Crown, 0xe0a83c},
    {"chapter_one_lunatic", N_("Lunar Crown"), N_("Win every stage of chapter one on LUNATIC."),
     AchieveKind::CHAPTER_WON_LUNATIC, 1, "r/badge_chapter_one_lunatic.png", "r/badge_chapter_one_lunatic_locked.png", BadgeEmblem::Crown, 0x8a4ee0},
    {"chapter_two", N_("Over the Ridge"), N_("Open chapter two."),
     AchieveKind::CHAPTER_OPEN, 2, "r/badge_chapter_two.png", "r/badge_chapter_two_locked.png", BadgeEmblem::Gate, 0x3fa89a},
    {"three_allies", N_("Good Company"), N_("Recruit three allies."),
     AchieveKind::ALLIES_RECRUITED, 3, "r/badge_three_allies.png", "r/badge_three_allies_locked.png", BadgeEmblem::Trio, 0xe07f5a},
    {"every_ally", N_("Full House"), N_("Recruit every ally."),
     AchieveKind::ALLIES_RECRUITED, 0, "r/badge_every_ally.png", "r/badge_every_ally_locked.png", BadgeEmblem::Heart, 0xe0506e},
    {"level_10", N_("Second Wind"), N_("Raise an ally to level 10."),
     AchieveKind::ALLY_LEVEL, 10, "r/badge_level_10.png", "r/badge_level_10_locked.png", BadgeEmblem::Arrow, 0x58b070},
    {"level_20", N_("Old Hand"), N_("Raise an ally to level 20."),
     AchieveKind::ALLY_LEVEL, 20, "r/badge_level_20.png", "r/badge_level_20_locked.png", BadgeEmblem::Arrow, 0x2f8a50},
    {"all_stars", N_("Triple Star"), N_("Earn all three stars of a stage."),
     AchieveKind::STAGE_ALL_STARS, 0, "r/badge_all_stars.png", "r/badge_all_stars_locked.png", BadgeEmblem::Star, 0xe8b830},
    {"stars_15", N_("Stargazer"), N_("Hold 15 stars."),
     AchieveKind::STARS_HELD, 15, "r/badge_stars_15.png", "r/badge_stars_15_locked.png", BadgeEmblem::Star, 0x4f9ad8},
    {"stars_60", N_("Constellation"), N_("Hold 60 stars."),
     AchieveKind::STARS_HELD, 60, "r/badge_stars_60.png", "r/badge_stars_60_locked.png", BadgeEmblem::Star, 0x3a5ec0},
    {"unhurt", N_("Not a Scratch"), N_("Win a battle without the hut taking a hit."),
     AchieveKind::WIN_UNHURT, 0, "r/badge_unhurt.png", "r/badge_unhurt_locked.png", BadgeEmblem::Shield, 0x48b8c8},
    {"close_call", N_("By a Whisker"), N_("Win a battle with the hut below a tenth of its health."),
     AchieveKind::WIN_HUT_BELOW, 10, "r/badge_close_call.png", "r/badge_close_call_locked.png", BadgeEmblem::Heart, 0xd0603a},
    {"one_kind", N_("One of a Kind"), N_("Win a battle summoning a single kind of ally."),
     AchieveKind::WIN_ONE_KIND, 0, "r/badge_one_kind.png", "r/badge_one_kind_locked.png", BadgeEmblem::Single, 0x9a6ad0},
    {"no_skill", N_("Bare Hands"), N_("Win a battle without using a skill."),
     AchieveKind::WIN_NO_SKILL, 0, "r/badge_no_skill.png", "r/badge_no_skill_locked.png", BadgeEmblem::Leaf, 0x8a8a5a},
    {"few_summons", N_("Small Band"), N_("Win a battle summoning 6 allies or fewer."),
     AchieveKind::WIN_FEW_SUMMONS, 6, "r/badge_few_summons.png", "r/badge_few_summons_locked.png", BadgeEmblem::Flag, 0xc8884a},
    {"fast_win", N_("Swift Victory"), N_("Win a battle within 45 seconds."),
     AchieveKind::WIN_WITHIN, 45, "r/badge_fast_win.png", "r/badge_fast_win_locked.png", BadgeEmblem::Clock, 0x40a0e0},
    {"skill_10", N_("Wide Sweep"), N_("Hit 10 enemies with one skill."),
     AchieveKind::SKILL_HITS, 10, "r/badge_skill_10.png", "r/badge_skill_10_locked.png", BadgeEmblem::Bolt, 0xe0c040},
    {"skill_25", N_("Storm Caller"), N_("Hit 25 enemies with one skill."),
     AchieveKind::SKILL_HITS, 25, "r/badge_skill_25.png", "r/badge_skill_25_locked.png", BadgeEmblem::Bolt, 0xe07830},
    {"hundred_foes", N_("Hundredfold"), N_("Defeat 100 enemies in one battle."),
     AchieveKind::ENEMIES_IN_BATTLE, 100, "r/badge_hundred_foes.png", "r/badge_hundred_foes_locked.png", BadgeEmblem::Flame, 0xd04848},
    {"summons_50", N_("Open Gates"), N_("Summon 50 allies in one battle."),
     AchieveKind::SUMMONS_IN_BATTLE, 50, "r/badge_summons_50.png", "r/badge_summons_50_locked.png", BadgeEmblem::Gate, 0x6a8ae0},
    {"candy_1000", N_("Sweet Tooth"), N_("Hold 1000 candy at once."),
     AchieveKind::CANDY_HELD, 1000, "r/badge_candy_1000.png", "r/badge_candy_1000_locked.png", BadgeEmblem::Candy, 0xf070a8},
    {"first_loss", N_("Back on Your Feet"), N_("Lose a battle, and try again."),
     AchieveKind::LOSS, 0, "r/badge_first_loss.png", "r/badge_first_loss_locked.png", BadgeEmblem::Leaf, 0x7a8a9a},
    {"endless_10", N_("Tide Turner"), N_("Reach wave 10 in the endless mode."),
     AchieveKind::ENDLESS_WAVE, 10, "r/badge_endless_10.png", "r/badge_endless_10_locked.png", BadgeEmblem::Wave, 0x3a9ad0},
    {"endless_30", N_("Bottomless"), N_("Reach wave 30 in the endless mode."),
     AchieveKind::ENDLESS_WAVE, 30, "r/badge_endless_30.png", "r/badge_endless_30_locked.png", BadgeEmblem::Wave, 0x2a5aa0},
    {"daily_first", N_("Dawn Patrol"), N_("Play a daily battle."),
     AchieveKind::DAILY_STREAK, 1, "r/badge_daily_first.png", "r/badge_daily_first_locked.png", BadgeEmblem::Sun, 0xf0a040},
    {"daily_week", N_("Seven Dawns"), N_("Play the daily battle seven days in a row."),
     AchieveKind::DAILY_STREAK, 7, "r/badge_daily_week.png", "r/badge_daily_week_locked.png", BadgeEmblem::Sun, 0xe06a30},
};
// clang-format on
// A badge's picture is square, this many pixels a side.
inline constexpr int ACHIEVEMENT_BADGE_SIZE = 96;
inline constexpr int ACHIEVEMENT_COUNT = static_cast<int>(std::size(ACHIEVEMENTS));

namespace achievement_table {
constexpr bool sameWord(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }
constexpr bool idsDistinct() {
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i)
        for (int j = 0; j < i; ++j)
            if (sameWord(ACHIEVEMENTS[i].id, ACHIEVEMENTS[j].id)) return false;
    return true;
}
constexpr bool idWord(std::string_view id) {
    if (id.empty() || id.size() > 40) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}
// Each badge is r/badge_<id>.png and its silhouette r/badge_<id>_locked.png.
constexpr bool badgesNamed(const Achievement& a) {
    const std::string_view id = a.id, badge = a.badge, locked = a.badgeLocked;
    return badge.size() == 12 + id.size() && badge.substr(0, 8) == "r/badge_" && badge.substr(8, id.size()) == id &&
           badge.substr(8 + id.size()) == ".png" && locked.size() == badge.size() + 7 &&
           locked.substr(0, 8 + id.size()) == badge.substr(0, 8 + id.size()) &&
           locked.substr(8 + id.size()) == "_locked.png";
}
constexpr bool wellFormed() {
    for (const Achievement& a : ACHIEVEMENTS)
        if (!idWord(a.id) || !badgesNamed(a)) return false;
    return true;
}
}  // namespace achievement_table
static_assert(achievement_table::idsDistinct(), "two achievements share an id");
static_assert(achievement_table::wellFormed(), "an achievement's id or badge files are misnamed");

// The row of an id, or null.
constexpr const Achievement* achievementById(std::string_view id) {
    for (const Achievement& a : ACHIEVEMENTS)
        if (id == a.id) return &a;
    return nullptr;
}
