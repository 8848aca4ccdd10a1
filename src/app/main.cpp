#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "app/GameData.h"
#include "app/Launch.h"
#include "assets/PageImages.h"
#include "base/Input.h"
#include "platform/FileRead.h"
#include "platform/FontFaces.h"
#include "platform/FolderLock.h"
#include "platform/QuitSignals.h"
#include "platform/sdl/SdlDisplayLoss.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlPlatform.h"
#include "save/AccessSettings.h"
#include "save/KeySettings.h"
#include "save/SaveData.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"
#include "text/LanguageChoice.h"
#include "text/Text.h"
#include "text/TextWrap.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

#include "app/PageProbe.h"
#include "platform/AtomicFile.h"
#include "platform/FileChanges.h"
#endif

namespace {
#ifdef __EMSCRIPTEN__
// No threads in the browser: the work done beside the window's making is done when its
// result is asked for.
constexpr std::launch BESIDE = std::launch::deferred;
#else
constexpr std::launch BESIDE = std::launch::async;
#endif

// The fonts made from "r/azuki.ttf" read this block until the backend is gone, so it
// is made before the backend and outlives it.
std::string bundledFont;

constexpr std::size_t LARGEST_FONT = 64u << 20;  // the largest CJK faces are about 20 MB

// On a thread of its own while the window is made: the read is a few milliseconds of
// the path to the first frame otherwise.
bool readBundledFont() {
    FileRead read = readFileUpTo("r/azuki.ttf", LARGEST_FONT);
    if (read.outcome != FileRead::Outcome::READ || read.cut || read.bytes.empty()) return false;
    bundledFont = std::move(read.bytes);
    return true;
}

constexpr int FAR = 1000000;  // no screen reaches this far

// The window as the player left it last time; a damaged value falls back to the default.
SdlPlatform::WindowPlacement rememberedWindow(const Settings& settings) {
    using Placement = SdlPlatform::WindowPlacement;
    Placement w;
    w.x = settings.getInt(setting::WINDOW_X, Placement::CENTRED, -FAR + 1, FAR);
    w.y = settings.getInt(setting::WINDOW_Y, Placement::CENTRED, -FAR + 1, FAR);
    w.w = settings.getInt(setting::WINDOW_W, SdlPlatform::WIDTH, 1, FAR);
    w.h = settings.getInt(setting::WINDOW_H, SdlPlatform::HEIGHT, 1, FAR);
    w.fullscreen = settings.getInt(setting::FULLSCREEN, 0, 0, 1) == 1;
    return w;
}

void rememberWindow(Settings& settings, const SdlPlatform::WindowPlacement& w) {
    settings.setInt(setting::WINDOW_X, w.x);
    settings.setInt(setting::WINDOW_Y, w.y);
    settings.setInt(setting::WINDOW_W, w.w);
    settings.setInt(setting::WINDOW_H, w.h);
    settings.setInt(setting::FULLSCREEN, w.fullscreen ? 1 : 0);
}

std::string dataFolder() {
    std::error_code error;
    return (std::filesystem::current_path(error) / "r").string();
}

// Names every missing or damaged image on stderr and says so once in a box.
// False when the game cannot be played without them.
bool gameDataUsable(Platform& p, GameDataCheck& check) {
    if (check.missing.empty()) return true;
    for (std::size_t i = 0; i < check.missing.size(); ++i)
        std::fprintf(stderr, "quenmire: %s\n",
                     sentence(tr("image %s: %s"), check.missing[i].c_str(), check.faults[i].c_str()).c_str());
    // Without a desktop to show it, the backend writes the box's text to stderr.
    p.showMessageBox(incompleteDataMessage(check, dataFolder()));
    return playable(check);
}

// An image that fails to decode while the game runs counts as a missing one:
// named on stderr, and once the game cannot be played, the same box and the end.
bool stillPlayable(Platform& p, SdlPlatform& sdl, GameDataCheck& check) {
    const std::vector<std::string> failed = sdl.takeUndecodedImages();
    if (failed.empty()) return true;
    for (const std::string& path : failed) {
        std::fprintf(stderr, "quenmire: %s\n", sentence(tr("image %s: does not decode"), path.c_str()).c_str());
        addUnusable(check, path, "does not decode");
    }
    if (playable(check)) return true;
    p.showMessageBox(incompleteDataMessage(check, dataFolder()));
    return false;
}

// One copy of the game per save folder: a second one says so and ends before
// it reads or writes anything there. A folder that cannot be locked ends the game
// the same way: two copies unnoticed could undo each other's progress.
bool lockSaveFolder(FolderLock& lock, const std::string& savePath) {
    const std::string folder = std::filesystem::path(savePath).parent_path().string();
    switch (lock.take(folder)) {
    case FolderLock::Outcome::TAKEN:
        return true;
    case FolderLock::Outcome::UNAVAILABLE:
        std::fprintf(stderr, "quenmire: %s\n",
                     sentence(tr("%s; this copy ends, so that two copies never play on the progress in %s"),
                              lock.why().c_str(), folder.c_str())
                         .c_str());
        showSdlMessageBox(sentence(tr("Quenmire cannot make sure it is the only copy playing with your progress in %s "
                                      "(%s), so it ends without touching anything."),
                                   folder.c_str(), lock.why().c_str()));
        return false;
    case FolderLock::Outcome::HELD_ELSEWHERE:
        break;
    }
    std::fprintf(
        stderr, "quenmire: %s\n",
        sentence(tr("the game is already running with the progress in %s; this copy ends"), folder.c_str()).c_str());
    showSdlMessageBox(sentence(
        tr("Quenmire is already running with your progress in %s. Only one copy can play at a time, so this one ends."),
        folder.c_str()));
    return false;
}

// The window as it is now into settings.ini. The options page and the sound keys
// wrote their choices at once, so a file read well at start is read again first.
bool keepSettings(Settings& settings, const std::string& file, const SdlPlatform& sdl) {
    if (settings.readFailure().empty()) settings.load(file);
    rememberWindow(settings, sdl.windowPlacement());
    storeSoundSettings(settings);
    return settings.save(file);
}

// What settings.ini's reading left out, and whether it could be read, one line each.
void reportSettings(const Settings& settings, const std::string& file) {
    for (const std::string& note : settings.loadNotes()) std::fprintf(stderr, "quenmire: %s\n", note.c_str());
    if (!settings.readFailure().empty())
        std::fprintf(stderr, "quenmire: %s\n",
                     sentence(tr("cannot read the settings in %s (%s); playing with the defaults, and the file is "
                                 "left as it is"),
                              file.c_str(), settings.readFailure().c_str())
                         .c_str());
}

// A file of the player's that is there but could not be read is never written
// over, and one that did not read whole is kept aside before it is: one box says
// so for all of them (each was named on stderr as it was read).
void showUnreadableFiles(Platform& p, const SaveData& save, const Settings& settings, const std::string& settingsFile) {
    std::string text;
    const bool both = !save.readFailure().empty() && !settings.readFailure().empty();
    if (!save.damageFound().empty())
        text += sentence(tr("Your progress in %s did not read whole (%s). The file as it was found is kept as %s, and "
                            "the game goes on with what could be read. "),
                         save.getPath().c_str(), save.damageFound().c_str(), save.keptAsideAs().c_str());
    if (!save.readFailure().empty())
        text += sentence(tr("Quenmire cannot read your progress in %s (%s). "), save.getPath().c_str(),
                         save.readFailure().c_str());
    if (!settings.readFailure().empty())
        text += sentence(tr("Quenmire cannot read its settings in %s (%s). "), settingsFile.c_str(),
                         settings.readFailure().c_str());
    if (text.empty()) return;
    if (save.readFailure().empty() && settings.readFailure().empty()) {
        p.showMessageBox(text.substr(0, text.size() - 1));  // the damage alone: its sentence ends in a space
        return;
    }
    p.showMessageBox(text + (both
                                 ? tr("The game plays on, but leaves both files as they are and saves nothing to them.")
                                 : tr("The game plays on, but leaves the file as it is and saves nothing to it.")));
}

#ifdef __EMSCRIPTEN__
Game* webGame = nullptr;  // for the page's calls below, once the loop runs

// The browser has no download folder the game can write: the file goes to the
// page's memory and the page hands it to the browser's own download.
std::string offerToBrowser(const std::string& name, const std::string& bytes, std::string& told) {
    const std::string path = "/tmp/" + name;
    if (std::string error = writeFileAtomically(path, bytes.data(), bytes.size()); !error.empty()) return error;
    // clang-format off
    const bool offered = EM_ASM_INT({
        if (!Module.quenmireOffer) return 0;
        Module.quenmireOffer(UTF8ToString($0), UTF8ToString($1));
        return 1;
    }, path.c_str(), name.c_str()) != 0;
    // clang-format on
    if (!offered) return "the page offers no download";
    told = sentence(tr("Your browser saves it as %s."), name.c_str());
    return "";
}

// The browser owns the loop: it calls the step once per display refresh and the game
// takes a frame when one is due. Nothing returns from here, so the caller's locals stay
// as they are. The page copies the save folder into the browser's storage whenever the
// game has changed a file there.
[[noreturn]] void runInBrowser(Game& game, Platform& p, SdlPlatform& sdl, GameDataCheck& data) {
    static std::function<void()> step;
    static long copied = fileChanges();
    webGame = &game;
    step = [&] {
        if (!sdl.frameDue()) return;
        p.processMessages();  // a page is never closed from inside: its tab goes with it
        p.clearScreen();
        game.frame();
        p.present();
        if (!stillPlayable(p, sdl, data)) emscripten_cancel_main_loop();
        if (fileChanges() != copied) {
            copied = fileChanges();
            EM_ASM({
                if (Module.quenmireKeep) Module.quenmireKeep();
            });
        }
    };
    emscripten_set_main_loop([] { step(); }, 0, 1);
    std::abort();  // not reached: the call above never returns
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
// For the page: the state a test or the page reads, as one line of JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quenmire_probe() {
    static std::string line;
    line = webGame ? pageProbe(*webGame) : "{}";
    return line.c_str();
}

// For the page's file picker: a replay file it has written into the game's files.
extern "C" EMSCRIPTEN_KEEPALIVE void quenmire_watch_replay(const char* path) {
    if (webGame) webGame->watchReplayFile(path);
}
#endif

int main(int argc, char** argv) {
    catchQuitSignals();
    setMessageBoxLayout([](const std::string& text) { return wrapToColumns(text); });
    CommandLine options;
    std::string savePath;
    if (auto status = prepareLaunch(argc, argv, options, savePath)) return *status;
    // The catalogues stand in the data folder, the working folder from here on. Until
    // settings.ini is read (after the lock), the command line and the system choose.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    setLanguage(chooseLanguage(options.language, "", environment));
    static FolderLock lock;  // held until the process ends
    if (!lockSaveFolder(lock, savePath)) return 1;

    Settings settings;
    const std::string settingsFile = settingsPath(savePath);
    const bool settingsRead = settings.load(settingsFile);
    setLanguage(chooseLanguage(options.language, settings.getString(setting::LANGUAGE, ""), environment));
    reportSettings(settings, settingsFile);
    SdlPlatform::Options backend;
    backend.window = rememberedWindow(settings);
    backend.padMappings = (std::filesystem::path(savePath).parent_path() / "gamecontrollerdb.txt").string();
    backend.noSoundLine = tr("no sound (%s); playing on silently");
    if (options.fullscreen) backend.window.fullscreen = *options.fullscreen;
#ifdef __EMSCRIPTEN__
    backend.pace = false;  // the browser calls the loop; frameDue() keeps the rate
#endif
    // Static, so singletons destroyed after main still find the backend alive.
    static SdlPlatform sdl(backend);
    setPlatform(&sdl);
    Platform& p = platform();

    // While the window and renderer are made: the title (the first frame shows it) is
    // decoded, every image checked and the font read, on threads of their own.
    std::future<GameDataCheck> dataChecked;
    std::future<bool> fontRead;
    sdl.whenVideoStarts([&] {
        sdl.prefetchImage(TITLE_IMAGE);
        dataChecked = std::async(BESIDE, checkGameData);
        fontRead = std::async(BESIDE, readBundledFont);
    });
    p.setWindowTitle("Quenmire");
    p.setWindowIcon("r/icon/icon_64.png");
    p.registerFontFile("azuki.ttf");
    if (p.initialise() == -1) return 1;  // the backend said why, in one line
    if (!fontRead.get() || !p.registerFontMemory(bundledFont.data(), bundledFont.size())) {
        std::fprintf(stderr, "quenmire: %s\n", tr("cannot load the game's font r/azuki.ttf"));
        p.showMessageBox(tr("The game's font cannot be loaded"));
    }
    // The faces for what the first lacks, after it, in their table's order; one whose
    // file is missing is looked for on the system by its family.
    for (const FontFace* face : registerFallbackFaces(p))
        std::fprintf(
            stderr, "quenmire: %s\n",
            sentence(tr("cannot read the font %s; looking for %s on the system"), face->file, face->family).c_str());
    p.setDefaultFont(GAME_FACE);
    GameDataCheck data = dataChecked.get();
    if (!gameDataUsable(p, data)) return 1;
    // Volumes and mute as the player left them.
    applySoundSettings(settings, settingsFile, settingsRead);
    applyKeySettings(settings, Input::getInstance().bindings());
    applyAccessSettings(settings);

    bool saved = false;
    bool dataLost = false;
    bool filesDamaged = false;  // the save, the records or the stars could not be used whole: that fails the run
    {
        Game game(savePath);
        game.randomGenerator().reseed(static_cast<unsigned>(std::time(nullptr)));
        SaveData& save = game.saveData();
        // The display gone (the session closed) ends the game as a quit signal would.
        setDisplayLossKeeper([&] {
            game.finishDecidedBattle();
            const bool kept = save.save();
            return kept && keepSettings(settings, settingsFile, sdl) ? 0 : 1;
        });
        showUnreadableFiles(p, save, settings, settingsFile);
        filesDamaged = !save.damageFound().empty() || game.replays().recordsTroubled() || game.starBook().troubled() ||
                       game.daily().troubled();
        save.setAutosave(true);
#ifdef __EMSCRIPTEN__
        game.setFileOffer(offerToBrowser);
        runInBrowser(game, p, sdl, data);
#endif
        while (true) {
            if (p.processMessages() != 0 || quitSignalled()) break;
            p.clearScreen();
            game.frame();
            p.present();
            if (!stillPlayable(p, sdl, data)) {
                dataLost = true;
                break;
            }
        }
        // The process may be on its way out (a logout): a failure goes to stderr
        // only, and the exit status says it.
        setDisplayLossKeeper(nullptr);
        game.finishDecidedBattle();
        saved = save.save();
    }
    // A settings file that could not be read is left as it is, and that fails the run too.
    const bool settingsKept = keepSettings(settings, settingsFile, sdl);
    return saved && settingsKept && !dataLost && !filesDamaged ? 0 : 1;
}
