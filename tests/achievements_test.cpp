// Achievements: every row's condition holds at its number and not just short of
// it, each is won and announced once, and achievements.txt is read strictly,
// keeps a later version's ids and is never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/Game.h"
#include "app/GameAchievements.h"
#include "assets/PageImages.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "battlescreen/WaveWarning.h"
#include "replay/StateDigest.h"
#include "save/HintSettings.h"
#include "save/SoundSettings.h"
#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "battle/CharacterIds.h"
#include "scenes/AchievementGrid.h"
#include "scenes/AchievementToast.h"
#include "scenes/Achievements.h"
#include "scenes/DailyResults.h"
#include "support/Fixtures.h"
#include "support/Headless.h"
#include "base/SoundPlayer.h"

namespace {
// Facts that meet a row's condition at `amount` (a win for the battle kinds);
// a kind's fixture given one less than its number (or a loss, or a second kind
// of ally) falls just short.
using Fixture = std::function<void(AchievementFacts&, BattleFacts&, int amount)>;

// Built on the first call and shared after that. Each entry sets just the fields its kind is about
// and leaves the rest at their defaults. For the yes-or-no kinds and the upper limits, a negative
// amount asks for the facts that miss the condition. A new kind used by a row needs an entry here.
const std::map<AchieveKind, Fixture>& fixtures() {
    static const std::map<AchieveKind, Fixture> table = {
        {AchieveKind::WIN, [](AchievementFacts&, BattleFacts& b, int amount) { b.won = amount >= 0; }},
        {AchieveKind::WIN_AT_DIFFICULTY,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             // Won even in the short case, so the difficulty alone decides: a row of 2 is tried
             // with a win at 2 and a win at 1.
             b.won = true;
             b.difficulty = amount;
         }},
        {AchieveKind::CHAPTER_WON,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.chaptersWon = {amount}; }},
        {AchieveKind::CHAPTER_WON_LUNATIC,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.chaptersLunatic = {amount}; }},
        {AchieveKind::CHAPTER_OPEN,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.chaptersOpen = {amount}; }},
        {AchieveKind::ALLIES_RECRUITED,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.alliesRecruited = amount; }},
        {AchieveKind::ALLY_LEVEL,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.highestLevel = amount; }},
        {AchieveKind::STAGE_ALL_STARS,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.stageWithAllStars = amount >= 0; }},
        {AchieveKind::STARS_HELD, [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.starsHeld = amount; }},
        {AchieveKind::WIN_UNHURT,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             // The battle is won in both cases. Were it lost in the short one, the row would fail
             // for that and the hut's condition would go untested.
             b.won = true;
             b.hutUnhurt = amount >= 0;
         }},
        {AchieveKind::WIN_HUT_BELOW,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             b.won = true;
             // The row's number is a percentage and must be undercut, so the share lies half a
             // point below it: 10 gives (10 - 0.5) / 100 = 0.095. The short case is a whole hut,
             // 1.0.
             b.hutShare = amount >= 0 ? (amount - 0.5) / 100.0 : 1.0;
         }},
        {AchieveKind::WIN_ONE_KIND,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             b.won = true;
             // One kind of ally meets the row, two are already too many; the row's own number
             // plays no part beyond its sign.
             b.allyKinds = amount >= 0 ? 1 : 2;
         }},
        {AchieveKind::WIN_NO_SKILL,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             b.won = true;
             b.skillsFired = amount >= 0 ? 0 : 1;
         }},
        {AchieveKind::WIN_FEW_SUMMONS,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             b.won = true;
             // The limit itself still counts as few, so the meeting case sits exactly on it. The
             // 1000 of the short case has to stay above the limit of any such row.
             b.summons = amount >= 0 ? amount : 1000;
         }},
        {AchieveKind::WIN_WITHIN,
         [](AchievementFacts&, BattleFacts& b, int amount) {
             b.won = true;
             // The row's number is turned into updates at 60 to one: 90 gives 5400. The short
             // case's 1000000 must stay above any row's limit, which holds for numbers up to
             // 16666.
             b.updates = amount >= 0 ? amount * 60 : 1000000;
         }},
        {AchieveKind::SKILL_HITS, [](AchievementFacts&, BattleFacts& b, int amount) { b.mostHitBySkill = amount; }},
        {AchieveKind::ENEMIES_IN_BATTLE,
         [](AchievementFacts&, BattleFacts& b, int amount) { b.enemiesDefeated = amount; }},
        {AchieveKind::SUMMONS_IN_BATTLE, [](AchievementFacts&, BattleFacts& b, int amount) { b.summons = amount; }},
        {AchieveKind::CANDY_HELD, [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.candy = amount; }},
        {AchieveKind::LOSS, [](AchievementFacts&, BattleFacts& b, int amount) { b.lost = amount >= 0; }},
        {AchieveKind::ENDLESS_WAVE,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.endlessBestWave = amount; }},
        {AchieveKind::DAILY_STREAK,
         [](AchievementFacts& f, BattleFacts&, int amount) { f.progress.dailyStreak = amount; }},
    };
    return table;
}

