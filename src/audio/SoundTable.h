/*
 * Ties each sound and music id to its file path through two constant tables whose rows stand in
 * enum order, so finding an id's row is a plain array index with no search. The Count that closes
 * each enum gives the number of rows wanted, and static asserts compare it with the table's length
 * and check each row's position. soundPath, musicPath and isRapid rest on those checks, while
 * musicNamed goes the other way, scanning the paths to turn a short track name into its id. A new
 * sound or track therefore needs an enumerator and a row at the same place in both lists.
 */
#pragma once
#include <cstddef>
#include <iterator>
#include <string_view>

// Every sound effect and music track of the game, each named once here. The
// build's sound generator (tools/soundgen) writes these files and the SDL
// backend loads them; both read the names from this table.

enum class SoundId : int {
    // menu
    UiHover,
    UiClick,
    CandySpent,
    PurchaseRefused,
    DifficultyChosen,
    StageChosen,
    // battle
    SummonTavi,
    SummonBrisa,
    SummonPimma,
    SummonDessa,
    SummonKova,
    SummonOriel,
    SummonRefused,
    ShotIce,
    ShotOrb,
    ShotHeavy,
    ShotBeam,
    Hit,
    EnemyDefeated,
    BossArrives,
    BaseHit,
    SkillTavi,
    SkillBrisa,
    SkillPimma,
    SkillDessa,
    SkillKova,
    SkillOriel,
    SpeedSwitch,
    WaveWarning,
    // the second chapter's foes and bosses
    FoeMend,
    FoeSplit,
    FoeShieldBlock,
    FoeShieldBreak,
    FoeSwoop,
    FoeCall,
    FoeRush,
    BossSleetmaw,
    BossBramble,
    BossGloamwick,
    BossPhase,
    // results
    WinJingle,
    LoseJingle,
    CandyTick,
    LevelUp,
    // the badge of an achievement won, shown as it comes
    AchievementWon,
    // the second chapter's allies: summon and skill
    SummonMorro,
    SkillMorro,
    SummonNeva,
    SkillNeva,
    // Must stay last: the values start at 0 and run without gaps, so this equals the number of
    // sounds before it. It has no row, and soundPath or isRapid called with it would read one past
    // the table's end.
    Count
};

// The values follow the order written here, not the stage numbers: the first five boss tracks and
// Results stand between Stage5 and Stage6. Arithmetic on a stage's id breaks there: Stage5 is 5,
// but 5 + 1 is Stage1Boss, and Stage6 is 12.
enum class MusicId : int {
    Title,
    Stage1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    // played from the moment a stage's boss walks in
    Stage1Boss,
    Stage2Boss,
    Stage3Boss,
    Stage4Boss,
    Stage5Boss,
    // the clear and game-over scenes, after their jingles
    Results,
    // the second chapter's stages, then their bosses'
    Stage6,
    Stage7,
    Stage8,
    Stage9,
    Stage10,
    Stage11,
    Stage12,
    Stage13,
    Stage14,
    Stage15,
    Stage6Boss,
    Stage7Boss,
    Stage8Boss,
    Stage9Boss,
    Stage10Boss,
    Stage11Boss,
    Stage12Boss,
    Stage13Boss,
    Stage14Boss,
    Stage15Boss,
    // a chapter's ending and its credits
    Ending,
    // Comes to 33, the number of tracks, and is also musicNamed's answer for no track. Test for it
    // before calling musicPath, which has no row to give.
    Count
};

// The id repeats the row's own position so that rowsInIdOrder can catch a misplaced row; soundPath
// and isRapid index by position and don't read it.
struct SoundFile {
    SoundId id;
    const char* path;  // relative to the game's folder
    bool rapid;        // heard many times a second: a new one may cut an old one short
};

// Which stage plays which track, and its boss's: the stage table (assets/StageTable.h).
struct MusicFile {
    MusicId id;
    // The pattern of the path matters: musicNamed finds only files that start with r/sound/music_
    // and end with .ogg. A track stored under another pattern would still be reached by id, but
    // not by name.
    const char* path;
};

