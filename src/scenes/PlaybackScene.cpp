#include "scenes/PlaybackScene.h"

#include <algorithm>

#include "assets/ButtonIds.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "base/Input.h"
#include "battlescreen/BattleAids.h"
#include "base/SoundPlayer.h"
#include "battlescreen/StageScene.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "replay/GameVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayVerify.h"
#include "replay/RulesHash.h"
#include "scenes/ResultPanel.h"

namespace {
// The playback's own strip stands at the bottom right, over the field beside
// the panel, clear of the battle's buttons.
constexpr int BAR_X = PlaybackScene::BAR_X, BAR_Y = PlaybackScene::BAR_Y, BAR_W = PlaybackScene::BAR_W,
              BAR_H = PlaybackScene::BAR_H;
constexpr int BAR_GRAB = 6;  // pixels around the bar that still take it, short of the buttons under it
constexpr int CONTROLS_X = 640, CONTROLS_Y = 706;
constexpr unsigned INK = rgb(58, 42, 72);
constexpr unsigned PAUSE_MARK = rgb(255, 170, 60);
constexpr int SPEED_BUTTONS[] = {btn::PLAY_X1, btn::PLAY_X2, btn::PLAY_X4};

}  // namespace

PlaybackScene::PlaybackScene() = default;
// Defined here, where StageScene is a complete type: the header only forward-declares it, and the
// unique_ptr must be able to delete it.
PlaybackScene::~PlaybackScene() = default;

std::optional<ScreenSpot> PlaybackScene::speakerSpot() const { return ScreenSpot{SPEAKER_X, SPEAKER_Y}; }

void PlaybackScene::rearm() {
    done = false;
    // The copy keeps the argument apart from the member that load() overwrites. After a refused
    // file there is no scene, so the refusal and its message stay up.
    if (scene) load(Replay(replay));
}

void PlaybackScene::load(const Replay& shown) {
    replay = shown;
    done = false;
    played = 0;
    playSpeed = 1;
    holding = false;
    scene = std::make_unique<StageScene>(replay.setup);
    scene->pauseMenu.offerOptions(true);  // its pauses look as the game's did
    feed.emplace(replay);
    watch.emplace(replay);
    findPauses();
    dragging = -1;
    controls.clear();
    if (replay.gameVersion != gameVersion() || replay.rulesHash != expectedRulesHash(replay)) {
        state = Phase::Notice;
        text = sentence(tr("This replay was recorded by Quenmire %s; this is %s. It may not play as it was recorded."),
                        replay.gameVersion.c_str(), gameVersion());
        controls.addButton(SCREEN_WIDTH / 2 - 100, 420, btn::REPLAY_START);
        controls.addButton(900, 610, btn::BACK);
        return;
    }
    start();
}

bool PlaybackScene::loadFile(const std::string& path) {
    Replay read;
    std::string error;
    if (readReplayFile(path, read, error)) {
        load(read);
        return true;
    }
    // Without a scene draw() shows only the message and BACK, and the emptied replay keeps
    // framesTotal() from reporting the previous one.
    scene.reset();
    replay = {};
    state = Phase::Refused;
    text = sentence(tr("This replay cannot be played: the file is damaged (%s)."), error.c_str());
    controls.clear();
    controls.addButton(900, 610, btn::BACK);
    done = false;
    return false;
}

void PlaybackScene::start() {
    state = Phase::Playing;
    text.clear();
    controls.clear();
    controls.addButton(CONTROLS_X, CONTROLS_Y, btn::PLAY_X1);
    controls.addButton(CONTROLS_X + 66, CONTROLS_Y, btn::PLAY_X2);
    controls.addButton(CONTROLS_X + 132, CONTROLS_Y, btn::PLAY_X4);
    controls.addButton(CONTROLS_X + 198, CONTROLS_Y, btn::PLAY_PAUSE);
    controls.addButton(CONTROLS_X + 268, CONTROLS_Y - 8, btn::BACK);
}

