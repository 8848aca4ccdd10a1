#include "battle/Battle.h"

#include "battle/CharacterIds.h"
#include "battle/EffectList.h"

namespace {
constexpr double BASE_Y = 500.0;
constexpr double CAMERA_LEAD = 300.0;    // the front ally is shown this far from the left edge
constexpr double CAMERA_EASING = 100.0;  // the view closes 1/100 of the distance per frame
constexpr double CAMERA_DRIFT = 2.0;     // per frame, back to the base once it stands alone
constexpr double NO_TARGET = -100.0;
}  // namespace

Battle::Battle(const BattleSetup& setup) : random(setup.random), setup(setup) { build(); }

// Empties the battlefield and builds it again exactly as a new battle does.
void Battle::restart() {
    allies.clear();
    enemies.clear();
    allyBullets.clear();
    effects.clear();
    enemyBullets.clear();
    tally = BattleTally{};
    events.clear();
    build();
}

// The record, the base with the camera and boss clock at rest; a new and a
// restarted battle go through the same steps.
void Battle::build() {
    random = RandomGenerator(setup.random);
    state.reset();
    speedMode = setup.speed;
    paused = false;
    spawn(BASE_X, BASE_Y, unit::BASE, SIDE_ALLY);
    markLastAsEssential(SIDE_ALLY);
    cameraX = 0.0;
    bossFrames = 0;
    bossPresent = false;
    if (setup.endlessSeed) endless.start(*setup.endlessSeed);
}

void Battle::frame(const BattleCommands& commands) {
    events.clear();
    if (commands.togglePause) paused = !paused;
    if (paused) return;
    stepUnitsAndBullets();
    applyCommands(commands);
    resolveUpdate();
    if (state.frameCount > 1) checkBattleEnd();
    steerCamera();
    state.tick();
    if (doubleSpeed()) runUpdate();

    // The script sees every clock value once, also at double speed.
    if (doubleSpeed()) runWaveScript(state.frameCount - 1);
    runWaveScript(state.frameCount);
}

void Battle::runUpdate() {
    stepUnitsAndBullets();
    resolveUpdate();
    checkBattleEnd();
    state.tick();
}

void Battle::stepUnitsAndBullets() {
    updateAll(allies);
    updateBullets(allyBullets);
    updateAll(enemies);
    updateBullets(enemyBullets);
}

void Battle::resolveUpdate() {
    resolveBehaviour();
    moveCharacters();
    resolveHits();
    removeDead();
    removeSpentBullets();
    updateEffects(effects);
    if (bossPresent) ++bossFrames;
}

// The end delay lets the win or loss show on the field before the result.
void Battle::checkBattleEnd() {
    if ((state.won || state.lost) && state.endFrames > END_DELAY) state.over = true;
}

bool Battle::isOver() const { return state.over; }

BattleResult Battle::result() const {
    BattleResult out;
    out.stage = setup.stage;
    if (setup.playerStage) out.playerStage = setup.playerStage->fileName();
    out.difficulty = setup.difficulty;
    // A battle both won and lost counts as lost.
    out.won = state.won && !state.lost;
    if (setup.endless()) out.endlessWave = endless.waveNumber();
    out.updates = state.frameCount;
    out.speed = speedMode;
    for (const Character& ally : allies)
        if (ally.type == unit::BASE) {
            out.hutHp = ally.hp;
            out.hutMaxHp = ally.maxHp;
            break;
        }
    out.tally = tally;
    out.random = random.state();
    return out;
}

void Battle::steerCamera() {
    double target = allies.size() >= 2 ? nearestTo(FIELD_WIDTH, SIDE_ALLY).x : NO_TARGET;
    if (target < -1000 || target > 10000) target = 0;
    if (target > 0 && target < FIELD_WIDTH) followCamera(target);
    // With only the base left the view drifts back to the left end.
    if (allies.size() == 1 && cameraX > 0) {
        cameraX -= CAMERA_DRIFT;
        if (cameraX < 0) cameraX = 0;
    }
}

void Battle::followCamera(double target) {
    cameraX += ((target - CAMERA_LEAD) - cameraX) / CAMERA_EASING;
    if (cameraX < 0) cameraX = 0;
    if (cameraX > VIEW_WIDTH) cameraX = VIEW_WIDTH;
}
