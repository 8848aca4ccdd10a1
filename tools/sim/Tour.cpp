// quenmire-tour: the whole game played through its real drawing (the SDL
// backend offscreen), with the mouse or with a pad (SDL's virtual joystick),
// in one language, writing a screenshot at each page a reviewer looks at.
//
//   quenmire-tour --run-dir build/run --out shots --lang ja --input pad [--text large]
//
// Screenshots are <out>/<lang>-<input>-<NN>-<name>.png (<lang>-<input>-large-... with
// the larger text). The progress it plays
// on lives in a folder of its own under <out>, made afresh.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Game.h"
#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "base/AccessOptions.h"
#include "base/Input.h"
#include "battle/CharacterTypes.h"
#include "battlescreen/StageScene.h"
#include "platform/FontFaces.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVirtualPad.h"
#include "scenes/EndlessChoice.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "scenes/CandyRows.h"
#include "scenes/ClearScene.h"
#include "scenes/DailyBattle.h"
#include "scenes/GameOverScene.h"
#include "scenes/MenuTables.h"
#include "text/LanguageChoice.h"
#include "text/Text.h"

namespace fs = std::filesystem;

namespace {
// The SDL backend drawing offscreen, its pointer the tour's.
class TourScreen : public SdlPlatform {
public:
    static Options offscreen(const std::string& padMappings) {
        Options o;
        o.offscreen = true;
        o.pace = false;
        o.padMappings = padMappings;
        return o;
    }
    explicit TourScreen(const std::string& padMappings) : SdlPlatform(offscreen(padMappings)) {}
    void mousePosition(int& x, int& y) override {
        x = mx;
        y = my;
    }
    int mouseButtons() override { return down ? 1 : 0; }
    int mx = 512, my = 384;
    bool down = false;
};

using VirtualPad = SdlVirtualPad;

class Tour {
public:
    Tour(TourScreen& sdl, Game& game, VirtualPad* pad, std::string prefix)
        : sdl(sdl), game(game), pad(pad), prefix(std::move(prefix)) {}