// clang-format off
inline constexpr SoundFile SOUND_FILES[] = {
    // id                         file                               rapid
    {SoundId::UiHover,            "r/sound/ui_hover.wav",            true},
    {SoundId::UiClick,            "r/sound/ui_click.wav",            false},
    {SoundId::CandySpent,         "r/sound/candy_spent.wav",         false},
    {SoundId::PurchaseRefused,    "r/sound/purchase_refused.wav",    false},
    {SoundId::DifficultyChosen,   "r/sound/difficulty_chosen.wav",   false},
    {SoundId::StageChosen,        "r/sound/stage_chosen.wav",        false},
    {SoundId::SummonTavi,         "r/sound/summon_tavi.wav",         false},
    {SoundId::SummonBrisa,        "r/sound/summon_brisa.wav",        false},
    {SoundId::SummonPimma,        "r/sound/summon_pimma.wav",        false},
    {SoundId::SummonDessa,        "r/sound/summon_dessa.wav",        false},
    {SoundId::SummonKova,         "r/sound/summon_kova.wav",         false},
    {SoundId::SummonOriel,        "r/sound/summon_oriel.wav",        false},
    {SoundId::SummonRefused,      "r/sound/summon_refused.wav",      false},
    {SoundId::ShotIce,            "r/sound/shot_ice.wav",            true},
    {SoundId::ShotOrb,            "r/sound/shot_orb.wav",            true},
    {SoundId::ShotHeavy,          "r/sound/shot_heavy.wav",          true},
    {SoundId::ShotBeam,           "r/sound/shot_beam.wav",           true},
    {SoundId::Hit,                "r/sound/hit.wav",                 true},
    {SoundId::EnemyDefeated,      "r/sound/enemy_defeated.wav",      true},
    {SoundId::BossArrives,        "r/sound/boss_arrives.wav",        false},
    {SoundId::BaseHit,            "r/sound/base_hit.wav",            false},
    {SoundId::SkillTavi,          "r/sound/skill_tavi.wav",          false},
    {SoundId::SkillBrisa,         "r/sound/skill_brisa.wav",         false},
    {SoundId::SkillPimma,         "r/sound/skill_pimma.wav",         false},
    {SoundId::SkillDessa,         "r/sound/skill_dessa.wav",         false},
    {SoundId::SkillKova,          "r/sound/skill_kova.wav",          false},
    {SoundId::SkillOriel,         "r/sound/skill_oriel.wav",         false},
    {SoundId::SpeedSwitch,        "r/sound/speed_switch.wav",        false},
    {SoundId::WaveWarning,        "r/sound/wave_warning.wav",        false},
    {SoundId::FoeMend,            "r/sound/foe_mend.wav",            false},
    {SoundId::FoeSplit,           "r/sound/foe_split.wav",           false},
    {SoundId::FoeShieldBlock,     "r/sound/foe_shield_block.wav",    true},
    {SoundId::FoeShieldBreak,     "r/sound/foe_shield_break.wav",    false},
    {SoundId::FoeSwoop,           "r/sound/foe_swoop.wav",           false},
    {SoundId::FoeCall,            "r/sound/foe_call.wav",            false},
    {SoundId::FoeRush,            "r/sound/foe_rush.wav",            false},
    {SoundId::BossSleetmaw,       "r/sound/boss_sleetmaw.wav",       false},
    {SoundId::BossBramble,        "r/sound/boss_bramble.wav",        false},
    {SoundId::BossGloamwick,      "r/sound/boss_gloamwick.wav",      false},
    {SoundId::BossPhase,          "r/sound/boss_phase.wav",          false},
    {SoundId::WinJingle,          "r/sound/win_jingle.wav",          false},
    {SoundId::LoseJingle,         "r/sound/lose_jingle.wav",         false},
    {SoundId::CandyTick,          "r/sound/candy_tick.wav",          true},
    {SoundId::LevelUp,            "r/sound/level_up.wav",            false},
    {SoundId::AchievementWon,     "r/sound/achievement_won.wav",     false},
    {SoundId::SummonMorro,        "r/sound/summon_morro.wav",        false},
    {SoundId::SkillMorro,         "r/sound/skill_morro.wav",         false},
    {SoundId::SummonNeva,         "r/sound/summon_neva.wav",         false},
    {SoundId::SkillNeva,          "r/sound/skill_neva.wav",          false},
};