// The number a row names, as its fixture reads it.
int numberOf(const Achievement& row) {
    // An amount of 0 stands for the whole roster, so the row follows the ally table as it grows.
    // Taken literally, 0 would ask the fixture for no recruits at all.
    if (row.kind == AchieveKind::ALLIES_RECRUITED && row.amount == 0) return ALLY_COUNT;
    return row.amount;
}

// A fixture's "just short": one less for a count, the other side of a yes or no.
int shortOf(const Achievement& row) {
    // A kind without a case of its own is taken for a count that must be reached. A new yes-or-no
    // kind or upper limit has to join the first group, or its short case may still meet the row.
    switch (row.kind) {
    case AchieveKind::WIN:
    case AchieveKind::STAGE_ALL_STARS:
    case AchieveKind::WIN_UNHURT:
    case AchieveKind::WIN_ONE_KIND:
    case AchieveKind::WIN_NO_SKILL:
    case AchieveKind::LOSS:
    case AchieveKind::WIN_FEW_SUMMONS:
    case AchieveKind::WIN_WITHIN:
    case AchieveKind::WIN_HUT_BELOW:
        // For the upper limits one less would not do: with at most 5 summons allowed, 4 still
        // wins. The fixtures turn -1 into a value well past the limit, or into the other answer.
        return -1;
    // The chapter fixtures put just the one number in their list, so a row for chapter 1 is tried
    // with a list of {2}, which lacks it.
    case AchieveKind::CHAPTER_WON:
    case AchieveKind::CHAPTER_WON_LUNATIC:
    case AchieveKind::CHAPTER_OPEN:
        return numberOf(row) + 1;  // another chapter
    default:
        // A row that asks for 7 is tried with 6, which also pins the comparison as "at least"
        // rather than "more than".
        return numberOf(row) - 1;
    }
}

// Runs one row against fresh facts that hold only what its fixture sets, so no other row's numbers
// can help it. The facts point at the local battle, which lives until the answer is returned.
bool meets(const Achievement& row, int amount) {
    AchievementFacts facts;
    BattleFacts battle;
    fixtures().at(row.kind)(facts, battle, amount);
    facts.battle = &battle;
    return achieved(row, facts);
}

}  // namespace

// Tries both sides of each row's condition, so a comparison off by one shows up under the row's
// id. Rows added to the table are covered without a change here, as long as their kind has a
// fixture.
TEST(Achievements, EveryRowIsWonAtItsNumberAndNotJustShort) {
    for (const Achievement& row : ACHIEVEMENTS) {
        // An assertion that stops the test, since meets() looks the kind up with at(), which would
        // throw without naming the row.
        ASSERT_TRUE(fixtures().count(row.kind)) << row.id << ": its kind has no fixture here";
        EXPECT_TRUE(meets(row, numberOf(row))) << row.id;
        EXPECT_FALSE(meets(row, shortOf(row))) << row.id;
    }
    // Keeps the loop above from passing on an emptied or cut-down table; the count may grow
    // freely.
    EXPECT_GE(ACHIEVEMENT_COUNT, 24);
}

