/*
 * Sets up menu pages and one battle from a save made in memory, and writes the middle of each
 * listed button into a single JSON object. Every table of places pairs the name the scripts use
 * with a button id, and the id is looked up in the layer of the page just built. One menu and one
 * save serve all the menu pages, so the order counts: a new game's pages are read first, and only
 * then is a win entered in the save to bring up the endless page. A few indices into the save's
 * array close the object.
 */
#include "LayoutDump.h"

#include <cstdio>
#include <stdexcept>

#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/Layer.h"
#include "assets/TextureHandler.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/StageScene.h"
#include "scenes/EndlessChoice.h"
#include "save/SaveData.h"
#include "scenes/AchievementGrid.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuTables.h"
#include "scenes/NewBattle.h"

namespace {
struct Place {
    const char* name;  // as the end-to-end scripts call it
    int button;
};

// What the scripts click, page by page.
constexpr Place TITLE[] = {{"ANYWHERE", btn::FULL_SCREEN}};
constexpr Place STAGE_SELECT[] = {{"STAGE_1", btn::STAGE_1},
                                  {"CANDY_PAGE", btn::CANDY_PAGE},
                                  {"STAGES_PREVIOUS", btn::STAGES_PREVIOUS},
                                  {"STAGES_NEXT", btn::STAGES_NEXT}};
constexpr Place DAILY[] = {{"DAILY_PLAY", btn::DAILY_PLAY}, {"DAILY_EXPORT", btn::DAILY_EXPORT}};
// The tables are constexpr, so an ally type missing from the ally table stops the build here
// instead of giving a null pointer at run time.
constexpr Place CANDY[] = {{"BACK", btn::BACK},
                           {"TAVI_PORTRAIT", allyOfType(unit::TAVI)->portrait},
                           {"ORIEL_PORTRAIT", allyOfType(unit::ORIEL)->portrait},
                           {"NORMAL", btn::NORMAL}};
constexpr Place PANEL[] = {{"FIRST_CARD", ALLIES[0].card}, {"TAVI_SKILL", allyOfType(unit::TAVI)->skillButton}};
constexpr Place TOP_BAR[] = {{"PAUSE", PAUSE_BUTTON}};
constexpr Place ENDLESS[] = {{"ENDLESS_FIELD", btn::ENDLESS_FIELD}, {"ENDLESS_START", btn::ENDLESS_START}};
constexpr Place STAGE_SELECT_WAYS[] = {{"ACHIEVEMENTS", btn::ACHIEVEMENTS}};

template <std::size_t N>
void addPlaces(std::string& json, const Layer& layer, const Place (&places)[N]) {
    for (const Place& place : places) {
        const Button* button = layer.find(place.button);
        // A button that has gone from its page ends the dump, so the scripts never get a file with
        // a name left out.
        if (!button) throw std::runtime_error(std::string("no button for ") + place.name);
        // snprintf cuts an entry at 95 characters, which would lose its closing bracket: keep the
        // names short enough to fit.
        char entry[96];
        // The object starts as "{" alone, so a length above 1 means an entry is already there and
        // a comma is due. A button at x 100 with width 50 gives 125; the cast drops any fraction.
        std::snprintf(entry, sizeof entry, "%s\n  \"%s\": [%d, %d]", json.size() > 1 ? "," : "", place.name,
                      static_cast<int>(button->x + button->width / 2),
                      static_cast<int>(button->y + button->height / 2));
        json += entry;
    }
}
}  // namespace

std::string layoutJson() {
    TextureHandler::getInstance().loadAll();
    SaveData save;  // a new game's record: never loaded or saved here
    MenuScene menu(save);
    std::string json = "{";
    menu.buildPage(PAGE_TITLE);
    addPlaces(json, menu.getLayer(), TITLE);
    menu.buildPage(PAGE_STAGES);
    addPlaces(json, menu.getLayer(), STAGE_SELECT);
    Layer ways;  // Game's own, over the stage select
    ways.addButton(achievement_grid::ENTRY_X, achievement_grid::ENTRY_Y, btn::ACHIEVEMENTS);
    addPlaces(json, ways, STAGE_SELECT_WAYS);
    // The daily page is found by its kind, not by a fixed position. If no page is of that kind the
    // menu stays where it is, and addPlaces throws unless the layer has the buttons all the same.
    for (std::size_t page = 0; page < menu.stagePagesShown().size(); ++page)
        if (menu.stagePagesShown()[page].kind == StagePageKind::DAILY) menu.showStagePage(static_cast<int>(page));
    addPlaces(json, menu.getLayer(), DAILY);
    menu.buildPage(PAGE_CANDY);
    addPlaces(json, menu.getLayer(), CANDY);
    // The endless page as it stands once the first chapter is won.
    const int gate = endlessGateStage();
    save.setCleared(gate, 0);
    menu.buildPage(PAGE_STAGES);
    for (std::size_t i = 0; i < menu.stagePagesShown().size(); ++i)
        if (menu.stagePagesShown()[i].kind == StagePageKind::ENDLESS) menu.showStagePage(static_cast<int>(i));
    addPlaces(json, menu.getLayer(), ENDLESS);
    // The generator's fixed seed gives the battle the same random state on every run.
    const StageScene battle(newBattleSetup(save, 1, 1, RandomGenerator(1).state()));
    addPlaces(json, battle.panelLayer, PANEL);
    addPlaces(json, battle.pauseLayer, TOP_BAR);
    // The save file's shape, for the scripts that write and read it: its count of
    // values and where the candy and the difficulty sit.
    char shape[224];
    // The text begins with a comma because entries already stand before it. Each number sits in a
    // list of one, so every value in the object is an array, as the [x, y] pairs are.
    std::snprintf(shape, sizeof shape,
                  ",\n  \"SAVE_INTS\": [%d],\n  \"SAVE_CANDY\": [%d],\n  \"SAVE_DIFFICULTY\": [%d],\n  "
                  "\"SAVE_FIRST_CHAPTER_WON\": [%d]",
                  SaveData::SIZE, SaveData::CANDY, SaveData::DIFFICULTY, save_layout::clearedIndex(gate, 0));
    json += shape;
    return json + "\n}\n";
}
