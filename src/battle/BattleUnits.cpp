#include "battle/Battle.h"

#include <cmath>

#include "battle/CharacterIds.h"
#include "battle/MakeUnit.h"

void Battle::spawn(double x, double y, int type, int side) {
    if (side == SIDE_ALLY) {
        allies.push_back(makeUnit(x, y, type, setup.levelOf(type), setup.difficulty));
        allies.back().backLimit = BASE_X + allies.back().width / 2;  // its back edge at the base
        ++tally.alliesSpawned[type];
    } else if (side == SIDE_ENEMY) {
        enemies.push_back(makeUnit(x, y, type, 0, setup.difficulty));
        ++tally.enemiesSpawned[type];
    }
}

void Battle::markLastAsEssential(int side) {
    if (side == SIDE_ENEMY) {
        enemies.back().essential = true;
        bossPresent = true;
        tell(BattleEventKind::BOSS_ARRIVED);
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

void Battle::updateAll(std::vector<Character>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].update();
}

void Battle::removeDead() {
    // One stable pass: the survivors keep their order, as erasing each dead
    // unit in turn would leave them, without moving the tail for every death.
    auto sweep = [](std::vector<Character>& list, bool& flag) {
        const std::size_t before = list.size();
        std::erase_if(list, [&flag](const Character& unit) {
            if (unit.isDead() && unit.essential) flag = true;
            return unit.isDead();
        });
        return list.size() != before;
    };
    sweep(allies, state.lost);
    const std::size_t enemiesBefore = enemies.size();
    if (sweep(enemies, state.won)) tell(BattleEventKind::ENEMY_DEFEATED);
    tally.enemiesDefeated += static_cast<int>(enemiesBefore - enemies.size());
}