// What a battle's result says, the hut left out of the summons and the kinds.
TEST(Achievements, ABattlesFactsComeFromItsResult) {
    BattleResult r;  // lost: the fallen hut has left the field, so the result has none
    r.won = false;
    // The hut's 1 must not be added, so the summons are 4 and not 5. An ally listed with a count
    // of 0 is no kind used, which leaves one.
    r.tally.alliesSpawned = {{unit::BASE, 1}, {ALLIES[0].type, 4}, {ALLIES[1].type, 0}};
    r.tally.mostHitBySkill = 12;
    r.endlessWave = 31;
    BattleFacts lost = battleFacts(r, 0, 1000);
    EXPECT_TRUE(lost.lost);
    EXPECT_EQ(lost.summons, 4);
    EXPECT_EQ(lost.allyKinds, 1);
    EXPECT_EQ(lost.mostHitBySkill, 12);
    EXPECT_EQ(lost.endlessWave, 31);
    AchievementFacts during;  // an endless battle's waves count as it reaches them, before any record
    during.battle = &lost;
    // The progress facts stay at their defaults, so only the battle's wave 31 can meet these rows:
    // one at 30 or 31 is won, one at 32 is not.
    for (const Achievement& row : ACHIEVEMENTS)
        if (row.kind == AchieveKind::ENDLESS_WAVE) {
            EXPECT_EQ(achieved(row, during), row.amount <= 31) << row.id;
        }
    EXPECT_FALSE(lost.hutUnhurt);

    r.won = true;
    // The result shows a full hut in both calls below. What tells them apart is the second
    // argument: 1000 of 1000 is unhurt, 999 is not, even though the hut ended at 1000.
    r.hutHp = r.hutMaxHp = 1000;
    const BattleFacts unhurt = battleFacts(r, 1000, 1000);
    EXPECT_FALSE(unhurt.lost);
    EXPECT_TRUE(unhurt.hutUnhurt);
    EXPECT_DOUBLE_EQ(unhurt.hutShare, 1.0);
    EXPECT_FALSE(battleFacts(r, 999, 1000).hutUnhurt) << "healed back to full, but it was hit";
}

// Folds the same facts into one book on two dates. The first call returns what is newly won; the
// second must return nothing and leave the first date standing.
TEST(Achievements, EachIsWonOnceOnTheDayItWas) {
    AchievementBook book;
    AchievementFacts facts;
    // 1 << 20 is 1048576 candy, enough for the candy row. The test expects exactly one achievement
    // from it, so a second candy row within that amount would change the count below.
    facts.progress.candy = 1 << 20;
    const DailyDate first{2027, 1, 3}, later{2027, 2, 1};
    const std::vector<const Achievement*> fresh = foldAchievements(book, facts, first);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0]->kind, AchieveKind::CANDY_HELD);
    EXPECT_TRUE(foldAchievements(book, facts, later).empty()) << "announced once";
    // Checked before the next line dereferences it, as an id missing from the book would give a
    // null pointer.
    ASSERT_NE(book.dateOf(*fresh[0]), nullptr);
    EXPECT_EQ(*book.dateOf(*fresh[0]), first);
}

// Writes a book and reads it back. The second id belongs to no row, so it survives only if the
// reader keeps ids it doesn't know instead of dropping or refusing them.
TEST(Achievements, TheFileReadsWhatItWroteAndKeepsALaterVersionsIds) {
    AchievementBook book;
    book.won[ACHIEVEMENTS[0].id] = {2027, 1, 3};
    book.won["a_later_versions_row"] = {2031, 12, 31};
    AchievementBook read;
    std::string error;
    ASSERT_TRUE(parseAchievements(formatAchievements(book), read, error)) << error;
    EXPECT_EQ(read.won, book.won);
}