// The array takes its length from the rows written, so a forgotten row makes it shorter instead of
// leaving an empty entry, and the length check below can see it.
inline constexpr MusicFile MUSIC_FILES[] = {
    // id                   file
    {MusicId::Title,         "r/sound/music_title.ogg"},
    {MusicId::Stage1,        "r/sound/music_stage1.ogg"},
    {MusicId::Stage2,        "r/sound/music_stage2.ogg"},
    {MusicId::Stage3,        "r/sound/music_stage3.ogg"},
    {MusicId::Stage4,        "r/sound/music_stage4.ogg"},
    {MusicId::Stage5,        "r/sound/music_stage5.ogg"},
    {MusicId::Stage1Boss,    "r/sound/music_stage1_boss.ogg"},
    {MusicId::Stage2Boss,    "r/sound/music_stage2_boss.ogg"},
    {MusicId::Stage3Boss,    "r/sound/music_stage3_boss.ogg"},
    {MusicId::Stage4Boss,    "r/sound/music_stage4_boss.ogg"},
    {MusicId::Stage5Boss,    "r/sound/music_stage5_boss.ogg"},
    {MusicId::Results,       "r/sound/music_results.ogg"},
    {MusicId::Stage6,        "r/sound/music_stage6.ogg"},
    {MusicId::Stage7,        "r/sound/music_stage7.ogg"},
    {MusicId::Stage8,        "r/sound/music_stage8.ogg"},
    {MusicId::Stage9,        "r/sound/music_stage9.ogg"},
    {MusicId::Stage10,       "r/sound/music_stage10.ogg"},
    {MusicId::Stage11,       "r/sound/music_stage11.ogg"},
    {MusicId::Stage12,       "r/sound/music_stage12.ogg"},
    {MusicId::Stage13,       "r/sound/music_stage13.ogg"},
    {MusicId::Stage14,       "r/sound/music_stage14.ogg"},
    {MusicId::Stage15,       "r/sound/music_stage15.ogg"},
    {MusicId::Stage6Boss,    "r/sound/music_stage6_boss.ogg"},
    {MusicId::Stage7Boss,    "r/sound/music_stage7_boss.ogg"},
    {MusicId::Stage8Boss,    "r/sound/music_stage8_boss.ogg"},
    {MusicId::Stage9Boss,    "r/sound/music_stage9_boss.ogg"},
    {MusicId::Stage10Boss,   "r/sound/music_stage10_boss.ogg"},
    {MusicId::Stage11Boss,   "r/sound/music_stage11_boss.ogg"},
    {MusicId::Stage12Boss,   "r/sound/music_stage12_boss.ogg"},
    {MusicId::Stage13Boss,   "r/sound/music_stage13_boss.ogg"},
    {MusicId::Stage14Boss,   "r/sound/music_stage14_boss.ogg"},
    {MusicId::Stage15Boss,   "r/sound/music_stage15_boss.ogg"},
    {MusicId::Ending,        "r/sound/music_ending.ogg"},
};
// clang-format on

inline constexpr std::size_t SOUND_COUNT = static_cast<std::size_t>(SoundId::Count);
inline constexpr std::size_t MUSIC_COUNT = static_cast<std::size_t>(MusicId::Count);

namespace sound_table_detail {
// True when row i of the table holds id i, so an id indexes its row.
template <typename Row, std::size_t N>
constexpr bool rowsInIdOrder(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        // A row out of place fails at its index: with Stage1 and Stage2 swapped, row 1 holds id 2.
        // A repeated id fails too, since one value can't equal two positions.
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    }
    return true;
}
}  // namespace sound_table_detail

// The order check alone would miss a missing last row, because it looks only at the rows that
// exist; the last id would then index past the end.
static_assert(std::size(SOUND_FILES) == SOUND_COUNT, "one file per sound id");
static_assert(std::size(MUSIC_FILES) == MUSIC_COUNT, "one file per music id");
// Two swapped rows keep the length right, so it takes this check to stop one id from fetching
// another's file.
static_assert(sound_table_detail::rowsInIdOrder(SOUND_FILES), "sound rows in id order");
static_assert(sound_table_detail::rowsInIdOrder(MUSIC_FILES), "music rows in id order");

// Takes any id below Count, with no range check at run time. The result points to a string
// literal, so it stays valid for the whole run and is not to be freed.
constexpr const char* soundPath(SoundId id) { return SOUND_FILES[static_cast<std::size_t>(id)].path; }
constexpr const char* musicPath(MusicId id) { return MUSIC_FILES[static_cast<std::size_t>(id)].path; }
constexpr bool isRapid(SoundId id) { return SOUND_FILES[static_cast<std::size_t>(id)].rapid; }

// The track a stage file names: "stage1" is r/sound/music_stage1.ogg. Count for none.
constexpr MusicId musicNamed(std::string_view name) {
    // Callers give just the part between these two, without folder or extension. Names other than
    // stages work as well: "results" gives MusicId::Results.
    constexpr std::string_view front = "r/sound/music_", back = ".ogg";
    for (const MusicFile& row : MUSIC_FILES) {
        const std::string_view path = row.path;
        // The length must match exactly, so "stage1" needs 14 + 6 + 4 = 24 characters and passes
        // over music_stage10.ogg (25) and music_stage1_boss.ogg (29). Testing it first also
        // guarantees that the path is longer than the front, so substr can't start out of range.
        if (path.size() == front.size() + name.size() + back.size() && path.starts_with(front) &&
            path.ends_with(back) && path.substr(front.size(), name.size()) == name)
            return row.id;
    }
    // An empty name ends here, as no path is just the front and back, and so does one in different
    // case, since the comparison is exact.
    return MusicId::Count;
}
