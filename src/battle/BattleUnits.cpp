#include "battle/Battle.h"

#include <cmath>

#include "battle/Behaviours.h"
#include "battle/CharacterIds.h"
#include "battle/MakeUnit.h"

void Battle::spawn(double x, double y, int type, int side) {
    if (side == SIDE_ALLY) {
        allies.push_back(makeUnit(x, y, type, setup.levelOf(type), setup.difficulty));
        allies.back().backLimit = BASE_X + allies.back().width / 2;  // its back edge at the base
        ++tally.alliesSpawned[type];
    } else if (side == SIDE_ENEMY) {
        enemies.push_back(makeUnit(x, y, type, 0, setup.difficulty));
        if (setup.endlessSeed) endless.strengthen(enemies.back());
        ++tally.enemiesSpawned[type];
    }
}

void Battle::markLastAsEssential(int side) {
    if (side == SIDE_ENEMY) {
        enemies.back().essential = true;
        bossPresent = true;
        tell(BattleEventKind::BOSS_ARRIVED, enemies.back().type);
    } else {
        allies.back().essential = true;
    }
}

Character Battle::nearestTo(double x, int side) const {
    const std::vector<Character>& list = side == SIDE_ALLY ? allies : enemies;
    std::size_t best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i].x - x) < std::fabs(list[best].x - x)) best = i;
    return list[best];
}

std::vector<int> Battle::collectInWindow(double centre, double halfWidth, double side) const {
    const std::vector<Character>& list = side == SIDE_ALLY ? allies : enemies;
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].x > centre - halfWidth && list[i].x < centre + halfWidth) found.push_back(static_cast<int>(i));
    return found;
}

const Character* Battle::hut() const {
    for (const Character& ally : allies)
        if (ally.type == unit::BASE) return &ally;
    return nullptr;
}

void Battle::updateAll(std::vector<Character>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].update();
}

// The dead leave both lists first; then those whose behaviour does something as
// it falls do it, in the order they fell, allies first.
void Battle::removeDead() {
    // One stable pass: the survivors keep their order, as erasing each dead
    // unit in turn would leave them, without moving the tail for every death.
    // A unit that used itself up leaves too, neither fallen nor defeated.
    auto sweep = [this](std::vector<Character>& list, bool& flag, int side) {
        int fell = 0;
        std::erase_if(list, [&](const Character& unit) {
            if (!unit.isDead()) return unit.spent;
            if (unit.essential) flag = true;
            if (unit.behaviour && unit.behaviour->fall) falling.push_back({unit, side});
            ++fell;
            return true;
        });
        return fell;
    };
    sweep(allies, state.lost, SIDE_ALLY);
    bool bossFell = false;
    const int defeated = sweep(enemies, bossFell, SIDE_ENEMY);
    if (defeated > 0) tell(BattleEventKind::ENEMY_DEFEATED);
    tally.enemiesDefeated += defeated;
    // A stage is won with its boss; an endless battle goes on to the next wave,
    // and the next boss's patterns start from their beginning.
    if (bossFell && setup.endlessSeed) {
        bossPresent = false;
        bossFrames = 0;
    } else if (bossFell) {
        state.won = true;
    }
    if (falling.empty()) return;
    const std::vector<Fallen> fell = std::move(falling);
    falling.clear();
    for (const Fallen& f : fell) f.unit.behaviour->fall(*this, f.unit, f.side);
}