TEST(Achievements, OnlyWellFormedLinesRead) {
    const std::string id = ACHIEVEMENTS[0].id;
    // The text is a std::string and not a char pointer because the last case carries a zero byte,
    // at which a C string would end.
    struct Case {
        std::string text;
        bool ok;
    };
    // An empty text is a valid, empty book. The refused lines are a 29 February in a common year,
    // a date without its padding, a missing date, a word too many, one id twice, capitals in an
    // id, and a zero byte within an id. That last text gives its length, 21, so that the bytes
    // after the zero are kept.
    const Case cases[] = {{"", true},
                          {"# comment\n\n" + id + " 2027-01-03\n", true},
                          {id + " 2027-02-29\n", false},
                          {id + " 2027-1-3\n", false},
                          {id + "\n", false},
                          {id + " 2027-01-03 x\n", false},
                          {id + " 2027-01-03\n" + id + " 2027-01-04\n", false},
                          {"Not_An_Id 2027-01-03\n", false},
                          {std::string("first\0win 2027-01-03\n", 21), false}};
    for (const Case& c : cases) {
        AchievementBook book;
        // A marker already in the book: if it is still there after a refusal, the parser has not
        // touched its output on the way to the error.
        book.won["kept_on_refusal"] = {};
        std::string error;
        EXPECT_EQ(parseAchievements(c.text, book, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(error.find("line"), std::string::npos) << c.text;
            EXPECT_TRUE(book.won.count("kept_on_refusal")) << "a refused text changes nothing";
        }
    }
}

// A damaged achievements.txt is kept aside as it was and said once; what is won
// next starts a file of its own; the other files beside the save are untouched.
TEST(Achievements, ADamagedFileIsKeptAsideAndSaidOnce) {
    const std::string folder = makeTempDir();
    // The id is well formed but "yesterday" is no date, so the whole file is refused.
    writeFileBytes(folder + "/achievements.txt", "first_win yesterday\n");
    writeFileBytes(folder + "/stars.txt", "1 0 1\n");
    // Swallows what the constructor prints to stderr; the test looks at the notice and the files
    // instead.
    testing::internal::CaptureStderr();
    // The clock is handed in so the date is fixed. The value is midnight UTC, the very first
    // second of the day expected at the end of the test.
    GameAchievements game(folder + "/savedata", [] { return 1767225600LL; });  // 2026-01-01
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.troubled());
    EXPECT_NE(game.takeNotice().find("achievements.txt"), std::string::npos);
    EXPECT_EQ(game.takeNotice(), "") << "said once";
    // Searched for by its beginning, since the rest of the name is not fixed here. Exactly one
    // copy may exist, and it must hold the damaged bytes unchanged.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("achievements.txt.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(readFileBytes(entry.path().string()), "first_win yesterday\n");
        }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(readFileBytes(folder + "/stars.txt"), "1 0 1\n");

    AchievementFacts facts;
    facts.progress.candy = 1 << 20;
    // Must write the file at once: the text is read back below while the game object is still
    // alive. One entry in it shows that nothing of the damaged text was carried over.
    game.check(facts);
    AchievementBook written;
    std::string error;
    ASSERT_TRUE(parseAchievements(readFileBytes(folder + "/achievements.txt"), written, error)) << error;
    ASSERT_EQ(written.won.size(), 1u);
    EXPECT_EQ(written.won.begin()->second, (DailyDate{2026, 1, 1}));
}

// A file the game cannot read (here a folder at its path) is never written over.
TEST(Achievements, AnUnreadableFileIsLeftAlone) {
    const std::string folder = makeTempDir();
    // A folder at the path exists yet can't be read as a file, which sets this apart from both a
    // missing file and a damaged one.
    std::filesystem::create_directory(folder + "/achievements.txt");
    testing::internal::CaptureStderr();
    GameAchievements game(folder + "/savedata", [] { return 0LL; });
    testing::internal::GetCapturedStderr();
    AchievementFacts facts;
    facts.progress.candy = 1 << 20;
    game.check(facts);
    EXPECT_EQ(game.toast.waitingCount(), 1) << "still announced";
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/achievements.txt"));
}

// Two won at once are announced one after the other, each with its sound once.
TEST(Achievements, EachAnnouncementShowsOnceWithItsSound) {
    resetGameState();
    AchievementToast toast;
    toast.announce(ACHIEVEMENTS[0]);
    toast.announce(ACHIEVEMENTS[1]);
    headless().sounds.clear();
    std::vector<const Achievement*> seen;
    // Three full showings leave room for both announcements and time for the plate to be gone,
    // which the last check needs.
    for (int f = 0; f < 3 * AchievementToast::SHOWN_FRAMES; ++f) {
        // Noted only when it changes, so an announcement shown for many frames is listed once,
        // while one that came back after another would be listed again.
        if (toast.showing() && (seen.empty() || seen.back() != toast.showing())) seen.push_back(toast.showing());
        // No Game runs here, so the test begins each sound frame itself, before the toast has its
        // turn.
        SoundPlayer::getInstance().beginFrame();
        toast.frame({600, 600});
    }
    EXPECT_EQ(seen, (std::vector<const Achievement*>{&ACHIEVEMENTS[0], &ACHIEVEMENTS[1]}));
    int sounds = 0;
    for (const SoundCall& call : headless().sounds)
        sounds += call.op == SoundCall::EFFECT && call.id == static_cast<int>(SoundId::AchievementWon) ? 1 : 0;
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(toast.showing(), nullptr);
}