void PlaybackScene::frame() {
    handleClick(controls.clickedButton());
    for (Action action : Input::getInstance().actions())
        if (action == Action::Pause && state == Phase::Playing) holding = !holding;
    handleSeeking();
    if (state == Phase::Playing && !holding && dragging < 0)
        for (int i = 0; i < playSpeed && state == Phase::Playing; ++i) step();
    draw();
}

// The spans of frames the recorded battle stood paused: its pause flips on
// each recorded toggle, as the battle's own does.
void PlaybackScene::findPauses() {
    pausedSpans.clear();
    bool paused = false;
    ReplayCommandFeed commands(replay);  // a reading of its own, the playback's left at its start
    for (int f = 1; f <= replay.result.frames; ++f) {
        const bool toggled = commands.at(f).togglePause;
        if (toggled) paused = !paused;
        // The frame that resumes still steps the battle; the one that pauses does not.
        if (paused || toggled) {
            if (!pausedSpans.empty() && pausedSpans.back().last == f - 1)
                pausedSpans.back().last = f;
            else
                pausedSpans.push_back({f, f});
        }
    }
}

int PlaybackScene::frameAtBar(int x) const {
    const int total = std::max(replay.result.frames, 1);
    return std::clamp((x - BAR_X) * total / BAR_W, 0, total);
}

// A press on the bar holds it; the head follows the pointer and the seek
// lands on release. The arrows and the shoulders jump ten seconds.
void PlaybackScene::handleSeeking() {
    if (!scene || (state != Phase::Playing && state != Phase::Ended)) return;
    const Input& input = Input::getInstance();
    const int x = static_cast<int>(input.getMouseX()), y = static_cast<int>(input.getMouseY());
    const bool onBar = x >= BAR_X - BAR_GRAB && x <= BAR_X + BAR_W + BAR_GRAB && y >= BAR_Y - BAR_GRAB &&
                       y <= BAR_Y + BAR_H + BAR_GRAB;
    if (input.getLeft() == 1 && onBar) dragging = frameAtBar(x);
    if (dragging >= 0 && input.getLeft() > 1) dragging = frameAtBar(x);
    if (dragging >= 0 && input.getLeft() <= 0) {
        const int to = dragging;
        dragging = -1;
        seekTo(to);
    }
    int jump = 0;
    for (Action action : input.actions()) {
        if (action == Action::MenuLeft) --jump;
        if (action == Action::MenuRight) ++jump;
    }
    for (Key key : input.keysPressed()) {
        if (key == KEY_PAD_LEFT_SHOULDER) --jump;
        if (key == KEY_PAD_RIGHT_SHOULDER) ++jump;
    }
    if (jump != 0) seekTo(played + jump * JUMP_FRAMES);
}

// Back means from the start: the battle is built again from its setup.
void PlaybackScene::seekTo(int frame) {
    if (!scene) return;
    const int to = std::clamp(frame, 0, replay.result.frames);
    if (to < played) {
        scene = std::make_unique<StageScene>(replay.setup);
        scene->pauseMenu.offerOptions(true);
        feed.emplace(replay);
        watch.emplace(replay);
        played = 0;
        state = Phase::Playing;
    }
    SoundPlayer& sound = SoundPlayer::getInstance();
    sound.setQuiet(true);
    while (played < to && state == Phase::Playing) step();
    sound.setQuiet(false);
    if (state == Phase::Playing && played >= replay.result.frames) state = Phase::Ended;
}

// One recorded frame, and the frames of a recorded pause after it with it;
// the checkpoints are compared as they pass.
void PlaybackScene::step() {
    do {
        advanceOne();
    } while (state == Phase::Playing && scene->battle.paused && played < replay.result.frames);
}

