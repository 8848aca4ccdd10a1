/*
 * Splits one input into a save file and a stream of choices, and plays a whole session from them.
 * The settings round trip comes first, then a Game loads the save, buys, plays the stages, shows
 * both results and saves. A second SaveData then reads the file, and its values are compared with
 * those the Game held. The first check that fails ends the session with its message.
 */
#include "fuzz/FuzzSession.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "base/Input.h"
#include "battle/CharacterIds.h"
#include "battlescreen/StageScene.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "base/SoundPlayer.h"
#include "save/SaveData.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
constexpr std::size_t SAVE_BYTES = SaveData::FILE_BYTES;
constexpr int UPDATES_PER_STAGE = 240;
constexpr int RESULT_FRAMES = 40;

// The bytes after the save, read one at a time; zeros once they run out.
class Choices {
public:
    // Only the pointer is kept, so the input must outlive this object.
    Choices(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    int next() { return at < size ? data[at++] : 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// What no game can hold, whatever the file said.
std::string checkRecord(const SaveData& save) {
    // The first 100 values must not be negative, while a cleared mark may only be 0 or 1.
    for (int i = 0; i < 100; ++i)
        if (save.get(i) < 0) return "negative level at " + std::to_string(i);
    for (int i = 0; i < SaveData::SIZE; ++i)
        if (save_layout::isClearedMark(i) && save.get(i) != 0 && save.get(i) != 1)
            return "cleared mark out of range at " + std::to_string(i);
    if (save.getCandy() < 0) return "negative candy";
    if (save.getDifficulty() < 0 || save.getDifficulty() > 3) return "difficulty out of range";
    return "";
}

void playStage(Game& game, int stage, Choices& choices) {
    game.startStage(stage);
    game.frame();  // builds the scene
    // The battle belongs to its scene, so this reference may be used only while that scene stands.
    // The loop below therefore stops as soon as the current scene is another one.
    Battle& battle = game.getBattleScene()->battle;
    battle.speedMode = choices.next() % 2 + 1;
    // An ally whose saved value is 0 is not summoned and uses up no choice, so the save also
    // decides which bytes the later choices get.
    for (const Ally& ally : ALLIES)
        if (game.saveData().get(ally.type) != 0) battle.spawn(120, 500 + choices.next() % 30, ally.type, SIDE_ALLY);
    for (int update = 0; update < UPDATES_PER_STAGE; ++update) {
        // Updates 0, 60, 120 and 180 try a skill, so a stage takes at most four choices here.
        if (update % 60 == 0) battle.activateSkill(ALLIES[choices.next() % ALLY_COUNT].type);
        game.frame();
        if (game.currentScene() != SceneId::Battle) break;  // won or lost: the result scene is next
    }
    game.returnToMenu();
}

// The same bytes as settings.ini, read as start-up reads it, the choices stored back
// as the end of a game does: what is written reads back the same, stays bounded,
// and writing it again changes nothing.
std::string checkSettings(const std::string& file, const std::uint8_t* data, std::size_t size) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings settings;
    applySoundSettings(settings, file, settings.load(file));
    // The limits are those of int itself, so they cut nothing off; the known keys are written back
    // as plain integers.
    for (const char* key : setting::KNOWN) settings.setInt(key, settings.getInt(key, 0, INT_MIN, INT_MAX));
    storeSoundSettings(settings);  // back to the game's own choices
    if (!settings.save(file)) return "settings.ini could not be written back";
    const std::string written = readFileBytes(file);
    // Room for KEPT_OTHERS lines of the longest length with their line breaks, and 1024 bytes for
    // the rest.
    if (written.size() > Settings::KEPT_OTHERS * (Settings::LONGEST_LINE + 1) + 1024)
        return "settings.ini grew to " + std::to_string(written.size()) + " bytes";
    Settings again;
    if (!again.load(file)) return "settings.ini could not be read back";
    // The default of -1 lies outside 0 to 100, so a volume missing from the file shows up as a
    // change.
    if (again.getInt("music_volume", -1, 0, 100) != SoundPlayer::getInstance().getMusicVolume())
        return "the music volume changed on the way to the disk";
    if (!again.save(file) || readFileBytes(file) != written) return "settings.ini changed when written again";
    return "";
}

// The copies of damaged saves a session kept aside, removed so that a long run
// of sessions does not fill the folder.
void removeKeptAside(const std::string& folder) {
    // With an error code, a folder that cannot be read ends the walk instead of throwing.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("savedata.damaged-", 0) == 0) std::filesystem::remove(it->path(), ec);
}

void showResult(Game& game, const BattleResult& result) {
    game.showResult(result);
    for (int frame = 0; frame < RESULT_FRAMES; ++frame) game.frame();
    game.returnToMenu();
}
}  // namespace

std::string runFuzzSession(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    // An input no longer than SAVE_BYTES leaves no choices. Each one is then 0, which gives seed
    // 0, speed 1, difficulty 0 and a result for stage 1.
    const std::size_t saveBytes = size < SAVE_BYTES ? size : SAVE_BYTES;
    Choices choices(data + saveBytes, size - saveBytes);
    const std::string file = folder + "/savedata";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(saveBytes));
    resetGameState();
    headless().setRecording(false);
    // The order of the calls to next() gives each byte its meaning: the seed is first, then come
    // purchases, difficulty, the stages and the result's stage. A call put in between shifts the
    // bytes after it.
    const unsigned seed = static_cast<unsigned>(choices.next());

    std::string broken = checkSettings(folder + "/settings.ini", data, size);
    if (!broken.empty()) return "settings: " + broken;
    // Declared outside the block because the Game and its save are gone when the file is read
    // again.
    std::array<int, SaveData::SIZE> before;
    {
        Game game(file);  // loads the save
        SaveData& save = game.saveData();
        game.randomGenerator().reseed(seed);
        if (!(broken = checkRecord(save)).empty()) return "on load: " + broken;
        const std::string found = save.keptAsideAs();
        // The copy has to be read before removeKeptAside deletes it. The comparison counts only if
        // the save reports damage.
        const bool keptWhole = readFileBytes(found) == std::string(reinterpret_cast<const char*>(data), saveBytes);
        removeKeptAside(folder);
        if (!save.damageFound().empty() && !keptWhole) return "a damaged save was not kept aside as it was found";
        for (int purchase = 0; purchase < 8; ++purchase) game.menu().buyLevel(ALLIES[choices.next() % ALLY_COUNT].type);
        save.setDifficulty(choices.next() % 4);
        for (int stage = 1; stage <= STAGE_COUNT; ++stage) playStage(game, stage, choices);
        BattleResult result;
        result.stage = choices.next() % STAGE_COUNT + 1;
        result.difficulty = save.getDifficulty();
        result.won = true;
        showResult(game, result);
        result.won = false;
        showResult(game, result);
        if (!(broken = checkRecord(save)).empty()) return "after playing: " + broken;
        if (!save.save()) return "the save could not be written back";
        // Taken after the last change to the save, so these are the values the file must give
        // back.
        for (int i = 0; i < SaveData::SIZE; ++i) before[i] = save.get(i);
    }
    SaveData reread(file);
    reread.load();
    for (int i = 0; i < SaveData::SIZE; ++i)
        if (reread.get(i) != before[i]) return "value " + std::to_string(i) + " changed on the way to the disk";
    return "";
}