// A crowd (a first run over an old save) is told quicker, each still once.
TEST(Achievements, ACrowdOfAnnouncementsGoesQuicker) {
    resetGameState();
    AchievementToast toast;
    for (int i = 0; i < 4; ++i) toast.announce(ACHIEVEMENTS[i]);
    int frames = 0;
    // The cap ends the loop if an announcement never leaves; the exact count below then fails
    // instead of the test hanging.
    while (toast.showing() && frames < 10 * AchievementToast::SHOWN_FRAMES) {
        toast.frame({600, 600});
        ++frames;
    }
    EXPECT_EQ(frames, 2 * AchievementToast::QUEUED_FRAMES + 2 * AchievementToast::SHOWN_FRAMES)
        << "the first two with two or more behind them, the last two at the full time";
}

// The page's cells tile its tray, never overlap, and its pages hold every row once.
TEST(Achievements, ThePagesCellsFollowFromTheirCounts) {
    using namespace achievement_grid;
    // One counter per row. A row left out ends at 0 and one shown on two pages at 2, so comparing
    // with all ones catches both.
    std::vector<int> shownOn(ACHIEVEMENT_COUNT, 0);
    // The second bound stops at the last row, since the final page may be only partly filled. Each
    // index must also lead back to its own page through pageOf.
    for (int page = 0; page < PAGES; ++page)
        for (int place = 0; place < PER_PAGE && firstOnPage(page) + place < ACHIEVEMENT_COUNT; ++place) {
            ++shownOn[firstOnPage(page) + place];
            EXPECT_EQ(pageOf(firstOnPage(page) + place), page);
        }
    EXPECT_EQ(shownOn, std::vector<int>(ACHIEVEMENT_COUNT, 1));
    for (int a = 0; a < PER_PAGE; ++a) {
        const Cell c = cellAt(a);
        EXPECT_GE(c.x, TRAY_X);
        EXPECT_GE(c.y, TRAY_Y);
        EXPECT_LE(c.x + CELL_W, TRAY_X + TRAY_W);
        EXPECT_LE(c.y + CELL_H, TRAY_Y + TRAY_H);
        for (int b = 0; b < a; ++b) {
            const Cell d = cellAt(b);
            // Two cells are apart when one lies wholly to the right, left, below or above the
            // other. Cells that share an edge pass, as tiles do.
            EXPECT_TRUE(c.x >= d.x + CELL_W || d.x >= c.x + CELL_W || c.y >= d.y + CELL_H || d.y >= c.y + CELL_H)
                << a << " over " << b;
        }
    }
}

