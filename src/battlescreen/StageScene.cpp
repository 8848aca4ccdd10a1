/*
 * Builds the battle scene and carries each frame from the commands to the screen. advance steps
 * the battle, then followBattle passes its events, effects and clock to the sounds, foe band,
 * cut-ins, refusal shake, hints and wave warning; play does the same and then draws. The
 * constructor and restart share build, which clears what the last battle left in the scene.
 */
#include "battlescreen/StageScene.h"

#include <algorithm>

#include "assets/PageImages.h"
#include "assets/StageTable.h"
#include "base/SoundPlayer.h"
#include "platform/Screen.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/BattleSounds.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/WaveWarning.h"

// Field positions become screen pixels by subtracting the camera, without scaling (see
// drawHutDamage), so the two widths must agree.
static_assert(Battle::VIEW_WIDTH == SCREEN_WIDTH, "the battle's view is the screen");

// The panel and the pause button answer the pad in the battle's own way
// (StageSceneInput.cpp); the pause menu's buttons take the pad's focus.
StageScene::StageScene(const BattleSetup& setup) : battle(setup) {
    panelLayer.keepOffPadFocus();
    pauseLayer.keepOffPadFocus();
    build();
}

std::optional<ScreenSpot> StageScene::speakerSpot() const { return ScreenSpot{SPEAKER_X, SPEAKER_Y}; }

void StageScene::restart() {
    battle.restart();
    build();
}

void StageScene::build() {
    cutIns.clear();
    played = {};
    refusedButton = -1;
    refusalFrames = 0;
    padSlot = 0;
    hintHolds = hintPaused = false;
    // This drops an open question but keeps whether options are offered, so a restart need not
    // offer them again. The hints are not touched here.
    pauseMenu.reset();
    foes.reset();
    request = SceneRequest::None;
    worldLayer.clear();
    panelLayer.clear();
    unitPictures.load();
    buildPanel();
    addBackdrops();
    buildPause();
}

// The stage's background, which scrolls, and the panel's backing, which does not.
void StageScene::addBackdrops() {
    worldLayer.addScrollingImage(Battle::FIELD_WIDTH / 2, SCREEN_HEIGHT / 2, battle.setup.stageInfo().background);
    for (const BackingPiece& piece : PANEL_BACKING) panelLayer.addFixedImage(piece.centreX, PANEL_BACK_Y, piece.image);
}

void StageScene::buildPause() {
    pauseLayer.clear();
    pauseLayer.addButton(PAUSE_BUTTON_X, PAUSE_BUTTON_Y, PAUSE_BUTTON);
}

void StageScene::play(const BattleCommands& commands) {
    advance(commands);
    drawBattle();
    drawAids();
}

void StageScene::advance(const BattleCommands& commands) {
    played = commands;
    // Taken before the battle steps, because followBattle needs the clock at both ends: the
    // difference tells the cut-ins how far time moved, 0 if it stood still.
    const int clockBefore = battle.state.frameCount;
    battle.frame(commands);
    followBattle(commands, clockBefore);
}

WaveTimetable StageScene::timetable() const { return waveTimetable(battle.setup.script()); }

void StageScene::followBattle(const BattleCommands& commands, int clockBefore) {
    const int clock = battle.state.frameCount;
    const auto happened = [this](BattleEventKind kind) {
        return static_cast<int>(std::count_if(battle.events.begin(), battle.events.end(),
                                              [kind](const BattleEvent& e) { return e.kind == kind; }));
    };
    playBattleSounds(battle.events);
    foes.follow(battle);
    cutIns.follow(battle.effects, happened(BattleEventKind::SKILL_FIRED), clock - clockBefore);
    // Counted down before a new refusal is looked for, so that one starts with all of
    // REFUSAL_FRAMES.
    if (refusalFrames > 0) --refusalFrames;
    if (happened(BattleEventKind::REFUSED) > 0) {
        // the refusal is heard with the battle's events; the screen shows which button
        const bool card = commands.card >= 0 && commands.card < ALLY_COUNT && battle.setup.onPanel(commands.card);
        refusedButton = card ? PANEL_SLOTS[commands.card].card : PANEL_SLOTS[commands.skill].skill;
        refusalFrames = REFUSAL_FRAMES;
    }
    // Hints follow the clock only in a running, undecided battle, so none comes up over a pause or
    // a result.
    if (!battle.paused && !battle.state.won && !battle.state.lost) hints.follow(clock);
    if (warningBegins(timetable(), clockBefore, clock)) SoundPlayer::getInstance().play(SoundId::WaveWarning);
}