    void frame() {
        sdl.processMessages();
        sdl.clearScreen();
        game.frame();
        if (!pendingShot.empty()) {
            const std::string path = prefix + pendingShot + ".png";
            if (!sdl.saveScreenshot(path)) std::fprintf(stderr, "quenmire-tour: cannot write %s\n", path.c_str());
            std::printf("%s\n", path.c_str());
            pendingShot.clear();
        }
        sdl.present();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The next frame is written as <NN>-<name>.png.
    void shot(const std::string& name) {
        char number[16];  // room for any int, as the warning asks
        std::snprintf(number, sizeof number, "%02d-", ++shots);
        pendingShot = number + name;
        frame();
    }
    bool usesPad() const { return pad != nullptr; }
    void press(SDL_GameControllerButton b) {
        pad->button(b, true);
        frame();
        pad->button(b, false);
        frame();
    }
    void key(Key k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(k);
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        frame();
        SDL_PushEvent(&e);
        frame();
    }
    void moveTo(int x, int y) {
        sdl.mx = x;
        sdl.my = y;
        frames(2);
    }
    void click(int x, int y) {
        moveTo(x, y);
        sdl.down = true;
        frames(2);
        sdl.down = false;
        frames(2);
    }
    // The button of a layer pressed as the player would: the mouse clicks its
    // middle; the pad walks its focus there with the d-pad and presses A.
    bool activate(const Layer& layer, int id) {
        const Button* b = layer.find(id);
        if (!b) {
            std::fprintf(stderr, "quenmire-tour: no button %d on the page\n", id);
            return false;
        }
        if (!pad) {
            click(static_cast<int>(b->x + b->width / 2), static_cast<int>(b->y + b->height / 2));
            return true;
        }
        walkFocusTo(*b);
        press(SDL_CONTROLLER_BUTTON_A);
        return true;
    }
    void walkFocusTo(const Button& b) {
        for (int i = 0; i < 24; ++i) {
            const PadFocus::Spot* on = Input::getInstance().padFocus().focused();
            if (Input::getInstance().padInUse() && on && on->id == b.id) return;
            if (!on || !Input::getInstance().padInUse()) {
                press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            const double dx = (b.x + b.width / 2) - (on->x + on->w / 2);
            const double dy = (b.y + b.height / 2) - (on->y + on->h / 2);
            if (std::abs(dx) > std::abs(dy))
                press(dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            else
                press(dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
        }
        std::fprintf(stderr, "quenmire-tour: the focus never reached button %d\n", b.id);
    }
    // Back: the pad's B, or Esc.
    void back() {
        if (pad)
            press(SDL_CONTROLLER_BUTTON_B);
        else
            key(KEY_ESCAPE);
    }
    // Any press: the pad's A or a click on empty space.
    void anyPress(int x, int y) {
        if (pad)
            press(SDL_CONTROLLER_BUTTON_A);
        else
            click(x, y);
    }

    TourScreen& sdl;
    Game& game;

private:
    VirtualPad* pad;
    std::string prefix;
    std::string pendingShot;
    int shots = 0;
};

StageScene& battle(Game& game) { return *game.getBattleScene(); }

// Runs the battle on until its clock reaches `update` (or it ends); a held hut
// is mended every frame, so a late moment of a stage can be seen.
void playTo(Tour& t, int update, double holdHut = 0) {
    for (int i = 0;
         i < 20000 && t.game.currentScene() == SceneId::Battle && battle(t.game).battle.state.frameCount < update;
         ++i) {
        if (holdHut > 0) battle(t.game).battle.allies.front().hp = battle(t.game).battle.allies.front().maxHp * holdHut;
        t.frame();
    }
}

void writeSettings(const std::string& folder, bool hints, std::optional<bool> largeText = std::nullopt) {
    Settings s;
    s.load(folder + "/settings.ini");
    s.setInt("hints", hints ? 1 : 0);
    if (largeText) s.setInt(setting::LARGE_TEXT, *largeText ? 1 : 0);
    s.save(folder + "/settings.ini");
}

void tourMenus(Tour& t) {
    t.frames(30);
    t.shot("title");
    t.anyPress(512, 500);
    t.frames(20);
    t.moveTo(170, 245);
    t.frames(70);
    t.shot("stage-select");
    // Options from the stage select, and back.
    t.activate(t.game.replays().stagesEntry, btn::OPTIONS);
    t.frames(10);
    t.shot("options-from-stage-select");
    t.back();
    t.frames(10);
    t.shot("back-from-options");
    if (t.game.menu().getPage() != PAGE_STAGES) {  // a game that went back to its title
        t.anyPress(512, 500);
        t.frames(20);
    }
    t.activate(t.game.menu().getLayer(), btn::CANDY_PAGE);
    t.frames(10);
    t.moveTo(80, 300);
    t.frames(10);
    t.shot("candy-page");
    // Level 10 bought, then a level the candy does not reach.
    t.activate(t.game.menu().getLayer(), ALLIES[1].portrait);
    t.frames(4);
    t.shot("candy-level-ten");
    t.activate(t.game.menu().getLayer(), ALLIES[0].portrait);
    t.frames(4);
    t.shot("candy-refused");
    t.activate(t.game.menu().getLayer(), btn::BACK);
    t.frames(10);
}

void tourFirstBattle(Tour& t, const std::string& folder) {
    writeSettings(folder, true);
    t.game.startStage(1);
    t.frames(90);
    t.shot("first-battle-hint");
    const int clock = battle(t.game).battle.state.frameCount;
    t.frames(300);
    std::printf("first battle: the clock went from %d to %d in 300 frames under the hint\n", clock,
                battle(t.game).battle.state.frameCount);
    t.shot("first-battle-hint-later");
    t.anyPress(600, 300);
    t.frames(10);
    t.shot("first-battle-hint-closed");
    t.game.returnToMenu();
    t.frames(5);
    writeSettings(folder, false);
}

void tourBattles(Tour& t) {
    // Stage 4's swarm and stage 5's rings, at double speed to their busiest.
    for (int stage : {4, 5}) {
        t.game.startStage(stage);
        t.frames(80);
        for (int i = 0; i < 12; ++i) {
            t.key(KEY_KP_1);
            t.frames(20);
        }
        for (int update : {900, 1500, 2100, 2700}) {
            playTo(t, update, 1000.0);
            std::printf("stage %d: scene %d update %d\n", stage, static_cast<int>(t.game.currentScene()),
                        t.game.getBattleScene() ? battle(t.game).battle.state.frameCount : -1);
            if (t.game.currentScene() != SceneId::Battle) break;
            t.shot("battle-stage" + std::to_string(stage) + "-at-" + std::to_string(update));
        }
        t.game.returnToMenu();
        t.frames(5);
    }
    // Allies piled on one spot, the hut hurt.
    t.game.startStage(2);
    t.frames(80);
    for (int i = 0; i < 6; ++i) {
        t.key(KEY_KP_1);
        t.frames(8);
    }
    t.frames(200);
    for (double share : {0.6, 0.3, 0.07}) {
        Character& hut = battle(t.game).battle.allies.front();
        hut.hp = hut.maxHp * share;
        t.frames(3);
        t.shot("hut-at-" + std::to_string(static_cast<int>(share * 100)));
    }
    t.game.returnToMenu();
    t.frames(5);
}

// The second chapter's foes on a field of their own: each kind as it is named,
// then each boss's warning, its pattern, and its later phases' warnings and patterns.
void tourFoes(Tour& t) {
    t.game.startStage(2);
    t.frames(10);
    Battle& b = battle(t.game).battle;
    b.state.frameCount = 2100;         // past the stage's own script: only these foes come
    b.allies.front().maxHp = 1000000;  // a hut that outlasts every pattern
    b.allies.front().hp = b.allies.front().maxHp;
    for (double x : {260.0, 330.0}) b.spawn(x, 480, ALLIES[0].type, SIDE_ALLY);
    const int kinds[] = {unit::MENDER, unit::SPLITTER, unit::SPLITLING, unit::SHIELD_BEARER,
                         unit::FLYER,  unit::CALLER,   unit::RUSHER};
    double x = 620;
    for (int kind : kinds) {
        b.spawn(x, kind == unit::FLYER ? 170 : 420 + (static_cast<int>(x) % 3) * 40, kind, SIDE_ENEMY);
        b.enemies.back().speed = 0;  // standing still for the picture
        x += 60;
    }
    t.frames(40);
    t.shot("foes-named");
    for (Character& e : b.enemies) e.speed = -1.5;
    playTo(t, b.state.frameCount + 320, 1.0);
    t.shot("foes-at-the-line");
    for (int boss : {unit::SLEETMAW, unit::BRAMBLE, unit::GLOAMWICK}) {
        const std::string name = findUnitType(boss)->name;
        b.enemies.clear();
        b.enemyBullets.clear();
        b.spawn(900, 400, boss, SIDE_ENEMY);
        b.events.clear();
        b.markLastAsEssential(SIDE_ENEMY);
        b.bossFrames = 0;
        battle(t.game).foes.reset();
        battle(t.game).foes.follow(b);  // marked outside a frame: the screen hears it here
        t.frames(30);
        t.shot("boss-" + name + "-warning");
        playTo(t, b.state.frameCount + 150, 1.0);
        t.shot("boss-" + name + "-pattern");
        for (double share : {0.5, 0.2}) {
            for (Character& e : b.enemies)
                if (e.essential) e.hp = e.maxHp * share;
            t.frames(30);
            t.shot("boss-" + name + "-phase-" + std::to_string(share < 0.3 ? 3 : 2));
            playTo(t, b.state.frameCount + 260, 1.0);
            t.shot("boss-" + name + "-phase-" + std::to_string(share < 0.3 ? 3 : 2) + "-pattern");
        }
    }
    t.game.returnToMenu();
    t.frames(5);
}

void tourLoss(Tour& t) {
    // A loss.
    t.game.startStage(3);
    t.frames(120);
    battle(t.game).battle.allies.front().hp = 0;
    for (int i = 0; i < 400 && t.game.currentScene() == SceneId::Battle; ++i) t.frame();
    t.frames(60);
    if (t.usesPad()) t.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    t.shot("game-over");
    t.game.returnToMenu();
    t.frames(5);
}

void tourResults(Tour& t) {
    // A win: the victory page, its statistics, Esc, then the playback.
    t.game.startStage(2);
    t.frames(80);
    for (int i = 0; i < 5; ++i) {
        t.key(KEY_KP_1);
        t.frames(30);
    }
    playTo(t, 1500, 1.0);
    battle(t.game).battle.state.won = true;
    for (int i = 0; i < 400 && t.game.currentScene() == SceneId::Battle; ++i) {
        battle(t.game).battle.allies.front().hp = battle(t.game).battle.allies.front().maxHp * 0.4;
        t.frame();
    }
    // The first win's achievement, announced as the page opens.
    t.frames(24);
    t.shot("victory-achievement-announced");
    t.frames(206);
    if (t.usesPad()) t.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN), t.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    t.shot("victory");
    t.activate(t.game.replays().resultPanel.getLayer(), btn::SHOW_STATS);
    t.frames(5);
    t.shot("statistics");
    t.back();
    t.frames(5);
    t.shot("statistics-esc");
    if (t.game.currentScene() != SceneId::Clear) return;  // a game whose Esc left the page
    t.activate(t.game.replays().resultPanel.getLayer(), btn::WATCH_REPLAY);
    t.frames(400);
    t.shot("playback");
    t.back();
    t.frames(10);
    t.game.returnToMenu();
    t.frames(5);
    // The replays page, and a delete's one question.
    t.game.showReplays();
    t.frames(10);
    t.shot("replays-page");
    t.activate(t.game.replays().replaysPage.getLayer(), btn::REPLAY_DELETE);
    t.frames(5);
    t.shot("replays-delete-question");
    t.back();
    t.frames(5);
    t.back();
    t.frames(5);
}

// The endless page locked, then open once the first chapter is won; its
// battle at wave 1 and at wave 20 (the rules played on undrawn to it, the hut
// held, a card and a skill pressed in turn), and its result.
void tourEndless(Tour& t) {
    t.game.returnToStageSelect();
    t.frames(10);
    const auto& pages = t.game.menu().stagePagesShown();
    int endlessPage = 0;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].kind == StagePageKind::ENDLESS) endlessPage = static_cast<int>(i);
    t.game.menu().showStagePage(endlessPage);
    t.frames(5);
    t.shot("endless-locked");
    t.game.saveData().setCleared(endlessGateStage(), 0);
    t.game.menu().showStagePage(endlessPage);
    t.frames(5);
    const Button* start = t.game.menu().getLayer().find(btn::ENDLESS_START);
    if (!start) return;
    t.moveTo(static_cast<int>(start->x + start->width / 2), static_cast<int>(start->y + start->height / 2));
    t.frames(70);
    t.shot("endless-page");
    t.activate(t.game.menu().getLayer(), btn::ENDLESS_START);
    t.frames(120);
    if (t.game.currentScene() != SceneId::Battle) return;
    for (int i = 0; i < 6; ++i) {
        t.key(KEY_KP_1);
        t.frames(20);
    }
    t.frames(200);
    t.shot("endless-wave-1");
    Battle& b = battle(t.game).battle;
    // The hut held far past its health (a heal fills it to its full health, and
    // wave 20's volleys outdo that in one frame), then given back its own.
    const int hutHp = b.allies.front().maxHp;
    for (int n = 0; n < 200000 && b.endless.waveNumber() < 20; ++n) {
        BattleCommands c;
        if (n % 30 == 0) c.card = (n / 30) % ALLY_COUNT;
        if (n % 600 == 300) c.skill = (n / 600) % ALLY_COUNT;
        b.allies.front().hp = b.allies.front().maxHp = 1000000000;
        b.frame(c);
    }
    std::printf("endless: wave %d after %d updates, lost %d\n", b.endless.waveNumber(), b.state.frameCount,
                static_cast<int>(b.state.lost));
    t.frames(20);
    // For the picture the hut has its own health again, the shots about to reach it gone.
    b.allies.front().maxHp = hutHp;
    b.allies.front().hp = hutHp;
    std::erase_if(b.enemyBullets, [](const Bullet& shot) { return shot.x < 400; });
    t.shot("endless-wave-" + std::to_string(b.endless.waveNumber()));
    b.allies.front().hp = 0;
    for (int i = 0; i < 400 && t.game.currentScene() == SceneId::Battle; ++i) t.frame();
    t.frames(60);
    t.shot("endless-result");
    // A retry is another endless battle (the one above ran undrawn, so it kept
    // no replay): left after a while, its replay shows on the replays page.
    t.game.retryStage();
    t.frames(300);
    t.game.returnToMenu();
    t.frames(5);
    t.game.showReplays();
    t.frames(10);
    t.shot("replays-page-endless");
    t.back();
    t.frames(5);
}

void tourAchievements(Tour& t) {
    // One won in the middle of a battle: a skill's sweep of 25 (set on the tally,
    // which the battle never reads), announced under the lanes once those won before are all told.
    for (int i = 0; i < 3000 && t.game.achievementDesk().toast.showing(); ++i) t.frame();
    t.game.startStage(1);
    t.frames(120);
    battle(t.game).battle.tally.mostHitBySkill = 25;
    t.frames(30);
    t.shot("achievement-in-battle");
    t.game.returnToStageSelect();
    t.frames(240);
    // The page from the stage select's button, its next page, and back.
    t.activate(t.game.replays().stagesEntry, btn::ACHIEVEMENTS);
    t.frames(10);
    t.shot("achievements-page");
    t.activate(t.game.achievementsPage().getLayer(), btn::ACHIEVEMENTS_NEXT);
    t.frames(5);
    t.shot("achievements-page-2");
    t.back();
    t.frames(10);
    t.shot("back-from-achievements");
}

// The Daily page: today's battle played out as it goes (nothing mended, so the
// exported replay verifies), its best shown, then exported (into the Downloads
// folder main points the tour's XDG_DOWNLOAD_DIR at).
void tourDaily(Tour& t) {
    t.game.returnToStageSelect();
    t.frames(5);
    const auto onDaily = [&] {
        return t.game.menu().stagePagesShown()[t.game.menu().stagePageShown()].kind == StagePageKind::DAILY;
    };
    for (int i = 0; i < 8 && !onDaily(); ++i) t.activate(t.game.menu().getLayer(), btn::STAGES_NEXT);
    t.moveTo(900, 120);
    t.frames(5);
    t.shot("daily-page");
    t.activate(t.game.menu().getLayer(), btn::DAILY_PLAY);
    t.frames(100);
    if (t.game.currentScene() != SceneId::Battle) return;
    for (int i = 0; i < 4; ++i) {
        t.key(KEY_KP_1);
        t.frames(30);
    }
    playTo(t, 300);
    t.shot("daily-battle");
    playTo(t, 20000);
    t.frames(230);
    t.shot("daily-result");
    t.game.returnToStageSelect();
    t.frames(30);
    for (int i = 0; i < 8 && !onDaily(); ++i) t.activate(t.game.menu().getLayer(), btn::STAGES_NEXT);
    t.activate(t.game.menu().getLayer(), btn::DAILY_EXPORT);
    t.moveTo(900, 120);
    t.frames(5);
    t.shot("daily-exported");
    // A day that is an endless battle, as the page shows it.
    long long day = std::time(nullptr);
    while (!dailyBattle(dailyDateAt(day)).endless()) day += 86400;
    t.game.daily().setClock([day] { return day; });
    t.frames(5);
    t.shot("daily-page-endless-day");
    t.game.returnToMenu();
    t.frames(5);
}

// The second chapter: its page of the stage select while it is shut and once the
// first chapter's last stage is won (with the first chapter's ending button),
// three of its stages in battle, and a chapter's ending: its close, the credits
// rolling, and the thanks.
void tourChapters(Tour& t) {
    const auto pageOf = [&](int chapter) {
        const std::vector<StagePage>& pages = t.game.menu().stagePagesShown();
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            if (pages[p].kind == StagePageKind::CHAPTER && pages[p].chapter == chapter) return p;
        return 0;
    };
    if (chapterCount() < 2) return;
    t.game.returnToMenu();
    t.frames(5);
    t.game.menu().buildPage(PAGE_STAGES);
    t.game.menu().showStagePage(pageOf(2));
    t.frames(10);
    t.shot("chapter-two-locked");
    SaveData& save = t.game.saveData();
    save.setCleared(lastStageOfChapter(STAGES, 1), 0);
    t.game.menu().showStagePage(pageOf(2));
    t.moveTo(170, 245);
    t.frames(70);
    t.shot("chapter-two-open");
    t.game.menu().showStagePage(pageOf(1));
    t.frames(10);
    t.shot("chapter-one-won-ending-button");
    const int first = lastStageOfChapter(STAGES, 1) + 2;
    for (int stage : {first, first + 4, STAGE_COUNT}) {
        t.game.startStage(stage);
        t.frames(80);
        for (int i = 0; i < 8; ++i) {
            t.key(static_cast<Key>(KEY_KP_1 + i % 3));
            t.frames(20);
        }
        for (int update : {1200, stageRow(stage).script.boss + 200}) {
            playTo(t, update, 1000.0);
            if (t.game.currentScene() != SceneId::Battle) break;
            t.shot("battle-stage" + std::to_string(stage) + "-at-" + std::to_string(update));
        }
        t.game.returnToMenu();
        t.frames(5);
    }
    for (int chapter = 1; chapter <= chapterCount(); ++chapter) {
        t.game.showEnding(chapter);
        t.frames(120);
        t.shot("ending-chapter" + std::to_string(chapter) + "-close");
        t.frames(400);
        t.shot("ending-chapter" + std::to_string(chapter) + "-credits");
        t.key(KEY_RETURN);  // skips to the thanks
        t.frames(10);
        t.shot("ending-chapter" + std::to_string(chapter) + "-thanks");
        t.key(KEY_RETURN);
        t.frames(10);
    }
}

// The allies a later chapter brings: their candy rows while the chapter is
// shut and once it opens, then both skills' cut-ins in a battle (one of them
// the second version).
void tourLaterAllies(Tour& t) {
    t.game.returnToMenu();
    t.frames(5);
    t.game.menu().buildPage(PAGE_CANDY);
    t.frames(5);
    int first = -1;
    for (int i = 0; i < ALLY_COUNT; ++i)
        if (ALLIES[i].chapter > 1 && first < 0) first = i;
    if (first < 0) return;
    // The pad goes up from the rows to the arrow (the focus's walk by the
    // nearest step goes round it).
    for (int turns = 0; t.game.menu().getCandyPage() < candyPageOf(first) && turns < CANDY_PAGES; ++turns) {
        if (!t.usesPad()) {
            t.activate(t.game.menu().getLayer(), btn::CANDY_NEXT);
            continue;
        }
        for (int i = 0; i < 12 && t.game.menu().getLayer().hoveredButton() != btn::CANDY_NEXT; ++i)
            t.press(i < 6 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        t.press(SDL_CONTROLLER_BUTTON_A);
    }
    if (t.game.menu().getCandyPage() != candyPageOf(first)) return;
    t.moveTo(300, candyRowBox(first).top + 40);
    t.frames(10);
    t.shot("candy-later-allies-locked");
    SaveData& save = t.game.saveData();
    for (int s = 0; s < STAGE_COUNT; ++s)
        if (s + 1 == STAGE_COUNT || STAGES[s + 1].chapter != STAGES[s].chapter) save.setCleared(s, 0);
    save.addCandy(400);
    for (int i = first; i < ALLY_COUNT; ++i)
        for (int level = i == first ? SKILL_UPGRADE_LEVEL : 3; save.get(ALLIES[i].type) < level;)
            if (!buyNextLevel(save, ALLIES[i].type)) break;
    t.moveTo(300, candyRowBox(ALLY_COUNT - 1).top + 40);
    t.frames(10);
    t.shot("candy-later-allies-open");
    t.game.startStage(3);
    t.frames(80);
    for (int i = first; i < ALLY_COUNT; ++i) {
        battle(t.game).battle.state.magic = 2000;
        battle(t.game).battle.summonAlly(ALLIES[i].type, 10 * (i - first));
        t.frames(4);
    }
    t.frames(400);
    t.shot("battle-later-allies");
    for (int i = first; i < ALLY_COUNT; ++i) {
        battle(t.game).battle.state.magic = 2000;
        t.key(Input::getInstance().bindings().keyOf(skillAction(i)));
        t.frames(22);
        t.shot(std::string("cut-in-") + ALLIES[i].name);
        t.frames(60);
    }
    t.game.returnToMenu();
    t.frames(5);
}

int usage() {
    std::fprintf(
        stderr,
        "usage: quenmire-tour --run-dir DIR --out DIR [--lang CODE] [--input mouse|pad] [--text normal|large]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string runDir = ".", out, lang = "en", input = "mouse", text = "normal";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--run-dir")
            runDir = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
        else if (a == "--lang")
            lang = argv[i + 1];
        else if (a == "--input")
            input = argv[i + 1];
        else if (a == "--text")
            text = argv[i + 1];
        else
            return usage();
    }
    const std::optional<Language> language = languageOfCode(lang);
    if (out.empty() || !language || lang != codeOfLanguage(*language) || (input != "mouse" && input != "pad") ||
        (text != "normal" && text != "large"))
        return usage();
    const std::string run = lang + "-" + input + (text == "large" ? "-large" : "");
    out = fs::absolute(out).string();
    const std::string folder = out + "/progress-" + run;
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (::chdir(runDir.c_str()) != 0) {
        std::fprintf(stderr, "quenmire-tour: cannot enter %s\n", runDir.c_str());
        return 1;
    }
    setLanguage(*language);
    {
        SaveData save(folder + "/savedata");
        save.setDefaults();
        // The second ally a level short of its skill's second version; a later
        // chapter's allies wait for it.
        for (const Ally& ally : ALLIES)
            for (int l = save.get(ally.type); ally.chapter == 1 && l < (&ally == &ALLIES[1] ? 9 : 12); ++l)
                save.levelUp(ally.type);
        save.addCandy(40);
        save.setCleared(0, 0);
        save.save();
    }
    writeSettings(folder, false, text == "large");
    accessOptions().largeText = text == "large";  // as the game's start applies settings.ini
    // An exported replay goes into the tour's own folder, never the player's Downloads.
    fs::create_directories(folder + "/Downloads");
    ::setenv("XDG_DOWNLOAD_DIR", (folder + "/Downloads").c_str(), 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    TourScreen sdl(folder + "/gamecontrollerdb.txt");
    setPlatform(&sdl);
    sdl.registerFontFile("azuki.ttf");
    if (sdl.initialise() != 0) return 1;
    sdl.registerFontFile("r/azuki.ttf");
    registerFallbackFaces(sdl);
    sdl.setDefaultFont(GAME_FACE);
    {
        Game game(folder + "/savedata");
        game.randomGenerator().reseed(7);
        std::unique_ptr<VirtualPad> pad;
        if (input == "pad") {
            pad = std::make_unique<VirtualPad>();
            if (!pad->plugged()) {
                std::fprintf(stderr, "quenmire-tour: no virtual pad: %s\n", SDL_GetError());
                return 1;
            }
        }
        Tour t(sdl, game, pad.get(), out + "/" + run + "-");
        tourMenus(t);
        tourFirstBattle(t, folder);
        tourBattles(t);
        tourFoes(t);
        tourLoss(t);
        tourResults(t);
        tourEndless(t);
        tourAchievements(t);
        tourDaily(t);
        tourLaterAllies(t);
        tourChapters(t);
    }
    return 0;
}