// In a game: what is won is announced once, over the battle, and the battle goes
// on update for update as it would with nothing to announce.
TEST(Achievements, AnAnnouncementOverABattleChangesNothingOfIt) {
    resetGameState();
    std::vector<std::uint64_t> digests[2];
    int announced = 0, shownInBattle = 0;
    for (int run = 0; run < 2; ++run) {
        headless().sounds.clear();
        const std::string folder = makeTempDir();
        // Each run has its own folder with the same settings, so the two differ only in
        // achievements.txt.
        saveHintsWanted(settingsPath(folder + "/savedata"), false);
        if (run == 0) {  // every achievement won before: nothing to announce
            AchievementBook won;
            for (const Achievement& row : ACHIEVEMENTS) won.won[row.id] = {2027, 1, 1};
            writeFileBytes(folder + "/achievements.txt", formatAchievements(won));
        }
        Game game(folder + "/savedata");
        // Both runs draw the same random numbers from here on; without it their digests would
        // differ for reasons that have nothing to do with the toast.
        game.randomGenerator().reseed(5);
        game.saveData().addCandy(5000);
        game.startStage(1);
        game.frame();
        for (int f = 0; f < 600 && game.currentScene() == SceneId::Battle; ++f) {
            game.frame();
            // The battle may end within the frame just run, and the digest below needs a battle
            // scene, so the scene is checked again before it is read.
            if (game.currentScene() != SceneId::Battle) break;
            digests[run].push_back(battleDigest(game.getBattleScene()->battle));
            if (run == 1 && game.achievementDesk().toast.showing()) ++shownInBattle;
        }
        if (run == 1) {
            for (const SoundCall& call : headless().sounds)
                announced += call.op == SoundCall::EFFECT && call.id == static_cast<int>(SoundId::AchievementWon);
            // The 5000 candy wins this one row. The 600 frames must win nothing else, or the
            // single sound counted above would not match.
            ASSERT_EQ(game.achievementDesk().book().won.size(), 1u);
            EXPECT_EQ(game.achievementDesk().book().won.begin()->first, "candy_1000");
        }
    }
    EXPECT_EQ(announced, 1) << "told once, though its facts hold every frame";
    EXPECT_GT(shownInBattle, 0) << "announced over the battle";
    // Two empty lists would also be equal, so the comparison counts only if the battles really ran
    // for a while.
    ASSERT_GT(digests[0].size(), 100u);
    EXPECT_EQ(digests[0], digests[1]);
}

// The player's progress as the game reads it from the save and the stars.
TEST(Achievements, TheProgressComesFromTheSaveAndTheStars) {
    SaveData save;
    save.setDefaults();
    int recruited = 0;
    // Counted from the ally table rather than written as a number, so a change to who starts
    // recruited does not break the test.
    for (const Ally& ally : ALLIES) recruited += ally.recruited ? 1 : 0;
    const ProgressFacts fresh = GameAchievements::progressOf(save, {});
    EXPECT_EQ(fresh.alliesRecruited, recruited);
    EXPECT_TRUE(fresh.chaptersWon.empty());
    EXPECT_EQ(fresh.chaptersOpen, std::vector<int>{1});

    std::vector<int> chapterOne;
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].chapter == 1) chapterOne.push_back(i);
    // With a single stage the loop below would clear nothing, and the case of a chapter won but
    // for its last stage would not be tried.
    ASSERT_GE(chapterOne.size(), 2u);
    // Stops one short of the end on purpose: every stage but the last is won at 3, the difficulty
    // the messages below call LUNATIC.
    for (std::size_t n = 0; n + 1 < chapterOne.size(); ++n) save.setCleared(chapterOne[n], 3);
    EXPECT_TRUE(GameAchievements::progressOf(save, {}).chaptersLunatic.empty()) << "its last stage still to win";
    // Won at difficulty 0, which completes the chapter but not the chapter at LUNATIC, so the two
    // lists must part here.
    save.setCleared(chapterOne.back(), 0);
    const ProgressFacts won = GameAchievements::progressOf(save, {});
    EXPECT_EQ(won.chaptersWon, std::vector<int>{1}) << "every stage, at any difficulty";
    EXPECT_TRUE(won.chaptersLunatic.empty()) << "the last one not at LUNATIC";
    if (chapterCount() >= 2) {
        EXPECT_EQ(won.chaptersOpen, (std::vector<int>{1, 2})) << "chapter one's last stage won opens the next";
    }
    // Clearing the stage again at 3 has to raise its record from 0, which makes the chapter
    // complete at LUNATIC.
    save.setCleared(chapterOne.back(), 3);
    EXPECT_EQ(GameAchievements::progressOf(save, {}).chaptersLunatic, std::vector<int>{1});

    // The highest level is compared with this ally's own, which holds while no other ally starts
    // above it.
    save.levelUp(ALLIES[0].type);
    StageStars stars;
    // Three stars on one stage and one on another make the 4 held. Only the first stage has its
    // full set.
    stars.byStage[{1, 0}] = STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL;
    stars.byStage[{2, 1}] = STAR_WON;
    const ProgressFacts later = GameAchievements::progressOf(save, stars);
    EXPECT_EQ(later.highestLevel, save.get(ALLIES[0].type));
    EXPECT_EQ(later.starsHeld, 4);
    EXPECT_TRUE(later.stageWithAllStars);
    // The same progress with only the one-star stage: holding some stars must not count as holding
    // all of a stage's.
    EXPECT_FALSE(GameAchievements::progressOf(save, {{{{2, 1}, STAR_WON}}}).stageWithAllStars);
}