void PlaybackScene::advanceOne() {
    ++played;
    scene->advance(feed->at(played));
    if (auto differs = watch->afterFrame(played, scene->battle)) {
        state = Phase::Stopped;
        text =
            sentence(tr("The replay stopped at %s (update %d): the battle no longer goes as recorded by Quenmire "
                        "%s. Quenmire %s changed it."),
                     battleTime(differs->update).c_str(), differs->update, replay.gameVersion.c_str(), gameVersion());
        return;
    }
    if (played >= replay.result.frames) state = Phase::Ended;
}

void PlaybackScene::handleClick(int clicked) {
    if (clicked < 0) return;
    SoundPlayer::getInstance().play(SoundId::UiClick);
    if (clicked == btn::BACK) done = true;
    if (clicked == btn::REPLAY_START && state == Phase::Notice) start();
    if (clicked == btn::PLAY_X1) playSpeed = 1;
    if (clicked == btn::PLAY_X2) playSpeed = 2;
    if (clicked == btn::PLAY_X4) playSpeed = 4;
    if (clicked == btn::PLAY_PAUSE) holding = !holding;
}

void PlaybackScene::draw() const {
    if (scene) {
        scene->drawBattle();
        scene->drawAids();
    }
    if (state == Phase::Playing || state == Phase::Ended || state == Phase::Stopped) drawProgress();
    if (!text.empty()) drawMessage();
    controls.draw();
    // The playback's own speed is the one lit (the battle's buttons show the speed it was played at).
    const int lit = playSpeed == 4 ? 2 : playSpeed - 1;
    if (const Button* b = controls.find(SPEED_BUTTONS[lit])) drawSelectedButton(*b);
}

void PlaybackScene::drawProgress() const {
    Platform& p = platform();
    const int total = std::max(replay.result.frames, 1);
    p.drawBox(BAR_X - 2, BAR_Y - 2, BAR_X + BAR_W + 2, BAR_Y + BAR_H + 2, INK, true);
    p.drawBox(BAR_X, BAR_Y, BAR_X + BAR_W, BAR_Y + BAR_H, rgb(250, 244, 230), true);
    p.drawBox(BAR_X, BAR_Y, BAR_X + BAR_W * played / total, BAR_Y + BAR_H, rgb(79, 182, 200), true);
    // the player's pauses, passed over, as marks above the bar
    for (const Span& pause : pausedSpans) {
        const int x1 = BAR_X + BAR_W * pause.first / total, x2 = BAR_X + BAR_W * pause.last / total;
        p.drawBox(x1 - 1, BAR_Y - 4, std::max(x2, x1) + 2, BAR_Y - 1, PAUSE_MARK, true);
    }
    if (dragging >= 0) {
        const int x = BAR_X + BAR_W * dragging / total;
        p.drawBox(x - 3, BAR_Y - 5, x + 3, BAR_Y + BAR_H + 5, INK, true);
    }
    const char* status = state == Phase::Ended ? tr("END") : holding ? tr("PAUSED") : tr("REPLAY");
    p.drawBox(BAR_X - 2, BAR_Y - 26, BAR_X + 230, BAR_Y - 4, INK, true);
    drawTextBox(
        textbox::PLAYBACK_BAR, BAR_X + 4, BAR_Y - 24, rgb(255, 255, 255),
        sentence("%s x%d  %s / %s", status, playSpeed, battleTime(scene ? scene->battle.state.frameCount : 0).c_str(),
                 battleTime(replay.result.updates).c_str()));
}

void PlaybackScene::drawMessage() const {
    Platform& p = platform();
    p.drawBox(112, 300, 912, 400, rgb(255, 250, 240), true);
    p.drawBox(112, 300, 912, 400, INK, false);
    // A long message takes two lines, centred in the box as one does.
    const int top = linesInBox(textbox::PLAYBACK_NOTE, text) > 1 ? 322 : 338;
    drawTextBox(textbox::PLAYBACK_NOTE, 130, top, INK, text);
}