// The other modes' records reach the achievements: a week of daily battles in a
// row kept in daily.txt wins both daily achievements as the game starts.
TEST(Achievements, AWeekOfDailyBattlesWinsItsAchievement) {
    resetGameState();
    const std::string folder = makeTempDir();
    DailyResults week;
    const long long first = dayNumber({2026, 12, 1});
    // Seven days in a row, 1 to 7 December. The file is written before the Game is made, which
    // finds it beside the save.
    for (long long day = first; day < first + 7; ++day) week.byDay[day] = {true, 3000, 80, 0};
    writeFileBytes(dailyResultsPathBeside(folder + "/savedata"), formatDailyResults(week));
    Game game(folder + "/savedata");
    game.frame();
    for (const Achievement& row : ACHIEVEMENTS)
        if (row.kind == AchieveKind::DAILY_STREAK) {
            // Checks both directions: a row that asks for up to 7 days has a date in the book, and
            // one that asks for more has none.
            EXPECT_EQ(game.achievementDesk().book().dateOf(row) != nullptr, row.amount <= 7) << row.id;
        }
}

// Over a battle the plate keeps clear of every card and skill button of a full
// panel, of the pause button and of the top bar.
TEST(Achievements, OverABattleThePlateKeepsClearOfThePanelAndTheTopBar) {
    resetGameState();
    const std::string folder = makeTempDir();
    saveHintsWanted(settingsPath(folder + "/savedata"), false);
    Game game(folder + "/savedata");
    // Allies still at level 0 are raised once, before the stage starts, so the panel is as full as
    // it can be.
    for (const Ally& ally : ALLIES)
        if (game.saveData().get(ally.type) == 0) game.saveData().levelUp(ally.type);
    // Enough candy to win an achievement, which is what brings the plate up over the battle.
    game.saveData().addCandy(5000);
    game.startStage(1);
    // Runs past the slide, so the plate is measured where it comes to rest and not on its way
    // there.
    for (int f = 0; f < AchievementToast::SLIDE_FRAMES + 5; ++f) game.frame();
    ASSERT_EQ(game.currentScene(), SceneId::Battle);
    ASSERT_NE(game.achievementDesk().toast.showing(), nullptr);
    const DrawCall* plate = nullptr;
    // Keeps the last match, the plate as most recently drawn. The pointer leads into the recorded
    // calls, so no further frame may run before its position is copied.
    for (const DrawCall& call : headless().calls)
        if (call.op == DrawCall::IMAGE && call.file == ACHIEVEMENT_TOAST_IMAGE) plate = &call;
    ASSERT_NE(plate, nullptr);
    const int left = plate->x, top = plate->y;
    const int right = left + AchievementToast::WIDTH, bottom = top + AchievementToast::HEIGHT;
    EXPECT_LE(right, 1024);
    EXPECT_GE(top, PROGRESS_BOTTOM) << "under the top bar";
    const StageScene& battle = *game.getBattleScene();
    std::vector<const Button*> buttons;
    for (const PanelSlot& slot : PANEL_SLOTS) {
        buttons.push_back(battle.panelLayer.find(slot.card));
        buttons.push_back(battle.panelLayer.find(slot.skill));
    }
    buttons.push_back(battle.pauseLayer.find(PAUSE_BUTTON));
    for (const Button* b : buttons) {
        // find() is asked by id and its answer is a pointer, so a button missing from its layer
        // stops the test here instead of being dereferenced.
        ASSERT_NE(b, nullptr);
        // Apart when the button lies wholly to one side of the plate, or wholly under or over it;
        // touching edges are allowed.
        const bool apart = b->x >= right || b->x + b->width <= left || b->y >= bottom || b->y + b->height <= top;
        EXPECT_TRUE(apart) << "over the button " << b->id;
    }
}
